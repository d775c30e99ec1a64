#include "link/radio_transfer_commands.h"

#include "link/transfer_dialog.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace rp16 {

namespace {

// The status bar of the main window that widget sits in, if it has one.
void ShowInStatusBar(QWidget* widget, const QString& text)
{
    auto* window = qobject_cast<QMainWindow*>(widget ? widget->window() : nullptr);
    if (!window)
        return;
    if (text.isEmpty())
        window->statusBar()->clearMessage();
    else
        window->statusBar()->showMessage(text);
}

}  // namespace

RadioTransferCommands::RadioTransferCommands(MemoryImage& image, std::function<QString()> portName,
                                             int languageIndex, RadioTransferHooks hooks, QObject* parent)
    : QObject(parent),
      image_(image),
      portName_(std::move(portName)),
      languageIndex_(languageIndex),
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

    const QString port = portName_ ? portName_() : QString();
    TransferDialog dialog(hooks_.dialogParent ? hooks_.dialogParent() : nullptr);
    dialog.ReadFromRadio = readFromRadio ? 1 : 0;
    dialog.Caption = TextFor(readFromRadio ? ReadCaptionText : WriteCaptionText, languageIndex_);
    dialog.PortName = port;
    dialog.LanguageIndex = languageIndex_;
    dialog.Image = image_;

    QWidget* parent = dialog.parentWidget();
    auto status = [this, parent](const QString& text) {
        if (hooks_.showStatus)
            hooks_.showStatus(text);
        else
            ShowInStatusBar(parent, text);
    };
    // Shown once the dialog is up: as it blocks the window, a toolbar
    // button under the mouse drops its hover tip and the status text with it.
    // Without a port there is nothing to name; the dialog says so itself.
    const QString during = port.isEmpty() ? QString()
        : readFromRadio                   ? tr("Reading from the radio on %1").arg(port)
                                          : tr("Writing to the radio on %1").arg(port);
    QTimer::singleShot(0, &dialog, [status, during] { status(during); });
    dialog.exec();  // always ends with the worker's close request or Cancel
    const bool succeeded = dialog.Succeeded != 0;

    if (!succeeded) {
        status(QString());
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

}  // namespace rp16
