/*
 * Moves a whole CSV file between disk or standard input and a byte array, and turns a failure into
 * a message. Each read asks for one byte more than the limit, so that the size of what arrived
 * tells an oversized file from one that just fits.
 */
#include "exchange/csv_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace rp16 {

namespace {

constexpr const char* kTooLarge = QT_TRANSLATE_NOOP("exchange",
    "The file %1 is no channel table: it holds more than %2 bytes.");
constexpr const char* kStandardInput = QT_TRANSLATE_NOOP("exchange", "(standard input)");

FileResult ReadStandardInput(qint64 maxBytes, QByteArray& data)
{
    FileResult result;
    result.path = QStringLiteral("-");
    QFile input;
    if (input.open(stdin, QIODevice::ReadOnly)) {
        data = input.read(maxBytes);
        if (input.error() == QFileDevice::NoError)
            return result;
    }
    result.status = FileStatus::CannotRead;
    result.reason = input.errorString();
    return result;
}

}  // namespace

CsvFileResult ReadCsvFile(const QString& path, QByteArray& bytes)
{
    QByteArray data;
    CsvFileResult result;
    result.file = path == QLatin1String("-") ? ReadStandardInput(MaxCsvFileSize + 1, data)
                                             : ReadWholeFile(path, MaxCsvFileSize + 1, data);
    // Exactly 1048576 bytes pass; 1048577 set tooLarge, though the read itself succeeded.
    result.tooLarge = result.file.Ok() && data.size() > MaxCsvFileSize;
    // The caller's bytes stay as they were unless the whole read succeeded.
    if (result.Ok())
        bytes = std::move(data);
    return result;
}

CsvFileResult WriteCsvFile(const QString& path, const QByteArray& bytes)
{
    return CsvFileResult{WriteWholeFile(path, bytes), false};
}

QString CsvFileMessage(const CsvFileResult& result)
{
    const bool standardInput = result.file.path == QLatin1String("-");
    const QString shown = standardInput ? QCoreApplication::translate("exchange", kStandardInput)
                                        : QDir::toNativeSeparators(result.file.path);
    if (result.tooLarge)
        return QCoreApplication::translate("exchange", kTooLarge).arg(shown).arg(MaxCsvFileSize);
    // A copy takes the readable name, since FileMessage builds its text from a FileResult and "-"
    // would tell the user little.
    FileResult named = result.file;
    if (standardInput)
        named.path = shown;
    return FileMessage(named);
}

}  // namespace rp16
