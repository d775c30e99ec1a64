/*
 * Builds the Help menu's actions and opens what they stand for with the desktop's own programs.
 * The guide is looked up first, and a folder is created first; both then go through OpenLocal.
 * Each step that fails tells the person through the Reporter and returns false, so callers need no
 * message of their own.
 */
#include "shell/help_commands.h"

#include "program/reporter.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QUrl>

#include <utility>

namespace rp16 {

// The first file found wins, so a web page is preferred to a README. The directory is joined
// without a separator and must end in a slash: "/opt/rp16/bin/" with
// "../share/doc/rp16/user-guide.html" becomes "/opt/rp16/share/doc/rp16/user-guide.html".
QString UserGuidePath(const QString& programDirectory)
{
    const QStringList places{
        QStringLiteral("user-guide.html"),
        QStringLiteral("../share/doc/rp16/user-guide.html"),
        QStringLiteral("../share/doc/rp16-cli/user-guide.html"),
        QStringLiteral("README.md"),
        QStringLiteral("../share/doc/rp16/README.md"),
    };
    for (const QString& place : places) {
        const QString path = QDir::cleanPath(programDirectory + place);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

HelpCommands::HelpCommands(QString programDirectory, QString backupFolder, QString logFolder, Reporter& messages,
                           QObject* parent)
    : QObject(parent),
      programDirectory_(std::move(programDirectory)),
      backupFolder_(std::move(backupFolder)),
      logFolder_(std::move(logFolder)),
      messages_(messages)
{
    // The actions are children of this object and go with it, so a menu that shows them does not
    // own them. Object names are not translated and stay the same in every language.
    userGuideAction_ = new QAction(tr("&User Guide"), this);
    userGuideAction_->setObjectName(QStringLiteral("UserGuide"));
    userGuideAction_->setShortcut(QKeySequence::HelpContents);
    userGuideAction_->setStatusTip(tr("Read the User Guide in the web browser"));
    connect(userGuideAction_, &QAction::triggered, this, [this] { OpenUserGuide(); });

    backupsFolderAction_ = new QAction(tr("Open &Backups Folder"), this);
    backupsFolderAction_->setObjectName(QStringLiteral("OpenBackupsFolder"));
    backupsFolderAction_->setStatusTip(tr("Show the folder of the radio images kept before each write and after each read"));
    connect(backupsFolderAction_, &QAction::triggered, this, [this] { OpenBackupsFolder(); });

    logsFolderAction_ = new QAction(tr("Open &Logs Folder"), this);
    logsFolderAction_->setObjectName(QStringLiteral("OpenLogsFolder"));
    logsFolderAction_->setStatusTip(tr("Show the folder of the protocol logs"));
    connect(logsFolderAction_, &QAction::triggered, this, [this] { OpenLogsFolder(); });

    separator_ = new QAction(this);
    separator_->setSeparator(true);
}

QList<QAction*> HelpCommands::Actions() const
{
    return {userGuideAction_, backupsFolderAction_, logsFolderAction_, separator_};
}

bool HelpCommands::OpenUserGuide()
{
    // Looked up at each call, so a guide installed while the program runs is found without a
    // restart.
    const QString guide = UserGuidePath(programDirectory_);
    if (guide.isEmpty()) {
        messages_.Show({tr("The User Guide is not installed with this copy of rp16 (it is looked for in %1). "
                           "It is the README of rp16's sources, as a web page.")
                            .arg(QDir::toNativeSeparators(QDir::cleanPath(programDirectory_ + QStringLiteral("../share/doc/rp16")))),
                        tr("User Guide"), MessageKind::Information});
        return false;
    }
    return OpenLocal(guide);
}

bool HelpCommands::OpenBackupsFolder()
{
    return OpenFolder(backupFolder_);
}

bool HelpCommands::OpenLogsFolder()
{
    return OpenFolder(logFolder_);
}

bool HelpCommands::OpenFolder(const QString& folder)
{
    // mkpath also succeeds when the folder is already there, and it makes missing parent folders
    // too.
    if (!QDir().mkpath(folder)) {
        messages_.Show({tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder)), QString(),
                        MessageKind::Warning});
        return false;
    }
    return OpenLocal(folder);
}

// The path is made absolute because a file URL has no working directory to start from. True means
// that the desktop took the request, not that the page or folder is already on the screen.
bool HelpCommands::OpenLocal(const QString& path)
{
    // The desktop's own program for it: the browser, the file manager.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
        return true;
    messages_.Show({tr("No program is set up on this computer to show %1. Open it in your file manager or "
                       "web browser yourself.")
                        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                    QString(), MessageKind::Warning});
    return false;
}

}  // namespace rp16
