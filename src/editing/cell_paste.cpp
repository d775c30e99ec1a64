#include "editing/cell_paste.h"

namespace rp16 {

QString PastedCellText(const QString& field, int column)
{
    QString text = field.trimmed();
    if (ColumnKindOf(column) == ColumnKind::Frequency && text.count(u',') == 1 && !text.contains(u'.'))
        text.replace(u',', u'.');
    return text;
}

PasteResult PasteCells(ChannelWorkingCopy& copy, int channel, int column, const QList<QStringList>& rows)
{
    PasteResult result;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const int targetChannel = channel + int(r);
            const int targetColumn = column + int(c);
            if (targetChannel > ChannelCount || targetColumn > ChannelTextCount) {
                ++result.dropped;
                continue;
            }
            const QString text = PastedCellText(rows[r][c], targetColumn);
            if (text.isEmpty() && ColumnKindOf(targetColumn) != ColumnKind::Frequency)
                continue;
            // An empty field for a cell of an empty channel (an empty
            // channel copied from the grid) leaves it as it is, as asked:
            // nothing is refused.
            if (text.isEmpty() && targetColumn != FirstFrequencyColumn && copy.IsEmpty(targetChannel))
                continue;
            const CommitReport report = copy.Commit(targetChannel, targetColumn, text);
            result.changed = result.changed || report.changed;
            if (report.Taken()) {
                ++result.taken;
                continue;
            }
            if (result.refused++ == 0) {
                result.firstRefusal = report.refusal;
                result.refusedChannel = targetChannel;
                result.refusedColumn = targetColumn;
                result.refusedText = text;
            }
        }
    }
    return result;
}

}  // namespace rp16
