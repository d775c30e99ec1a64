// The Read and Write radio commands of the channel view: bring the grid into
// the image, run the transfer dialog, and after a successful read put the
// radio's memory into the image and refill the grid.
#pragma once

#include "editing/step_runner.h"
#include "image/memory_image.h"
#include "texts/program_texts.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace rp16 {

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

// What the commands need of the view and the main window around them.
struct RadioTransferHooks {
    std::function<void()> storeGridInImage;
    std::function<void()> showImageInGrid;
    std::function<void()> markModified;                     // the document has changed
    // Empty text clears. Unset: the status bar of the dialog parent's main window.
    std::function<void(const QString& text)> showStatus;
    std::function<QWidget*()> dialogParent;                 // the widget the dialog sits over
    StepRunner recordStep;  // a successful read is one step of the undo history
};

class RadioTransferCommands : public QObject {
    Q_OBJECT
public:
    // portName is asked for at every command, since the user may pick
    // another port in between.
    RadioTransferCommands(MemoryImage& image, std::function<QString()> portName, int languageIndex,
                          RadioTransferHooks hooks, QObject* parent = nullptr);

    QAction* ReadAction() const { return readAction_; }
    QAction* WriteAction() const { return writeAction_; }

public Q_SLOTS:
    // True when the image was replaced by the radio's memory.
    bool ReadRadio();
    // True when every block reached the radio.
    bool WriteRadio();

private:
    bool Run(bool readFromRadio);

    MemoryImage& image_;
    std::function<QString()> portName_;
    const int languageIndex_;
    RadioTransferHooks hooks_;
    QAction* readAction_ = nullptr;
    QAction* writeAction_ = nullptr;
};

}  // namespace rp16
