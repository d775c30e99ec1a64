// Files that must be new: a backup, a protocol log. The name is claimed
// atomically at the first free place of a series (x, x-2, x-3, …), so that
// two copies of the program never share one, and nothing that stands there
// is replaced or followed, a dangling symbolic link included (it could lead
// the file out of its folder).
#pragma once

#include "files/whole_file.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;

namespace rp16 {

// The path of a series' number-th member: 1 is the plain name, 2, 3, …
// names of their own, all in one folder.
using SeriesName = std::function<QString(int number)>;

// name with "-number" before its extension ("log.txt", 2 → "log-2.txt");
// name itself for number 1.
QString NumberedName(const QString& name, int number);

// The series of path: path itself, then NumberedName of its file name in
// its folder.
SeriesName SeriesOf(const QString& path);

// Writes data as a new file at the first free name of the series: complete
// or not at all (a temporary file that takes the name only once it holds
// everything). On success result.path is the file written; on failure it
// is the series' first name.
FileResult WriteNewFile(const SeriesName& name, const QByteArray& data);

// Creates an empty new file at the first free name of the series and opens
// file on it for writing (file closes it; its fileName() stays empty). On
// success result.path is its path.
FileResult CreateNewFile(const SeriesName& name, QFile& file);

}  // namespace rp16
