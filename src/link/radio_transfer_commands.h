// The Read and Write radio commands of the document: bring the channel
// table into the image, run the transfer dialog, and after a successful
// read put the radio's memory into the image and refill the table.
#pragma once

#include "image/memory_image.h"
#include "link/write_safety.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>

class QAction;

namespace rp16 {

class DocumentSession;

inline constexpr const char* ReadCaptionText = QT_TRANSLATE_NOOP("link", "Read from the Radio");

inline constexpr const char* WriteCaptionText = QT_TRANSLATE_NOOP("link", "Write to the Radio");

inline constexpr const char* WriteBackupBackCaptionText = QT_TRANSLATE_NOOP("link",
    "Write the Backup Back to the Radio");

class RadioTransferCommands : public QObject {
    Q_OBJECT
public:
    // The port is the session's at every command, since the user may pick
    // another port in between; the safeguards are read from its settings
    // file and stored there when the user changes them.
    explicit RadioTransferCommands(DocumentSession& session, QObject* parent = nullptr);

    QAction* ReadAction() const { return readAction_; }
    QAction* WriteAction() const { return writeAction_; }
    QAction* WriteSeveralAction() const { return writeSeveralAction_; }
    QAction* BackupsAction() const { return backupsAction_; }
    QAction* BackupBeforeWriteAction() const { return backupBeforeWriteAction_; }
    QAction* VerifyAfterWriteAction() const { return verifyAfterWriteAction_; }
    // The Radio menu's entries, in their order.
    QList<QAction*> RadioMenuActions() const;

public Q_SLOTS:
    // True when the image was replaced by the radio's memory.
    bool ReadRadio();
    // True when the image is in the radio (and, if asked for, checked).
    bool WriteRadio();
    // The same image into one radio after another until the user stops.
    void WriteSeveralRadios();
    // Opens a backup from the backup folder as the document.
    bool OpenBackup();
    // Writes the backup at path to the radio (an ordinary write).
    bool WriteBackupBack(const QString& path);

private:
    bool Run(bool readFromRadio);
    // Lists what the image would send to the radio wrongly and asks
    // whether to write it all the same; true when there is nothing to ask.
    bool MayWrite(const MemoryImage& image, const QString& caption);
    // backupToWrite: the backup file a write puts back, if that is what it does.
    bool RunDialog(bool readFromRadio, const MemoryImage& image, const QString& caption,
                   const QString& backupToWrite = QString());
    WriteSafety CurrentSafety() const;
    void StoreSafetyFromActions();
    void CreateSafetyActions();

    QString ProtocolLogPath(const QString& what) const;

    DocumentSession& session_;
    QAction* readAction_ = nullptr;
    QAction* writeAction_ = nullptr;
    QAction* writeSeveralAction_ = nullptr;
    QAction* backupsAction_ = nullptr;
    QAction* backupBeforeWriteAction_ = nullptr;
    QAction* verifyAfterWriteAction_ = nullptr;
    QAction* safetySeparator_ = nullptr;
};

}  // namespace rp16
