#include "widgets/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>

namespace rp16 {

namespace {

QAccessibleInterface* NotificationOf(const QString& className, QObject* object)
{
    if (className == QLatin1String("rp16::Announcement") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

Announcement::Announcement(QWidget& window) : QWidget(&window)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(NotificationOf);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    giveUpWaiting_.setSingleShot(true);
    giveUpWaiting_.setInterval(1000);
    connect(&giveUpWaiting_, &QTimer::timeout, this, &Announcement::SayNow);
    window.installEventFilter(this);
}

void Announcement::Say(const QString& text)
{
    if (text.isEmpty())
        return;
    waiting_ = text;
    if (window()->isActiveWindow())
        SayNow();
    else if (!giveUpWaiting_.isActive())
        giveUpWaiting_.start();
}

bool Announcement::eventFilter(QObject* watched, QEvent* event)
{
    // The focus comes back with the activation; the notice follows it.
    if (watched == window() && event->type() == QEvent::WindowActivate && !waiting_.isEmpty())
        QTimer::singleShot(0, this, &Announcement::SayNow);
    return QWidget::eventFilter(watched, event);
}

void Announcement::SayNow()
{
    giveUpWaiting_.stop();
    if (waiting_.isEmpty())
        return;
    const QString text = waiting_;
    waiting_.clear();
    setAccessibleName(text);
#if QT_CONFIG(accessibility)
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#ifdef Q_OS_WIN
    // Qt's UI Automation bridge passes no ObjectShow on; a value change
    // carrying text is what it raises as a notification event, which
    // Narrator and NVDA read whatever has the focus.
    QAccessibleValueChangeEvent said(this, text);
    QAccessible::updateAccessibility(&said);
#endif
#endif
}

}  // namespace rp16
