// Reading and writing the CSV files of the channel table: whole or not at
// all, with the system's reason when a file fails.
#pragma once

#include <QByteArray>
#include <QString>

namespace rp16 {

// A channel table is a few kilobytes; a file far beyond that is no table.
inline constexpr qint64 MaxCsvFileSize = 1024 * 1024;

enum class CsvFileStatus { Ok, CannotRead, TooLarge, CannotWrite };

struct CsvFileResult {
    CsvFileStatus status = CsvFileStatus::Ok;
    QString path;
    QString reason;  // the system's reason
    bool Ok() const { return status == CsvFileStatus::Ok; }
};

// path "-" reads standard input.
CsvFileResult ReadCsvFile(const QString& path, QByteArray& bytes);
// Writes through a temporary file, so a failed write leaves an existing file whole.
CsvFileResult WriteCsvFile(const QString& path, const QByteArray& bytes);

QString CsvFileMessage(const CsvFileResult& result, int languageIndex);

}  // namespace rp16
