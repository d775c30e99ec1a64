#include "exchange/csv_file.h"

#include "texts/program_texts.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace rp16 {

namespace {

constexpr Texts3 kCannotRead{
    "The file %1 cannot be read: %2",
    "Die Datei %1 kann nicht gelesen werden: %2",
    "无法读取文件 %1：%2",
};
constexpr Texts3 kTooLarge{
    "The file %1 is no channel table: it holds more than %2 bytes.",
    "Die Datei %1 ist keine Kanaltabelle: sie enthält mehr als %2 Bytes.",
    "文件 %1 不是信道表：它超过 %2 字节。",
};
constexpr Texts3 kCannotWrite{
    "The file %1 cannot be written: %2",
    "Die Datei %1 kann nicht geschrieben werden: %2",
    "无法写入文件 %1：%2",
};
constexpr Texts3 kStandardInput{"standard input", "Standardeingabe", "标准输入"};

CsvFileResult Failed(CsvFileStatus status, const QString& path, const QString& reason)
{
    return CsvFileResult{status, path, reason};
}

}  // namespace

CsvFileResult ReadCsvFile(const QString& path, QByteArray& bytes)
{
    const bool standardInput = path == QLatin1String("-");
    QFile file(standardInput ? QString() : path);
    const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    if (!opened)
        return Failed(CsvFileStatus::CannotRead, path, file.errorString());
    QByteArray data = file.read(MaxCsvFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return Failed(CsvFileStatus::CannotRead, path, file.errorString());
    if (data.size() > MaxCsvFileSize)
        return Failed(CsvFileStatus::TooLarge, path, QString());
    bytes = std::move(data);
    return CsvFileResult{CsvFileStatus::Ok, path, QString()};
}

CsvFileResult WriteCsvFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failed(CsvFileStatus::CannotWrite, path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Failed(CsvFileStatus::CannotWrite, path, reason);
    }
    if (!file.commit())
        return Failed(CsvFileStatus::CannotWrite, path, file.errorString());
    return CsvFileResult{CsvFileStatus::Ok, path, QString()};
}

QString CsvFileMessage(const CsvFileResult& result, int languageIndex)
{
    const QString shown = result.path == QLatin1String("-") ? TextFor(kStandardInput, languageIndex)
                                                             : QDir::toNativeSeparators(result.path);
    switch (result.status) {
    case CsvFileStatus::Ok: return QString();
    case CsvFileStatus::CannotRead: return TextFor(kCannotRead, languageIndex).arg(shown, result.reason);
    case CsvFileStatus::TooLarge:
        return TextFor(kTooLarge, languageIndex).arg(shown).arg(MaxCsvFileSize);
    case CsvFileStatus::CannotWrite: return TextFor(kCannotWrite, languageIndex).arg(shown, result.reason);
    }
    return QString();
}

}  // namespace rp16
