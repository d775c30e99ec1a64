/*
 * Turns CSV bytes into records of text fields, and fields back into CSV lines. ReadCsv decodes all
 * the bytes, picks the separator from the first line that is not blank, and lets CsvParser walk
 * the text once; the parser's methods share a position and a line number that only move forward.
 * Bytes that do not decode are flagged in the document and parsing goes on, while an unclosed
 * quote ends it, with the earlier records kept. CsvLine goes the other way and quotes only the
 * fields that need it.
 */
#include "exchange/csv_codec.h"

#include "exchange/gb18030_text.h"

#include <QStringDecoder>

#include <array>

namespace rp16 {

namespace {

constexpr std::array<char16_t, 3> kSeparators{u',', u';', u'\t'};
constexpr char16_t kQuote = u'"';

bool IsLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

bool IsBlank(const QStringList& fields)
{
    for (const QString& field : fields)
        if (!field.trimmed().isEmpty())
            return false;
    return true;
}

QString Decode(const QByteArray& bytes, CsvEncoding encoding, bool& hadErrors)
{
    QByteArrayView data(bytes);
    // A byte order mark is dropped before either decoding, so that it cannot become part of the
    // first caption.
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    if (encoding == CsvEncoding::Gb18030) {
        std::optional<QString> text = DecodeGb18030(data, hadErrors);
        if (!text)  // a system without that code page
            hadErrors = true;
        return text.value_or(QString());
    }
    // Stateless makes a sequence cut off at the end of the data an error, where a decoder with
    // state would wait for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(data);
    hadErrors = decoder.hasError();
    return text;
}

QString FirstNonBlankLine(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !IsLineEnd(text[end]))
            ++end;
        const QString line = text.mid(start, end - start);
        if (!line.trimmed().isEmpty())
            return line;
        // Between the two characters of a CR LF this finds an empty line, which is skipped as
        // blank.
        start = end + 1;
    }
    return QString();
}

// Reads the records of text one character at a time, counting lines.
class CsvParser {
public:
    CsvParser(const QString& text, QChar separator) : text_(text), separator_(separator) {}

    void Run(CsvDocument& document)
    {
        while (pos_ < text_.size()) {
            CsvRecord record;
            // Taken before reading, because quoted line breaks can carry line_ further within the
            // record.
            record.line = line_;
            if (!ReadRecord(record.fields)) {
                document.status = CsvReadStatus::UnclosedQuote;
                document.errorLine = record.line;
                // The unclosed field was not appended, so the number of fields before it plus one
                // is its own number.
                document.errorColumn = int(record.fields.size()) + 1;
                return;
            }
            // Blank records are dropped, but their lines have been counted, so later line numbers
            // still match the file.
            if (!IsBlank(record.fields))
                document.records.append(record);
        }
    }

private:
    // One record up to and including its line end; false when the text ends
    // inside a quoted field.
    bool ReadRecord(QStringList& fields)
    {
        QString field;
        while (true) {
            SkipSpacesBeforeQuote();
            if (pos_ < text_.size() && text_[pos_] == kQuote) {
                ++pos_;
                if (!ReadQuoted(field))
                    return false;
            }
            // Unquoted text, or text after a closing quote: taken as it stands.
            while (pos_ < text_.size() && text_[pos_] != separator_ && !IsLineEnd(text_[pos_]))
                field += text_[pos_++];
            // Empty fields are kept too: "a,,b" gives three fields, and "a," gives two, the second
            // one empty.
            fields.append(field);
            field.clear();
            if (pos_ >= text_.size())
                return true;
            if (text_[pos_] == separator_) {
                ++pos_;
                continue;
            }
            TakeLineEnd();
            return true;
        }
    }

    // A quote that follows blanks opens a quoted field; other blanks belong
    // to the field.
    void SkipSpacesBeforeQuote()
    {
        // Looks ahead without moving pos_, so the spaces are lost only if a quote follows. Tabs
        // are not skipped, as a tab may be the separator.
        qsizetype p = pos_;
        while (p < text_.size() && text_[p] == u' ')
            ++p;
        if (p < text_.size() && text_[p] == kQuote)
            pos_ = p;
    }

    // Starts just behind the opening quote and stops just behind the closing one. Separators and
    // line breaks in between belong to the field.
    bool ReadQuoted(QString& field)
    {
        while (pos_ < text_.size()) {
            const QChar c = text_[pos_++];
            if (c == kQuote) {
                // A doubled quote stands for one quote character: "a""b" in the file reads as a"b.
                if (pos_ < text_.size() && text_[pos_] == kQuote) {
                    field += c;
                    ++pos_;
                    continue;
                }
                return true;
            }
            // CR LF counts as one line, at its LF; a CR counts only when no LF follows.
            if (c == u'\n' || (c == u'\r' && (pos_ >= text_.size() || text_[pos_] != u'\n')))
                ++line_;
            field += c;
        }
        return false;
    }

    // Expects pos_ to be on a line end, and takes CR LF as one.
    void TakeLineEnd()
    {
        if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n')
            ++pos_;
        ++pos_;
        ++line_;
    }

    // Held by reference, so the text must outlive the parser.
    const QString& text_;
    const QChar separator_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

QString QuotedIfNeeded(const QString& field, QChar separator)
{
    const bool needsQuotes = field.contains(separator) || field.contains(kQuote) || field.contains(u'\n')
                             || field.contains(u'\r');
    if (!needsQuotes)
        return field;
    QString quoted = field;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QString(kQuote) + quoted + QString(kQuote);
}

}  // namespace

QChar FindCsvSeparator(const QString& headerLine)
{
    std::array<int, kSeparators.size()> counts{};
    bool quoted = false;
    // Separators inside quotes are not counted. A doubled quote flips the state twice and so
    // leaves it unchanged.
    for (QChar c : headerLine) {
        if (c == kQuote)
            quoted = !quoted;
        for (std::size_t i = 0; i < kSeparators.size(); ++i)
            if (!quoted && c == kSeparators[i])
                ++counts[i];
    }
    // Only a higher count displaces an earlier separator, so ties, and a line without any, go to
    // the comma. "a;b;c,d" has one comma and two semicolons, and the semicolon wins.
    std::size_t best = 0;
    for (std::size_t i = 1; i < kSeparators.size(); ++i)
        if (counts[i] > counts[best])
            best = i;
    return QChar(kSeparators[best]);
}

CsvDocument ReadCsv(const QByteArray& bytes, CsvEncoding encoding)
{
    CsvDocument document;
    document.encoding = encoding;
    const QString text = Decode(bytes, encoding, document.undecodable);
    document.separator = FindCsvSeparator(FirstNonBlankLine(text));
    CsvParser(text, document.separator).Run(document);
    return document;
}

QByteArray CsvLine(const QStringList& fields, QChar separator)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted.append(QuotedIfNeeded(field, separator));
    return quoted.join(separator).toUtf8() + "\r\n";
}

}  // namespace rp16
