// The dialog that edits the digit code of row 59. OK stores the field into
// the memory image; Cancel, Escape and the close box leave it as it was.
#pragma once

#include "image/memory_image.h"

#include <QDialog>

class QLineEdit;

namespace rp16 {

class DigitCodeDialog : public QDialog {
    Q_OBJECT

public:
    explicit DigitCodeDialog(MemoryImage& image, QWidget* parent = nullptr);

    // Runs the dialog modally; true when it changed the image.
    static bool Run(MemoryImage& image, QWidget* parent = nullptr);

    bool ImageChanged() const { return imageChanged_; }

    void setVisible(bool visible) override;
    void accept() override;

private:
    MemoryImage& image_;
    bool imageChanged_ = false;
    QLineEdit* codeField_ = nullptr;
};

}  // namespace rp16
