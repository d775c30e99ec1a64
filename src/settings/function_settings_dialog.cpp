/*
 * Builds a modal form from the option table, one list per option plus a line for the DTMF code,
 * and moves values between it and the image. Opening fills the lists and then selects what the
 * image holds; OK writes the whole form back and compares the image with a copy taken just before.
 * The lists are keyed by control id, so the table, the entry texts and the widgets must agree on
 * ids and on the order of entries.
 */
#include "settings/function_settings_dialog.h"

#include "settings/code_key_filter.h"
#include "settings/dtmf_code.h"
#include "settings/function_settings.h"
#include "settings/setting_texts.h"
#include "widgets/spoken_value.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rp16 {

namespace {

constexpr int CodeFieldId = 1092;

// The label says what is known of an option: its id and the kind or range of
// its values. What it does in the radio is not ours to claim.
QString OptionLabel(int id)
{
    const OptionLayout* option = FindOption(id);
    const QString n = QString::number(id);
    switch (id) {
    case 1080:
        // The upper end is 6 * 0.5 = 3.0, the text of the last of the six entries; this range and
        // OptionEntryTexts have to change together.
        return FunctionSettingsDialog::tr("Option %1 (%2 to %3):")
            .arg(n, QString::number(Option1080Step, 'f', 1), QString::number(6 * Option1080Step, 'f', 1));
    case 1081: return FunctionSettingsDialog::tr("Option %1 (%2 to %3):").arg(n, QStringLiteral("0"), QStringLiteral("9"));
    case 1082: return FunctionSettingsDialog::tr("Option %1 (%2 to %3):").arg(n, QStringLiteral("1"), QStringLiteral("9"));
    case 1083: return FunctionSettingsDialog::tr("Option %1 (%2 to %3 s):").arg(n, QStringLiteral("30"), QStringLiteral("600"));
    case 1085: return FunctionSettingsDialog::tr("Option %1 (%2 to %3):").arg(n, QStringLiteral("1"), QStringLiteral("16"));
    case 1089: return FunctionSettingsDialog::tr("Option %1 (%2 to %3):").arg(n, QStringLiteral("50"), QStringLiteral("4500"));
    case 1091:
    case 1093: return FunctionSettingsDialog::tr("Option %1 (%2 to %3):").arg(n, QStringLiteral("25"), QStringLiteral("6400"));
    default: break;
    }
    if (option && option->entryCount == 2)
        return FunctionSettingsDialog::tr("Option %1 (two values):").arg(n);
    // An id outside the table has no layout and would read as 0 values.
    return FunctionSettingsDialog::tr("Option %1 (%2 values):").arg(n, QString::number(option ? option->entryCount : 0));
}

}  // namespace

FunctionSettingsDialog::FunctionSettingsDialog(MemoryImage& image, QWidget* parent)
    : QDialog(parent), image_(image)
{
    setObjectName(QStringLiteral("FunctionSettingsDialog"));
    setWindowTitle(tr("Function Settings"));

    auto* grid = new QGridLayout;
    const std::span<const OptionLayout> options = FunctionOptions();
    // Rounded up, so that an odd count puts the extra option in the first half: 20 options give 21
    // / 2 = 10 rows.
    const int perColumn = static_cast<int>((options.size() + 1) / 2);
    QWidget* previous = nullptr;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        const int id = options[static_cast<std::size_t>(i)].id;
        auto* list = new QComboBox(this);
        list->setObjectName(QString::number(id));
        list->setProperty("controlId", id);
        auto* label = new QLabel(OptionLabel(id), this);
        label->setBuddy(list);
        list->setAccessibleName(label->text());
        // Options run down the first pair of columns, then the second: i = 13 gives row 3, with
        // the label in column 2 and its list in column 3.
        const int row = i % perColumn;
        const int column = (i / perColumn) * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(list, row, column + 1);
        // Chains each list to the one before it, so Tab follows the order of the table down the
        // columns; the code field joins the end of the chain below.
        if (previous)
            setTabOrder(previous, list);
        previous = list;
        lists_[id] = list;
    }
    grid->setColumnMinimumWidth(2, 0);
    grid->setHorizontalSpacing(12);

    codeField_ = new QLineEdit(this);
    codeField_->setObjectName(QString::number(CodeFieldId));
    codeField_->setProperty("controlId", CodeFieldId);
    // An event filter sees a key press before the line edit does, so a dropped key never changes
    // the text.
    codeField_->installEventFilter(new CodeKeyFilter(codeField_));
    auto* codeLabel = new QLabel(tr("DTMF code (0-9, A-D, *, #; up to 16):"), this);
    codeLabel->setBuddy(codeField_);
    codeField_->setAccessibleName(codeLabel->text());
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(codeLabel);
    codeRow->addWidget(codeField_, 1);
    setTabOrder(previous, codeField_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(codeRow);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    SpeakValuesIn(*this);
}

bool FunctionSettingsDialog::Run(MemoryImage& image, QWidget* parent)
{
    FunctionSettingsDialog dialog(image, parent);
    dialog.exec();
    // Taken from the comparison made on OK, not from the result of exec: OK without a changed byte
    // gives false, as Cancel does.
    return dialog.ImageChanged();
}

void FunctionSettingsDialog::setVisible(bool visible)
{
    // Filled at every opening, before the dialog sizes itself to its lists.
    if (visible && !isVisible()) {
        // The entries must exist before one can be selected, so filling comes first. Clearing the
        // flag here keeps an earlier OK from counting when the same dialog is opened again and
        // cancelled.
        FillSettingLists();
        ShowSettingsInDialog();
        imageChanged_ = false;
    }
    QDialog::setVisible(visible);
    // The map is sorted by id, so its first list is that of option 1080.
    if (visible && !lists_.empty())
        lists_.begin()->second->setFocus();
}

void FunctionSettingsDialog::accept()
{
    StoreDialogInSettings();
    QDialog::accept();
}

void FunctionSettingsDialog::FillSettingLists()
{
    for (const auto& [id, list] : lists_) {
        // Without this, a second opening would append the entries again.
        list->clear();
        list->addItems(OptionEntryTexts(id));
    }
    codeField_->setMaxLength(CodeFieldLength);
}

void FunctionSettingsDialog::ShowSettingsInDialog()
{
    // NoEntry is -1, which leaves the combo box with nothing selected. at() relies on the
    // constructor having made a list for each option of the table.
    for (const OptionLayout& option : FunctionOptions())
        lists_.at(option.id)->setCurrentIndex(ReadOptionEntry(image_, option));
    codeField_->setText(ReadDtmfCode(image_));
}

void FunctionSettingsDialog::StoreDialogInSettings()
{
    // A full copy, so that the test below covers both the options and the code.
    const MemoryImage before = image_;
    // A list with nothing selected passes -1 and is stored as entry 0: byte 969 holding 0 opens
    // list 1089 blank, and OK then stores 1, which counts as a change.
    for (const OptionLayout& option : FunctionOptions())
        WriteOptionEntry(image_, option, lists_.at(option.id)->currentIndex());
    WriteDtmfCode(image_, codeField_->text());
    imageChanged_ = !(image_ == before);
}

}  // namespace rp16
