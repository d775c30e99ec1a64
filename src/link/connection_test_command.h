// Radio -> Test Connection: the programming request and the inquiry on the
// chosen port, on a thread of their own behind a small busy window, then
// "The radio answered." or what went wrong, with what to do about it.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace rp16 {

// What the command needs of the window around it.
struct ConnectionTestHooks {
    std::function<QWidget*()> dialogParent;              // the widget the busy window sits over
    std::function<void(const QString& text)> showMessage;  // the result
    // The file for the protocol log of the test, or empty for none.
    std::function<QString(const QString& what)> protocolLogPath;
};

class ConnectionTestCommand : public QObject {
    Q_OBJECT
public:
    // portName is asked for at every run, since the user may pick another
    // port in between.
    ConnectionTestCommand(std::function<QString()> portName, int languageIndex, ConnectionTestHooks hooks,
                          QObject* parent = nullptr);

    QAction* Action() const { return action_; }

public Q_SLOTS:
    // Runs the test and shows its result; true when the radio answered.
    // Nothing happens while a transfer runs.
    bool TestConnection();

private:
    std::function<QString()> portName_;
    const int languageIndex_;
    ConnectionTestHooks hooks_;
    QAction* action_ = nullptr;
};

}  // namespace rp16
