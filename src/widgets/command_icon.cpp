/*
 * Picks between theme and built-in icons by one test of the theme's name, so toolbar and menus
 * switch together.
 */
#include "widgets/command_icon.h"

#include "widgets/resource_icon.h"

namespace rp16 {

namespace {

bool DesktopHasIconTheme()
{
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

}  // namespace

// The %1 stays for ResourceIcon to fill: document-save at 24 reads
// :/command-icons/document-save-24.png.
QIcon BuiltInCommandIcon(const QString& name)
{
    // The sizes src/widgets/CMakeLists.txt draws.
    return ResourceIcon(QStringLiteral(":/command-icons/") + name + QStringLiteral("-%1.png"), {16, 24, 32, 48});
}

QIcon CommandIcon(const QString& name)
{
    const QIcon builtIn = BuiltInCommandIcon(name);
    return DesktopHasIconTheme() ? QIcon::fromTheme(name, builtIn) : builtIn;
}

QIcon MenuIcon(const QString& name)
{
    // The null icon leaves the menu entry with text alone.
    return DesktopHasIconTheme() ? QIcon::fromTheme(name) : QIcon();
}

}  // namespace rp16
