// The main window's placement on the screen, taken from the window and
// given back to it: the widget side of window_placement.h.
#pragma once

#include "program/window_placement.h"

class QMainWindow;
class QToolBar;

namespace rp16 {

// Places window and its toolbar as placement says; before the window is
// shown. A position that would be out of sight on today's screens is left
// to the window system, as at a first start.
void ApplyPlacement(QMainWindow& window, QToolBar& toolBar, const WindowPlacement& placement);

// Where window and toolBar are now. The size only when it differs from
// startSize (the person changed it); no position while maximized, where the
// window system decides it.
WindowPlacement CurrentPlacement(const QMainWindow& window, const QToolBar& toolBar,
                                 const QSize& startSize);

}  // namespace rp16
