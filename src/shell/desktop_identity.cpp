/*
 * Names the program's desktop entry right away, but leaves the icon until a window has been drawn:
 * an event filter on that window waits for its first paint and then sets the icon for the whole
 * application.
 */
#include "shell/desktop_identity.h"

#include "widgets/resource_icon.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace rp16 {

namespace {

// Sets the windows' icon after the first paint of the window it watches,
// then goes.
class IconAfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            // The filter sees the paint event before the window does, so the icon waits for the
            // next turn of the event loop. With the filter already removed, a second paint cannot
            // queue it twice.
            QTimer::singleShot(0, this, [this] {
                QGuiApplication::setWindowIcon(ProgramIcon());
                deleteLater();
            });
        }
        return false;
    }
};

}  // namespace

void SetDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(RP16_APP_ID));
}

QIcon ProgramIcon()
{
    // Each file is named for its size: rp16-24.png.
    QList<int> sizes;
    for (const QString& name : QDir(QStringLiteral(":/icons")).entryList(QDir::Files)) {
        // "rp16-24.png" gives "24.png" after the last dash and 24 before the dot. A name without a
        // number gives 0 and is passed over.
        const int size = name.section(QLatin1Char('-'), -1).section(QLatin1Char('.'), 0, 0).toInt();
        if (size > 0)
            sizes.append(size);
    }
    std::sort(sizes.begin(), sizes.end());
    return ResourceIcon(QStringLiteral(":/icons/rp16-%1.png"), sizes);
}

void SetWindowIconOnceDrawn(QWidget& window)
{
    window.installEventFilter(new IconAfterFirstPaint(&window));
}

}  // namespace rp16
