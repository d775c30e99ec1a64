// Stands in the main window until the channel grid takes its place: shows
// the image as rows of hexadecimal bytes, read-only.
#pragma once

#include "image/memory_image.h"
#include "shell/image_view.h"

class QPlainTextEdit;

namespace rp16 {

class PlaceholderView : public ImageView {
    Q_OBJECT
public:
    explicit PlaceholderView(MemoryImage& image, QWidget* parent = nullptr);

    void ShowImageInGrid() override;
    // Nothing of the image is held here, so nothing goes back.
    void StoreGridInImage() override {}

private:
    MemoryImage& image_;
    QPlainTextEdit* text_;
};

// Row r of the image as "3F0: FF FF ...".
QString HexRow(const MemoryImage& image, int row);

}  // namespace rp16
