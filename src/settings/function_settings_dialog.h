// The dialog that edits the twenty function options and the DTMF code
// straight in the memory image. It reads the image when it opens; OK stores
// every field at once, Cancel, Escape and the close box leave the image as
// it was.
#pragma once

#include "image/memory_image.h"

#include <QDialog>

#include <map>

class QComboBox;
class QLineEdit;

namespace rp16 {

class FunctionSettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit FunctionSettingsDialog(MemoryImage& image, QWidget* parent = nullptr);

    // Runs the dialog modally; true when it changed the image.
    static bool Run(MemoryImage& image, QWidget* parent = nullptr);

    // True when the last OK changed a byte of the image.
    bool ImageChanged() const { return imageChanged_; }

    void setVisible(bool visible) override;
    void accept() override;

private:
    void FillSettingLists();
    void ShowSettingsInDialog();
    void StoreDialogInSettings();

    MemoryImage& image_;
    bool imageChanged_ = false;
    std::map<int, QComboBox*> lists_;
    QLineEdit* codeField_ = nullptr;
};

}  // namespace rp16
