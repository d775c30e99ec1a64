// Comma-separated values as people's files hold them: RFC 4180 when written;
// when read, a comma, semicolon or tab as separator (whichever the header
// row uses), quoted fields, a UTF-8 byte order mark, CRLF, LF or CR line
// ends, and blank lines. Plain functions, no knowledge of channels.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace rp16 {

struct CsvRecord {
    int line = 0;  // the line the record starts on, counted from 1
    QStringList fields;
};

// How the bytes are read as text. Spreadsheet programs save CSV in UTF-8 or
// in the system's own code page; of those only the Chinese one, GB18030 (a
// superset of GBK), can hold the program's texts.
enum class CsvEncoding { Utf8, Gb18030 };

enum class CsvReadStatus {
    Ok,
    UnclosedQuote,  // at errorLine, field errorColumn: the file ends inside a quoted field
};

struct CsvDocument {
    CsvReadStatus status = CsvReadStatus::Ok;
    int errorLine = 0;
    int errorColumn = 0;
    QChar separator = u',';
    CsvEncoding encoding = CsvEncoding::Utf8;
    bool undecodable = false;  // some bytes were no text of the encoding; they read as U+FFFD
    // Every record but blank ones (no text in any field), in file order;
    // the first is the header.
    QList<CsvRecord> records;
};

// The separator a header line uses: the one of comma, semicolon and tab that
// occurs most often outside quotes; comma when it holds none.
QChar FindCsvSeparator(const QString& headerLine);

// A UTF-8 byte order mark is skipped in either encoding.
CsvDocument ReadCsv(const QByteArray& bytes, CsvEncoding encoding = CsvEncoding::Utf8);

// One record, fields quoted where they hold the separator, a quote or a line
// end, ended by CRLF.
QByteArray CsvLine(const QStringList& fields, QChar separator = u',');

}  // namespace rp16
