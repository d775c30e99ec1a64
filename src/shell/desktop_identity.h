// How the desktop knows the program: the desktop entry it belongs to, and
// the icon of its windows.
#pragma once

namespace rp16 {

// Names the desktop entry (its file is named after the AppStream id) and
// sets the window icon from the sizes built into the program, so that task
// bars and window managers that read the window's own icon show rp16's. Call
// once the application object exists; a console-only start has no windows
// and takes only the name.
void SetDesktopIdentity();

}  // namespace rp16
