#include "link/radio_transfer_commands.h"

#include "backup/backup_folder.h"
#include "image/image_document.h"
#include "image/image_file.h"
#include "link/repeat_write_dialog.h"
#include "link/transfer_dialog.h"
#include "program/reporter.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QKeySequence>
#include <QWidget>

#include <utility>

namespace rp16 {

RadioTransferCommands::RadioTransferCommands(MemoryImage& image, std::function<QString()> portName,
                                             int languageIndex, Reporter& messages, RadioTransferHooks hooks,
                                             QObject* parent)
    : QObject(parent),
      image_(image),
      portName_(std::move(portName)),
      languageIndex_(languageIndex),
      messages_(messages),
      hooks_(std::move(hooks))
{
    readAction_ = new QAction(QIcon::fromTheme(QStringLiteral("go-down")), tr("&Read from Radio..."), this);
    readAction_->setObjectName(QStringLiteral("ReadRadio"));
    readAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    readAction_->setToolTip(tr("Read from the radio"));
    readAction_->setStatusTip(tr("Read the radio's channels and settings into this window"));
    readAction_->setIconText(tr("Read"));
    connect(readAction_, &QAction::triggered, this, [this] { ReadRadio(); });

    writeAction_ = new QAction(QIcon::fromTheme(QStringLiteral("go-up")), tr("&Write to Radio..."), this);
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

    backupsAction_ = new QAction(QIcon::fromTheme(QStringLiteral("document-open-recent")), tr("&Backups..."), this);
    backupsAction_->setObjectName(QStringLiteral("Backups"));
    backupsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    backupsAction_->setStatusTip(tr("Open one of the radio images kept before each write and after each read"));
    connect(backupsAction_, &QAction::triggered, this, [this] { OpenBackup(); });

    CreateSafetyActions();
}

void RadioTransferCommands::CreateSafetyActions()
{
    const WriteSafety stored = hooks_.writeSafety ? hooks_.writeSafety() : WriteSafety{};
    backupBeforeWriteAction_ = new QAction(tr("Back &up before writing"), this);
    backupBeforeWriteAction_->setObjectName(QStringLiteral("BackupBeforeWrite"));
    backupBeforeWriteAction_->setCheckable(true);
    backupBeforeWriteAction_->setChecked(stored.backup);
    backupBeforeWriteAction_->setStatusTip(tr("Save the radio's memory in the backup folder before every write"));
    verifyAfterWriteAction_ = new QAction(tr("&Verify after writing"), this);
    verifyAfterWriteAction_->setObjectName(QStringLiteral("VerifyAfterWrite"));
    verifyAfterWriteAction_->setCheckable(true);
    verifyAfterWriteAction_->setChecked(stored.verify);
    verifyAfterWriteAction_->setStatusTip(tr("Read the radio back after every write and compare"));
    safetySeparator_ = new QAction(this);
    safetySeparator_->setSeparator(true);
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
    if (hooks_.storeWriteSafety)
        hooks_.storeWriteSafety(CurrentSafety());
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
    if (hooks_.storeGridInImage)
        hooks_.storeGridInImage();
    return RunDialog(readFromRadio, image_, TextFor(readFromRadio ? ReadCaptionText : WriteCaptionText, languageIndex_));
}

bool RadioTransferCommands::RunDialog(bool readFromRadio, const MemoryImage& image, const QString& caption)
{
    const QString port = portName_ ? portName_() : QString();
    TransferDialog dialog(messages_, hooks_.dialogParent ? hooks_.dialogParent() : nullptr);
    dialog.ReadFromRadio = readFromRadio ? 1 : 0;
    dialog.Caption = caption;
    dialog.PortName = port;
    dialog.LanguageIndex = languageIndex_;
    dialog.Image = image;
    dialog.Safety = CurrentSafety();
    dialog.BackupFolder = BackupFolder();
    if (hooks_.protocolLogPath)
        dialog.ProtocolLogPath = hooks_.protocolLogPath(readFromRadio ? QStringLiteral("read") : QStringLiteral("write"));
    if (hooks_.openPort)
        dialog.OpenPort = hooks_.openPort;

    auto status = [this](const QString& text) { messages_.ShowStatus(text); };
    // Shown when Start is pressed, while the transfer runs; by then the
    // dialog is up and a toolbar button's hover tip has taken its status
    // text away. Without a port there is nothing to name; the dialog says
    // so itself.
    const QString during = port.isEmpty() ? QString()
        : readFromRadio                   ? tr("Reading from the radio on %1").arg(port)
                                          : tr("Writing to the radio on %1").arg(port);
    connect(&dialog, &TransferDialog::Started, &dialog, [status, during] { status(during); });
    dialog.exec();  // always ends with the worker's close request or Cancel
    const bool succeeded = dialog.Succeeded != 0;

    if (!succeeded) {
        status(QString());
        const QString restore = dialog.RestoreBackupPath;
        if (!restore.isEmpty())
            WriteBackupBack(restore);
        return false;
    }
    if (readFromRadio) {
        RunStep(hooks_.recordStep, tr("Read from radio"), [&] {
            image_ = dialog.Image;
            if (hooks_.showImageInGrid)
                hooks_.showImageInGrid();
        });
        if (hooks_.markModified)
            hooks_.markModified();
        status(tr("The radio on %1 has been read").arg(port));
    } else {
        status(tr("The radio on %1 has been written").arg(port));
    }
    return true;
}

bool RadioTransferCommands::WriteBackupBack(const QString& path)
{
    MemoryImage backup;
    const ImageFileResult read = ReadImageFile(path, backup);
    if (!read.Ok()) {
        messages_.Show({ImageFileMessage(read), TextFor(WriteBackupBackCaptionText, languageIndex_),
                        MessageKind::Warning});
        return false;
    }
    return RunDialog(false, backup, TextFor(WriteBackupBackCaptionText, languageIndex_));
}

void RadioTransferCommands::WriteSeveralRadios()
{
    if (hooks_.storeGridInImage)
        hooks_.storeGridInImage();
    RepeatWriteDialog dialog(hooks_.dialogParent ? hooks_.dialogParent() : nullptr);
    dialog.PortName = portName_ ? portName_() : QString();
    dialog.LanguageIndex = languageIndex_;
    dialog.Image = image_;
    dialog.Safety = CurrentSafety();
    dialog.BackupFolder = BackupFolder();
    if (hooks_.openPort)
        dialog.OpenPort = hooks_.openPort;
    if (hooks_.protocolLogPath)
        dialog.NewProtocolLogPath = [this] { return hooks_.protocolLogPath(QStringLiteral("write-several")); };
    dialog.exec();
}

bool RadioTransferCommands::OpenBackup()
{
    const QString folder = BackupFolder();
    QDir().mkpath(folder);  // so that the file dialog opens there even before the first backup
    QWidget* parent = hooks_.dialogParent ? hooks_.dialogParent() : nullptr;
    const QString path = hooks_.chooseBackup
        ? hooks_.chooseBackup(parent, folder)
        : QFileDialog::getOpenFileName(parent, tr("Open a Backup"), folder,
                                       tr("Radio images (*.%1)").arg(QLatin1String(ImageFileExtension)));
    if (path.isEmpty())
        return false;
    return hooks_.openDocument && hooks_.openDocument(path);
}

}  // namespace rp16
