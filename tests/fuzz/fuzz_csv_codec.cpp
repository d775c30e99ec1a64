// The CSV codec both ways: any bytes read without harm, records numbered by
// the lines they start on; any fields written as CSV lines read back as the
// same fields (blank records dropped), whatever they hold: separators,
// quotes, line ends, blanks, any Unicode text.
#include "fuzz_target.h"

#include "channels/channel_texts.h"
#include "exchange/csv_codec.h"

using namespace rp16;

namespace {

QString Shown(const QList<CsvRecord>& records)
{
    QStringList lines;
    for (const CsvRecord& r : records)
        lines << QString::number(r.line) + QStringLiteral(": ") + r.fields.join(QStringLiteral(" | "));
    return lines.join(u'\n').left(2000);
}

void ReadAnyBytes(const QByteArray& bytes)
{
    const CsvDocument document = ReadCsv(bytes);
    FUZZ_REQUIRE(document.separator == u',' || document.separator == u';' || document.separator == u'\t',
                 QString(document.separator));
    if (document.status == CsvReadStatus::UnclosedQuote)
        FUZZ_REQUIRE(document.errorLine >= 1 && document.errorColumn >= 1, QString::number(document.errorLine));
    int previous = 0;
    for (const CsvRecord& record : document.records) {
        FUZZ_REQUIRE(record.line > previous, Shown(document.records));
        previous = record.line;
        bool blank = true;
        for (const QString& field : record.fields)
            blank = blank && field.trimmed().isEmpty();
        FUZZ_REQUIRE(!blank, Shown(document.records));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReadAnyBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    // Records of fields taken from the input: a field ends at '\x1f', a
    // record at '\x1e', so that fields may hold every other character.
    fuzz::FuzzInput input(data, size);
    const bool withMark = input.Byte() & 1;
    const QChar separator = QStringList{QStringLiteral(","), QStringLiteral(";"), QStringLiteral("\t")}[input.Below(3)][0];
    // The header decides the separator, so it is the table's own.
    QList<QStringList> written{GridCaptions(0).mid(0)};
    const QStringList parts = QString::fromUtf8(input.Rest()).split(QChar(0x1e));
    for (const QString& part : parts)
        written << part.split(QChar(0x1f));
    QByteArray csv = withMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    QList<QStringList> expected;
    for (const QStringList& fields : written) {
        csv += CsvLine(fields, separator);
        bool blank = true;
        for (const QString& field : fields)
            blank = blank && field.trimmed().isEmpty();
        if (!blank)
            expected << fields;
    }
    const CsvDocument document = ReadCsv(csv);
    FUZZ_REQUIRE(document.status == CsvReadStatus::Ok && !document.undecodable, QString::fromUtf8(csv.left(2000)));
    FUZZ_REQUIRE(document.separator == separator, QString::fromUtf8(csv.left(2000)));
    QList<QStringList> read;
    for (const CsvRecord& record : document.records)
        read << record.fields;
    FUZZ_REQUIRE(read == expected, QString::fromUtf8(csv.left(1000)) + QStringLiteral("\nread as\n") + Shown(document.records));
    return 0;
}
