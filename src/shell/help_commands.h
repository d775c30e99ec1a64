// The Help menu's ways out of the program: the User Guide (the README as a
// web page, installed beside the program) in the browser, and the folders
// where the backups and the protocol logs are kept, in the file manager.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;

namespace rp16 {

class Reporter;

// The installed User Guide for a program in programDirectory: beside the
// program (Windows), in ../share/doc/rp16/ (cmake --install, the build
// tree) or ../share/doc/rp16-cli/ (the Debian packages); the README as it
// stands where no HTML was made. Empty when none is there.
QString UserGuidePath(const QString& programDirectory);

class HelpCommands : public QObject {
    Q_OBJECT
public:
    // The folders are made when they are opened, so that the file manager
    // shows them before the first backup or log.
    HelpCommands(QString programDirectory, QString backupFolder, QString logFolder, Reporter& messages,
                 QObject* parent = nullptr);

    QAction* UserGuideAction() const { return userGuideAction_; }
    QAction* BackupsFolderAction() const { return backupsFolderAction_; }
    QAction* LogsFolderAction() const { return logsFolderAction_; }
    // The Help menu's entries above About, in their order.
    QList<QAction*> Actions() const;

    bool OpenUserGuide();
    bool OpenBackupsFolder();
    bool OpenLogsFolder();

private:
    bool OpenFolder(const QString& folder);
    bool OpenLocal(const QString& path);

    const QString programDirectory_;
    const QString backupFolder_;
    const QString logFolder_;
    Reporter& messages_;
    QAction* userGuideAction_ = nullptr;
    QAction* backupsFolderAction_ = nullptr;
    QAction* logsFolderAction_ = nullptr;
    QAction* separator_ = nullptr;
};

}  // namespace rp16
