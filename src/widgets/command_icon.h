// The icons of the program's commands: on the toolbar the desktop theme's
// where the theme has one, else one built into the program; in the menus
// the theme's, or none.
#pragma once

#include <QIcon>
#include <QString>

namespace rp16 {

// name: the icon's name in the freedesktop naming ("document-save"), which
// is also the name of the built-in one. The theme is asked once, and only
// when the desktop has chosen a theme: the fallback theme (hicolor) holds
// applications' own icons, and searching it for a command's costs the start
// milliseconds an icon.
QIcon CommandIcon(const QString& name);

// The built-in icon alone. A size is read from the program's resources
// the first time it is drawn.
QIcon BuiltInCommandIcon(const QString& name);

// A menu entry's icon: the desktop theme's, or none, asked of the theme as
// CommandIcon asks.
QIcon MenuIcon(const QString& name);

}  // namespace rp16
