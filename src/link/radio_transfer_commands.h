// The Read and Write radio commands of the channel view: bring the grid into
// the image, run the transfer dialog, and after a successful read put the
// radio's memory into the image and refill the grid.
#pragma once

#include "editing/step_runner.h"
#include "image/memory_image.h"
#include "link/radio_job.h"
#include "link/write_safety.h"
#include "texts/program_texts.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace rp16 {

class Reporter;
class TransferDialog;

inline constexpr Texts3 ReadCaptionText{
    "Read from the Radio",
    "Aus dem Funkgerät lesen",
    "从电台读取",
};

inline constexpr Texts3 WriteCaptionText{
    "Write to the Radio",
    "In das Funkgerät schreiben",
    "写入电台",
};

inline constexpr Texts3 WriteBackupBackCaptionText{
    "Write the Backup Back to the Radio",
    "Die Sicherung in das Funkgerät zurückschreiben",
    "将备份写回电台",
};

// What the commands need of the view and the main window around them.
struct RadioTransferHooks {
    std::function<void()> storeGridInImage;
    std::function<void()> showImageInGrid;
    std::function<void()> markModified;                     // the document has changed
    std::function<QWidget*()> dialogParent;                 // the widget the dialog sits over
    StepRunner recordStep;  // a successful read is one step of the undo history
    // The safeguards of a write as the settings file holds them, and their
    // store. Unset: both on, nothing stored.
    std::function<WriteSafety()> writeSafety;
    std::function<void(const WriteSafety&)> storeWriteSafety;
    // Radio > Backups: asks for a backup in folder (empty: cancelled), and
    // opens it as the document (after asking about unsaved changes).
    std::function<QString(QWidget* parent, const QString& folder)> chooseBackup;
    std::function<bool(const QString& path)> openDocument;
    // The file for the protocol log of a new transfer ("read", "write"), or
    // empty when no log is kept. Unset: none.
    std::function<QString(const QString& what)> protocolLogPath;
    // How the transfers open the port. Unset: OpenSerialPort.
    PortOpener openPort;
};

class RadioTransferCommands : public QObject {
    Q_OBJECT
public:
    // portName is asked for at every command, since the user may pick
    // another port in between.
    RadioTransferCommands(MemoryImage& image, std::function<QString()> portName, int languageIndex,
                          Reporter& messages, RadioTransferHooks hooks, QObject* parent = nullptr);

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
    bool RunDialog(bool readFromRadio, const MemoryImage& image, const QString& caption);
    WriteSafety CurrentSafety() const;
    void StoreSafetyFromActions();
    void CreateSafetyActions();

    MemoryImage& image_;
    std::function<QString()> portName_;
    const int languageIndex_;
    Reporter& messages_;
    RadioTransferHooks hooks_;
    QAction* readAction_ = nullptr;
    QAction* writeAction_ = nullptr;
    QAction* writeSeveralAction_ = nullptr;
    QAction* backupsAction_ = nullptr;
    QAction* backupBeforeWriteAction_ = nullptr;
    QAction* verifyAfterWriteAction_ = nullptr;
    QAction* safetySeparator_ = nullptr;
};

}  // namespace rp16
