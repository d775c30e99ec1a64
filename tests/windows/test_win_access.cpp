// What a screen reader on Windows is given, on Qt's own Windows platform
// (not the offscreen one): a passing notice goes out as the event that Qt's
// UI Automation bridge raises as a notification. Wine has no reader to
// listen, so the test listens where the bridge would, with a reader present.
#include "widgets/announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <windows.h>

using namespace rp16;

namespace {

struct HeardEvent {
    QAccessible::Event type;
    QPointer<QObject> object;
    QString value;
};

QList<HeardEvent> heard;

void Listen(QAccessibleEvent* event)
{
    QString value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    heard.append({event->type(), event->object(), value});
}

// The notices the reader is given as a notification: value changes of the
// announcement carrying text.
QStringList Notifications(const QObject* announcement)
{
    QStringList texts;
    for (const HeardEvent& event : heard)
        if (event.type == QAccessible::ValueChanged && event.object == announcement && !event.value.isEmpty())
            texts.append(event.value);
    return texts;
}

}  // namespace

class TestWinAccess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        QAccessible::installUpdateHandler(Listen);
    }

    void noticesAreRaisedAsNotifications_data()
    {
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("one notice") << QStringList{QStringLiteral("Read the radio on COM5")};
        QTest::newRow("German and Chinese, one after the other")
            << QStringList{QStringLiteral("Funkgerät an COM5 gelesen"), QStringLiteral("已读取 COM5 上的电台")};
    }
    void noticesAreRaisedAsNotifications()
    {
        QFETCH(QStringList, notices);
        QWidget window;
        window.resize(300, 200);
        auto* announcement = new Announcement(window);
        window.show();
        window.activateWindow();
        // Without a window manager the window may stay inactive; a notice
        // is then said after its wait, so each is awaited before the next.
        (void)QTest::qWaitForWindowActive(&window);
        // What Narrator or NVDA does first: ask the window for its UI
        // Automation root (UiaRootObjectId), which turns Qt's bridge on.
        constexpr LPARAM uiaRootObjectId = -25;
        SendMessageW(reinterpret_cast<HWND>(window.winId()), WM_GETOBJECT, 0, uiaRootObjectId);
        QVERIFY(QAccessible::isActive());
        heard.clear();
        for (qsizetype i = 0; i < notices.size(); ++i) {
            announcement->Say(notices[i]);
            QTRY_COMPARE(Notifications(announcement).size(), i + 1);
        }
        QCOMPARE(Notifications(announcement), notices);
        // A reader that asks for the element after the event hears the same.
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(announcement);
        QVERIFY(element);
        QCOMPARE(element->text(QAccessible::Name), notices.last());
    }
};

int main(int argc, char** argv)
{
    // The tests' environment asks for the offscreen platform; this one is
    // about Windows' own.
    qputenv("QT_QPA_PLATFORM", "windows");
    QApplication app(argc, argv);
    TestWinAccess test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_win_access.moc"
