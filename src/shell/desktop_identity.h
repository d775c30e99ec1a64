// How the desktop knows the program: the desktop entry it belongs to, and
// the icon of its windows.
#pragma once

#include <QIcon>

class QWidget;

namespace rp16 {

// Names the desktop entry (its file is named after the AppStream id). Call
// once the application object exists.
void SetDesktopIdentity();

// The program's icon in every size built into it (one PNG each, the small
// ones drawn for their pixel grid), so that no window manager scales a large
// one down.
QIcon ProgramIcon();

// Makes ProgramIcon the windows' icon, for task bars and window managers
// that read a window's own icon, once window has been drawn the first time:
// handing it over reads and converts every size, which would hold the first
// picture back.
void SetWindowIconOnceDrawn(QWidget& window);

}  // namespace rp16
