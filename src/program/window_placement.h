// Where the main window stood when it last closed, as the settings file
// keeps it ([Window]: X, Y, Width, Height, Maximized, ToolBar,
// ToolBarVisible), and the check that a kept position is still on a screen.
#pragma once

#include "program/profile_store.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace rp16 {

enum class ToolBarPlace { Top, Bottom, Left, Right };

struct WindowPlacement {
    std::optional<QPoint> position;  // of the frame's top-left corner
    std::optional<QSize> size;       // kept only once the person changed it
    bool maximized = false;
    ToolBarPlace toolBar = ToolBarPlace::Top;
    bool toolBarVisible = true;
};

// The placement kept in the settings file; whatever is missing or not a
// sensible value (not a number, a size below 100 or above 20000 pixels, an
// unknown edge) stays at the first-start default.
WindowPlacement ReadWindowPlacement(const ProfileStore& profile);
// Writes what placement holds; a missing position or size leaves the kept
// one as it is. False when the file could not be written.
bool WriteWindowPlacement(const ProfileStore& profile, const WindowPlacement& placement);

// position, when a window of that size placed there shows at least a strip
// of its top edge (where it is grabbed) on one of the screens; nothing when
// it would open out of sight (a screen unplugged since, a smaller desktop).
std::optional<QPoint> OnScreenPosition(const QPoint& position, const QSize& size,
                                       const QList<QRect>& screens);

}  // namespace rp16
