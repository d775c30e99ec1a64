/*
 * Edits the digit code through a single text field that works on the caller's image. Showing the
 * dialog loads the field, and accept writes it back and records whether the bytes differ, which
 * Run returns. The image is held by reference, so it must outlive the dialog.
 */
#include "settings/digit_code_dialog.h"

#include "settings/digit_char_filter.h"
#include "settings/digit_code.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rp16 {

DigitCodeDialog::DigitCodeDialog(MemoryImage& image, QWidget* parent) : QDialog(parent), image_(image)
{
    setObjectName(QStringLiteral("DigitCodeDialog"));
    setWindowTitle(tr("Digit Code"));

    codeField_ = new QLineEdit(this);
    codeField_->setObjectName(QStringLiteral("1092"));
    codeField_->setProperty("controlId", 1092);
    // The field is the filter's parent and deletes it along with itself.
    codeField_->installEventFilter(new DigitCharFilter(codeField_));
    // Room for all sixteen digits.
    codeField_->setMinimumWidth(codeField_->fontMetrics().horizontalAdvance(QString(20, QLatin1Char('0'))));

    auto* form = new QFormLayout;
    auto* label = new QLabel(tr("Code (up to 16 digits):"), this);
    label->setBuddy(codeField_);
    codeField_->setAccessibleName(label->text());
    form->addRow(label, codeField_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

bool DigitCodeDialog::Run(MemoryImage& image, QWidget* parent)
{
    DigitCodeDialog dialog(image, parent);
    dialog.exec();
    return dialog.ImageChanged();
}

void DigitCodeDialog::setVisible(bool visible)
{
    // Loads on the change from hidden to visible alone, so a repeated show does not overwrite what
    // was typed.
    if (visible && !isVisible()) {
        codeField_->setMaxLength(CodeFieldLength);
        codeField_->setText(ReadDigitCode(image_));
        imageChanged_ = false;
    }
    QDialog::setVisible(visible);
    if (visible)
        codeField_->setFocus();
}

void DigitCodeDialog::accept()
{
    // Compares whole images, not texts: a field of zero bytes reads as empty but is stored as
    // 0xFF, so OK reports a change even when nothing was typed.
    const MemoryImage before = image_;
    WriteDigitCode(image_, codeField_->text());
    imageChanged_ = !(image_ == before);
    QDialog::accept();
}

}  // namespace rp16
