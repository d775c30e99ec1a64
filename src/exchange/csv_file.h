// Reading and writing the CSV files of the channel table, like every file of
// the program: whole or not at all, regular files only, with the system's
// reason when a file fails. "-" stands for standard input.
#pragma once

#include "files/whole_file.h"

#include <QByteArray>
#include <QString>

namespace rp16 {

// A channel table is a few kilobytes; a file far beyond that is no table.
inline constexpr qint64 MaxCsvFileSize = 1024 * 1024;

struct CsvFileResult {
    FileResult file;
    bool tooLarge = false;
    bool Ok() const { return file.Ok() && !tooLarge; }
};

// path "-" reads standard input.
CsvFileResult ReadCsvFile(const QString& path, QByteArray& bytes);
CsvFileResult WriteCsvFile(const QString& path, const QByteArray& bytes);

// The message for a failure, in the translations in force; empty for Ok.
QString CsvFileMessage(const CsvFileResult& result);

}  // namespace rp16
