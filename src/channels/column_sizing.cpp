/*
 * Measures the texts a grid can show and sets its column widths, row heights and minimum size from
 * them in one pass. Each column starts at the width of its caption and grows to the widest content
 * of its kind: a sample number for frequencies, a styled drop-down list for tones and options. The
 * widths are summed as they are set, and the minimum width comes from that sum. Nothing is kept
 * between calls, so another font or language needs a new call.
 */
#include "channels/column_sizing.h"

#include "channels/channel_codec.h"
#include "channels/channel_columns.h"
#include "channels/channel_grid.h"
#include "channels/channel_texts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace rp16 {

namespace {

// An empty list gives 0, which leaves the caption to decide the column's width.
int WidestText(const QFontMetrics& metrics, const QStringList& texts)
{
    int widest = 0;
    for (const QString& text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    return widest;
}

// The width of a drop-down list showing the widest of texts.
int ListWidth(const QComboBox& list, const QFontMetrics& metrics, const QStringList& texts)
{
    // The style adds its own frame and arrow around the text size, so the result follows the look
    // of listEditor.
    QStyleOptionComboBox option;
    option.initFrom(&list);
    const QSize text(WidestText(metrics, texts), metrics.height());
    return list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &list).width();
}

}  // namespace

void FitGridToTexts(ChannelGrid& grid, const QComboBox& listEditor, const QStringList& toneTable,
                    int languageIndex)
{
    const QFontMetrics cellMetrics = grid.fontMetrics();
    const QFontMetrics captionMetrics = grid.horizontalHeader()->fontMetrics();
    // Both sides together: a focus margin of 3 pixels gives 2 * 3 + 10 = 16.
    const int padding = 2 * grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 10;
    const int rowHeight = qMax(cellMetrics.height(), captionMetrics.height()) + 6;

    grid.verticalHeader()->setFixedWidth(qMax(captionMetrics.horizontalAdvance(ColumnCaption(0, languageIndex)),
                                              cellMetrics.horizontalAdvance(QStringLiteral("16")))
                                         + padding);
    // The frame and the cells' columns: the minimum size leaves the numbers out.
    int tableWidth = 2 * grid.frameWidth();
    for (int column = 1; column <= ChannelTextCount; ++column) {
        int width = captionMetrics.horizontalAdvance(ColumnCaption(column, languageIndex)) + padding;
        switch (ColumnKindOf(column)) {
        case ColumnKind::Frequency:
            width = qMax(width, cellMetrics.horizontalAdvance(QStringLiteral("888.88888")) + padding);
            break;
        case ColumnKind::Tone:
            // No padding here: the size from the style already includes the list's own margins.
            width = qMax(width, ListWidth(listEditor, cellMetrics, toneTable));
            break;
        case ColumnKind::Option:
            width = qMax(width, ListWidth(listEditor, cellMetrics, OptionEditorEntries(column, languageIndex)));
            break;
        case ColumnKind::Channel:
            break;
        }
        // The grid counts its columns from 0, the captions and kinds from 1, because column 0 is
        // the vertical header.
        grid.setColumnWidth(column - 1, width);
        tableWidth += width;
    }
    grid.horizontalHeader()->setFixedHeight(rowHeight);
    for (int row = 0; row < ChannelCount; ++row)
        grid.setRowHeight(row, rowHeight);
    grid.setMinimumWidth(qMin(tableWidth, 560));
    // The extra row stands for the caption line: rows of 20 pixels give 17 * 20 = 340 plus the
    // frame, while rows of 24 give 408 and are held at 400.
    grid.setMinimumHeight(qMin(rowHeight * (ChannelCount + 1) + 2 * grid.frameWidth(), 400));
}

}  // namespace rp16
