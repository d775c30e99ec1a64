/*
 * Offers the radio commands as actions and runs each one against the session's document. A read or
 * write goes through Run, which brings the table into the image and checks a write, and then
 * RunDialog, which hands the dialog copies of everything it needs and deals with the result. Only
 * a successful read changes the document. A failed transfer may name a backup to restore, which
 * leads through WriteBackupBack into RunDialog a second time. The two safety actions hold the
 * current safeguards, and their changes go to the session's profile.
 */
#include "link/radio_transfer_commands.h"

#include "backup/backup_folder.h"
#include "channels/write_check.h"
#include "editing/document_session.h"
#include "image/image_document.h"
#include "image/image_file.h"
#include "link/backups_dialog.h"
#include "link/protocol_log_text.h"
#include "link/repeat_write_dialog.h"
#include "link/transfer_dialog.h"
#include "program/reporter.h"
#include "widgets/command_icon.h"

#include <QAction>
#include <QDir>
#include <QIcon>
#include <QKeySequence>
#include <QWidget>

#include <utility>

namespace rp16 {

// The session is kept by reference and has to outlive this object. The actions are children of
// this object, which deletes them.
RadioTransferCommands::RadioTransferCommands(DocumentSession& session, QObject* parent)
    : QObject(parent), session_(session)
{
    readAction_ = new QAction(CommandIcon(QStringLiteral("go-down")), tr("&Read from Radio..."), this);
    readAction_->setObjectName(QStringLiteral("ReadRadio"));
    readAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    readAction_->setToolTip(tr("Read from the radio"));
    readAction_->setStatusTip(tr("Read the radio's channels and settings into this window"));
    readAction_->setIconText(tr("Read"));
    // The lambda drops the checked flag of the signal and the command's result, which matters only
    // to direct callers.
    connect(readAction_, &QAction::triggered, this, [this] { ReadRadio(); });

    writeAction_ = new QAction(CommandIcon(QStringLiteral("go-up")), tr("&Write to Radio..."), this);
    writeAction_->setObjectName(QStringLiteral("WriteRadio"));
    writeAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    writeAction_->setToolTip(tr("Write to the radio"));
    writeAction_->setStatusTip(tr("Write the channels and settings of this window to the radio"));
    writeAction_->setIconText(tr("Write"));
    connect(writeAction_, &QAction::triggered, this, [this] { WriteRadio(); });

    writeSeveralAction_ = new QAction(tr("Write to &Several Radios..."), this);
    writeSeveralAction_->setObjectName(QStringLiteral("WriteSeveralRadios"));
    writeSeveralAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    writeSeveralAction_->setStatusTip(tr("Write the channels and settings of this window to one radio after another"));
    connect(writeSeveralAction_, &QAction::triggered, this, [this] { WriteSeveralRadios(); });

    backupsAction_ = new QAction(MenuIcon(QStringLiteral("document-open-recent")), tr("&Backups..."), this);
    backupsAction_->setObjectName(QStringLiteral("Backups"));
    backupsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    backupsAction_->setStatusTip(tr("Open one of the radio images kept before each write and after each read"));
    connect(backupsAction_, &QAction::triggered, this, [this] { OpenBackup(); });

    CreateSafetyActions();
}

void RadioTransferCommands::CreateSafetyActions()
{
    const WriteSafety stored = ReadWriteSafety(session_.Profile());
    backupBeforeWriteAction_ = new QAction(tr("Back &up before writing"), this);
    backupBeforeWriteAction_->setObjectName(QStringLiteral("BackupBeforeWrite"));
    backupBeforeWriteAction_->setCheckable(true);
    // Set before toggled is connected below, so that loading the stored state does not write it
    // back to the profile.
    backupBeforeWriteAction_->setChecked(stored.backup);
    backupBeforeWriteAction_->setStatusTip(tr("Save the radio's memory in the backup folder before every write"));
    verifyAfterWriteAction_ = new QAction(tr("&Verify after writing"), this);
    verifyAfterWriteAction_->setObjectName(QStringLiteral("VerifyAfterWrite"));
    verifyAfterWriteAction_->setCheckable(true);
    verifyAfterWriteAction_->setChecked(stored.verify);
    verifyAfterWriteAction_->setStatusTip(tr("Read the radio back after every write and compare"));
    safetySeparator_ = new QAction(this);
    safetySeparator_->setSeparator(true);
    // Either toggle stores both values, since StoreSafetyFromActions takes the whole pair from the
    // actions.
    for (QAction* action : {backupBeforeWriteAction_, verifyAfterWriteAction_})
        connect(action, &QAction::toggled, this, [this] { StoreSafetyFromActions(); });
}

QList<QAction*> RadioTransferCommands::RadioMenuActions() const
{
    return {readAction_, writeAction_, writeSeveralAction_, safetySeparator_, backupBeforeWriteAction_,
            verifyAfterWriteAction_, backupsAction_};
}

WriteSafety RadioTransferCommands::CurrentSafety() const
{
    return {backupBeforeWriteAction_->isChecked(), verifyAfterWriteAction_->isChecked()};
}

void RadioTransferCommands::StoreSafetyFromActions()
{
    StoreWriteSafety(session_.Profile(), CurrentSafety());
}

QString RadioTransferCommands::ProtocolLogPath(const QString& what) const
{
    // The name contains the current time, so it is made anew for each transfer. It is empty when
    // the session keeps no log.
    return NewProtocolLogPathIf(session_.KeepsProtocolLog(), what);
}

bool RadioTransferCommands::ReadRadio()
{
    return Run(true);
}

bool RadioTransferCommands::WriteRadio()
{
    return Run(false);
}

bool RadioTransferCommands::Run(bool readFromRadio)
{
    // The table may hold edits the image lacks. Without this step MayWrite would check, and the
    // radio would receive, the older content.
    session_.StoreGridInImage();
    const QString caption = QCoreApplication::translate("link", readFromRadio ? ReadCaptionText : WriteCaptionText);
    // A read sends no channels to the radio, so only a write is checked. Declining the question
    // ends the command before a dialog or port is involved.
    if (!readFromRadio && !MayWrite(session_.Image(), caption))
        return false;
    return RunDialog(readFromRadio, session_.Image(), caption);
}

// Asks only when FindWriteProblems reports something; the answer to the question is then the
// result. The image itself is not corrected, so writing anyway sends it as it is.
bool RadioTransferCommands::MayWrite(const MemoryImage& image, const QString& caption)
{
    const QList<WriteProblem> problems = FindWriteProblems(image);
    if (problems.isEmpty())
        return true;
    const QString text = tr("Some channels would reach the radio wrongly:") + QStringLiteral("\n\n")
                         + WriteProblemLines(problems, image).join(u'\n') + QStringLiteral("\n\n")
                         + tr("Correct them in the table first, or write anyway.");
    return session_.Messages().Confirm({text, caption, MessageKind::Warning},
                                       {tr("Write &Anyway"), QStringLiteral("WriteAnywayButton")});
}

// Returns whether this transfer succeeded. A failed write followed by a successful restore of the
// backup still gives false, because the requested image is not in the radio.
bool RadioTransferCommands::RunDialog(bool readFromRadio, const MemoryImage& image, const QString& caption,
                                      const QString& backupToWrite)
{
    // Kept in a local so that the dialog and the status texts name the same port, even if the
    // session's choice changes meanwhile.
    const QString port = session_.PortName();
    TransferDialog dialog(session_.Messages(), session_.Window());
    dialog.ReadFromRadio = readFromRadio ? 1 : 0;
    dialog.Caption = caption;
    dialog.PortName = port;
    dialog.Image = image;
    dialog.BackupToWrite = backupToWrite;
    // Read from the actions at each run, so a toggle made since the last transfer takes effect
    // without a restart.
    dialog.Safety = CurrentSafety();
    dialog.BackupFolder = BackupFolder();
    dialog.ProtocolLogPath = ProtocolLogPath(readFromRadio ? QStringLiteral("read") : QStringLiteral("write"));

    auto status = [this](const QString& text, int timeoutMs = 0) { session_.Messages().ShowStatus(text, timeoutMs); };
    // Shown when Start is pressed, while the transfer runs; by then the
    // dialog is up and a toolbar button's hover tip has taken its status
    // text away. Without a port there is nothing to name; the dialog says
    // so itself.
    const QString during = port.isEmpty() ? QString()
        : readFromRadio                   ? tr("Reading from the radio on %1").arg(port)
                                          : tr("Writing to the radio on %1").arg(port);
    // The lambda holds copies of the text and the helper, and the dialog as context ends the
    // connection together with the dialog.
    connect(&dialog, &TransferDialog::Started, &dialog, [status, during] { status(during); });
    dialog.exec();  // always ends with the worker's close request or Cancel
    const bool succeeded = dialog.Succeeded != 0;

    if (!succeeded) {
        // A read the person cancelled changed nothing; the bar says so.
        status(dialog.StoppedOnRequest ? tr("The read was cancelled; nothing has been changed.") : QString(),
               ResultStatusMs);
        const QString restore = dialog.RestoreBackupPath;
        // Calls RunDialog again for the backup, while this call waits. Its result is not used
        // here.
        if (!restore.isEmpty())
            WriteBackupBack(restore);
        return false;
    }
    if (readFromRadio) {
        // The image is replaced before the table is refilled from it. Both happen inside one
        // recorded step, named for the read.
        session_.RecordStep(tr("Read from radio"), [&] {
            session_.Image() = dialog.Image;
            session_.ShowImageInGrid();
        });
        // Only a read reaches this; after a write the document's content is the same as before, so
        // its modified state is left alone.
        session_.MarkModified();
        status(tr("The radio on %1 has been read").arg(port), ResultStatusMs);
    } else {
        status(tr("The radio on %1 has been written").arg(port), ResultStatusMs);
    }
    return true;
}

// Works on a local image read from the file, so the open document and its table are left
// untouched. MayWrite is not asked here: the backup goes out as it was saved. An unreadable file
// is reported and ends the command before the transfer dialog opens.
bool RadioTransferCommands::WriteBackupBack(const QString& path)
{
    MemoryImage backup;
    const ImageFileResult read = ReadImageFile(path, backup);
    const QString caption = QCoreApplication::translate("link", WriteBackupBackCaptionText);
    if (!read.Ok()) {
        session_.Messages().Show({ImageFileMessage(read), caption, MessageKind::Warning});
        return false;
    }
    // The path goes along with the image so that the dialog knows this write puts a backup back;
    // the current safeguards apply as for other writes.
    return RunDialog(false, backup, caption, path);
}

void RadioTransferCommands::WriteSeveralRadios()
{
    session_.StoreGridInImage();
    // Asked once, before the first radio, since the same copy of the image is used for the whole
    // row.
    if (!MayWrite(session_.Image(), tr("Write to Several Radios")))
        return;
    RepeatWriteDialog dialog(session_.Window());
    dialog.PortName = session_.PortName();
    dialog.Image = session_.Image();
    dialog.Safety = CurrentSafety();
    dialog.BackupFolder = BackupFolder();
    // A function rather than a path: each call makes a name from the time of that call, so one row
    // can have several logs. It also looks again at whether logs are kept.
    dialog.NewProtocolLogPath = [this] { return ProtocolLogPath(QStringLiteral("write-several")); };
    dialog.exec();
}

bool RadioTransferCommands::OpenBackup()
{
    const QString folder = BackupFolder();
    QDir().mkpath(folder);  // so that Other File... opens there even before the first backup
    BackupsDialog dialog(folder, session_.Window());
    // Closing the dialog and accepting it without a chosen file both leave the current document
    // open.
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenPath().isEmpty())
        return false;
    // The backup is opened through the session like another document; nothing is sent to the radio
    // here.
    return session_.OpenDocument(dialog.ChosenPath());
}

}  // namespace rp16
