// Passing notices said to a screen reader: the status line is not read out
// by itself, so each notice is also given to an object of the notification
// role that "appears" with it, which screen readers announce (on Windows,
// as UI Automation's notification event). It takes no room on the screen. While its window is not the active one (a transfer's
// dialog closing), the notice waits until the window is active again and
// the focus has settled there, so that the reader's account of the focus
// does not cut it off; but no longer than a second, since without a window
// manager nothing may activate it. A newer notice replaces one waiting.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

namespace rp16 {

class Announcement : public QWidget {
    Q_OBJECT

public:
    // window: the window whose notices these are.
    explicit Announcement(QWidget& window);

    // Says text (nothing for the empty text).
    void Say(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SayNow();

    QString waiting_;
    QTimer giveUpWaiting_;
};

}  // namespace rp16
