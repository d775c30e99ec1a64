// Radio -> Test Connection: the programming request and the inquiry on the
// session's port, on a background worker behind a small busy window, then
// "The radio answered." or what went wrong, with what to do about it.
#pragma once

#include <QObject>

class QAction;

namespace rp16 {

class DocumentSession;

class ConnectionTestCommand : public QObject {
    Q_OBJECT
public:
    // The port is the session's at every run, since the user may pick
    // another port in between.
    explicit ConnectionTestCommand(DocumentSession& session, QObject* parent = nullptr);

    QAction* Action() const { return action_; }

public Q_SLOTS:
    // Runs the test and shows its result; true when the radio answered.
    // Nothing happens while a transfer runs.
    bool TestConnection();

private:
    DocumentSession& session_;
    QAction* action_ = nullptr;
};

}  // namespace rp16
