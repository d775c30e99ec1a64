// Paths as the Win32 file functions take them, and the names that Windows
// takes for a device wherever they stand: shared by the Windows side of the
// file layer.
#pragma once

#include "files/whole_file.h"

#include <QString>

#include <string>

namespace rp16 {

// Backslashes, absolute, and beyond MAX_PATH in the form that lifts the limit.
std::wstring Win32Path(const QString& path);

// Device or Fifo for a name that opens a device or a pipe (NUL, COM1,
// CONOUT$, C:\work\nul, \\.\pipe\x, \\.\COM1), Regular for any other.
FileKind DeviceKindOfName(const QString& path);

}  // namespace rp16
