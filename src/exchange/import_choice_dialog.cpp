/*
 * Asks what an import should do with channels in use that the file does not name. The constructor
 * builds the whole dialog and starts on the choice that clears nothing. Choice counts only after
 * the dialog was accepted, since a cancelled one still reports the checked button.
 */
#include "exchange/import_choice_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

namespace rp16 {

QString ChannelListText(const QList<int>& channels)
{
    // Channels 3, 7 and 12 give "3, 7, 12"; an empty list gives an empty text.
    QStringList numbers;
    for (const int channel : channels)
        numbers.append(QString::number(channel));
    return numbers.join(QStringLiteral(", "));
}

ImportChoiceDialog::ImportChoiceDialog(const QString& fileName, const QList<int>& leftOut, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportChoiceDialog"));
    setWindowTitle(tr("Import Channels"));
    // tr puts in the count for %n and picks the plural form; the two-text arg then fills %1 and %2
    // in one pass, so a "%2" in the file name is not replaced.
    heading_ = new QLabel(tr("%1 does not name every channel in use: %n channel(s) of the table (%2) are not in "
                             "the file.",
                             nullptr, int(leftOut.size()))
                              .arg(fileName, ChannelListText(leftOut)),
                          this);
    heading_->setObjectName(QStringLiteral("ImportChoiceHeading"));
    heading_->setWordWrap(true);

    auto* group = new QGroupBox(tr("Channels not in the file"), this);
    group->setObjectName(QStringLiteral("ChannelsNotInFile"));
    // Both buttons have the group box as parent, which makes them exclude each other.
    keep_ = new QRadioButton(tr("&Keep them as they are"), group);
    keep_->setObjectName(QStringLiteral("KeepChannels"));
    keep_->setChecked(true);
    clear_ = new QRadioButton(tr("C&lear them: the file replaces the whole table"), group);
    clear_->setObjectName(QStringLiteral("ClearChannels"));
    auto* choices = new QVBoxLayout(group);
    choices->addWidget(keep_);
    choices->addWidget(clear_);

    auto* buttons = new QDialogButtonBox(this);
    import_ = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    import_->setObjectName(QStringLiteral("ImportButton"));
    import_->setDefault(true);
    cancel_ = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(group);
    layout->addWidget(buttons);
    setMinimumWidth(440);
    keep_->setFocus();
}

ChannelsNotInFile ImportChoiceDialog::Choice() const
{
    // One of the two buttons is always checked, so testing one is enough.
    return clear_->isChecked() ? ChannelsNotInFile::Clear : ChannelsNotInFile::Keep;
}

}  // namespace rp16
