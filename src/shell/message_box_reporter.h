// Message boxes captioned with the program's title. Every message also goes
// to stderr, so a failed start leaves a trace in a terminal or a log; where no
// screen exists (the offscreen platform) no box waits for an answer.
#pragma once

#include "program/reporter.h"

#include <QPointer>
#include <QWidget>

namespace rp16 {

class MessageBoxReporter : public Reporter {
public:
    explicit MessageBoxReporter(QWidget* parent = nullptr);
    MessageBoxReporter(QWidget* parent, bool interactive);

    void SetParent(QWidget* parent) { parent_ = parent; }
    void ShowMessage(const QString& text) override;
    void Show(const Message& message) override;
    int Choose(const Message& message, const QList<MessageChoice>& choices) override;
    // Without a screen nothing can be asked; not going ahead is safe.
    bool Confirm(const Message& message, const MessageChoice& proceed) override;
    // Without a screen nothing can be asked; keeping the changes is safe.
    SaveChoice AskToSave(const QString& documentName) override;
    // Without a screen nothing can be asked; writing nothing is safe.
    ReplaceChoice AskToReplace(const QString& path, ReplaceReason reason) override;
    // Without a screen nothing can be asked; the changes wait for a start
    // that can.
    RestoreChoice AskToRestore(const QString& question) override;

    // False on a platform without a screen.
    static bool ScreenAvailable();

private:
    QWidget* BoxParent() const;

    QPointer<QWidget> parent_;
    bool interactive_;
};

}  // namespace rp16
