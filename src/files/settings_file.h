// The settings file (QSettings' INI format) opened only through the
// whole-file layer: QSettings on its own would wait forever on a FIFO and,
// on a full disk, replace the file by an empty one.
#pragma once

#include "files/whole_file.h"

#include <QSettings>
#include <QString>

#include <functional>

namespace rp16 {

// Ok when there is no settings file yet or it is a regular file that can be
// read; otherwise why it cannot be used (a FIFO, a folder, no permission).
// Nothing opens the file unless it is Ok.
FileResult CheckSettingsFile(const QString& path);

// Lets read look at the file's values as they are now, through QSettings on
// a private copy of its bytes. QSettings keeps what it parsed of a path and
// parses it again only when its size or its modification time (to the
// millisecond) differ, so a file that another copy of the program or a
// person replaced by one of the same size within that time, or on a file
// system with coarser times, would read as the old one. Nothing is read,
// and read not called, when the file is missing or cannot be used.
FileResult ReadSettingsFile(const QString& path, const std::function<void(const QSettings&)>& read);

// Reads what change needs from the file's current values, lets it change
// them, and writes the whole file anew (its folder made if need be). The
// file is left as it was when it cannot be read, when nothing changed, or
// when the new file cannot be written whole.
FileResult UpdateSettingsFile(const QString& path, const std::function<void(QSettings&)>& change);

}  // namespace rp16
