// The main window's status bar, made for a narrow window in a language with
// long words: while a passing message shows, the panes on the right step
// aside so that the message has the bar's width (all but those kept in
// sight), and a message longer than that is shortened in its middle ("…")
// instead of being cut off.
#pragma once

#include <QPointer>
#include <QStatusBar>

namespace rp16 {

class FittedStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit FittedStatusBar(QWidget* parent = nullptr);

    // A pane that stays beside every message.
    void KeepInSight(QWidget* pane);

    // Where the passing message is drawn, and the text drawn there.
    QRect MessageArea() const;
    QString FittedMessage() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void StepAside(const QString& message);

    QList<QPointer<QWidget>> asideWidgets_;  // panes hidden for the message
    QList<QPointer<QWidget>> keptWidgets_;
};

}  // namespace rp16
