// The desktop program as a person starts it, for tests that drive it with
// real keys and clicks: its own settings file (language, port), its
// messages in real boxes, and a way to act on each modal window as it
// comes up.
#pragma once

#include "shell_test_support.h"

#include "shell/application.h"
#include "shell/main_frame.h"
#include "shell/message_box_reporter.h"
#include "texts/languages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace rp16::test {

inline void AddLanguageRows()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("German") << 1;
    QTest::newRow("Chinese") << 2;
}

// Acts once on each modal window as it comes up, from inside the modal loop
// that shows it.
class ModalHandler : public QObject {
public:
    explicit ModalHandler(std::function<void(QWidget*)> handle) : handle_(std::move(handle))
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || seen_.contains(modal))
                return;
            seen_.append(modal);
            // Not from inside the timer's own call: a window this opens
            // runs a loop of its own, in which the timer must go on.
            QTimer::singleShot(0, this, [this, shown = QPointer<QWidget>(modal)] {
                if (shown)
                    handle_(shown);
            });
        });
        timer_.start();
    }

private:
    std::function<void(QWidget*)> handle_;
    QList<QPointer<QWidget>> seen_;
    QTimer timer_;
};

// The Alt+letter of a button's text ("&Discard": D; "放弃(&D)": D).
inline QKeySequence Mnemonic(const QAbstractButton* button)
{
    return QKeySequence::mnemonic(button->text());
}

// Each button of the box has a key of its own.
inline QString MnemonicFault(const QMessageBox* box)
{
    QList<QKeySequence> keys;
    for (QAbstractButton* button : box->buttons()) {
        const QKeySequence key = Mnemonic(button);
        if (key.isEmpty())
            return QStringLiteral("no key: ") + button->text();
        if (keys.contains(key))
            return QStringLiteral("a key twice: ") + button->text();
        keys.append(key);
    }
    return QString();
}

// Presses the button's Alt+letter on the box, as a person does.
inline void PressMnemonic(QMessageBox* box, const QAbstractButton* button)
{
    // Keys go to the active window, as the person's keyboard does. A
    // desktop's window manager activates a box that comes up; the offscreen
    // platform does not always, nor does it wait for activation (waiting
    // only waits for the box to be shown), so the test hands it the focus.
    box->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    if (!box->isActiveWindow())
        QApplication::setActiveWindow(box);
    QVERIFY(box->isActiveWindow());
    const QKeyCombination key = Mnemonic(button)[0];
    QTest::keyClick(box, key.key(), key.keyboardModifiers());
}

inline QPushButton* ButtonNamed(QWidget* box, const char* name)
{
    return box->findChild<QPushButton*>(QLatin1String(name));
}

// The program on a settings file of its own, its messages in real boxes.
struct Program {
    explicit Program(int language, const QString& port)
    {
        settings = dir.filePath(QStringLiteral("rp16.ini"));
        WriteBytes(settings, "[Language]\nLanguage=" + Languages()[language].code.toLatin1() + "\n[Port]\nPort="
                                 + port.toUtf8() + "\n");
        ok = app.Start({QStringLiteral("rp16"), QStringLiteral("--settings"), settings})
             && QTest::qWaitForWindowExposed(app.Frame());
    }
    MainFrame& Frame() { return *app.Frame(); }

    QTemporaryDir dir;
    QString settings;
    MessageBoxReporter reporter{nullptr, true};
    Application app{reporter};
    bool ok = false;
};

}  // namespace rp16::test
