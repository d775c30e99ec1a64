#include "editing/cell_text_table.h"

namespace rp16 {

namespace {

bool IsLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }

// Steps over one line break at i (\r\n counts as one).
qsizetype SkipLineBreak(const QString& text, qsizetype i)
{
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
        return i + 2;
    return i + 1;
}

// A field in quotes from i (at the opening quote): its text, and where the
// reading goes on. Text after the closing quote up to the next separator
// belongs to the field as it stands.
QString ReadQuotedField(const QString& text, qsizetype& i)
{
    QString field;
    ++i;
    while (i < text.size()) {
        if (text[i] == u'"') {
            if (i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        field += text[i++];
    }
    while (i < text.size() && text[i] != u'\t' && !IsLineBreak(text[i]))
        field += text[i++];
    return field;
}

QString ReadPlainField(const QString& text, qsizetype& i)
{
    const qsizetype start = i;
    while (i < text.size() && text[i] != u'\t' && !IsLineBreak(text[i]))
        ++i;
    return text.mid(start, i - start);
}

}  // namespace

QString CellTextTable(const QList<QStringList>& rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList& row : rows)
        lines.append(row.join(u'\t'));
    return lines.join(u'\n');
}

QList<QStringList> ParseCellTextTable(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    qsizetype i = 0;
    while (i < text.size()) {
        row.append(text[i] == u'"' ? ReadQuotedField(text, i) : ReadPlainField(text, i));
        if (i >= text.size())
            break;
        if (text[i] == u'\t') {
            ++i;
            if (i >= text.size())
                row.append(QString());  // a tab at the very end leaves an empty last field
            continue;
        }
        i = SkipLineBreak(text, i);
        rows.append(row);
        row.clear();
    }
    if (!row.isEmpty())
        rows.append(row);
    return rows;
}

}  // namespace rp16
