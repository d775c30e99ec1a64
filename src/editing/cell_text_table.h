// Cells as text on the clipboard: tab-separated lines, the form spreadsheets
// read and write. Parsing takes what spreadsheets put there too: any line
// break, and fields in double quotes (which may hold tabs, line breaks and
// doubled quotes).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace rp16 {

// Lines of fields joined by tabs, the lines by line breaks (none after the
// last, so that a single cell pastes as just its text).
QString CellTextTable(const QList<QStringList>& rows);

// The rows of fields of a text; a line break at the very end ends the last
// row and starts none. The empty text gives no rows.
QList<QStringList> ParseCellTextTable(const QString& text);

}  // namespace rp16
