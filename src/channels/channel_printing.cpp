/*
 * Lays out and paints one page of text in device pixels. PaintChannelPage takes the resolution
 * from the painter's device, builds the font from it, measures the texts with that font and places
 * title and cells by those measures, so the layout keeps its proportions on a printer, a preview
 * or a PDF.
 */
#include "channels/channel_printing.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace rp16 {

// Adding 36, half of 72, before the division does the rounding: at 96 pixels per inch 1344 + 36 =
// 1380, which gives 19.
int PrintFontPixelSize(int dpiY)
{
    // 14 × dpiY / 72 to the nearest whole number, halves up, in integers.
    return (14 * dpiY + 36) / 72;
}

QStringList PrintFontFamilies(QLocale::Script script)
{
    // Order matters: the Latin fixed-pitch faces stay ahead of the Chinese ones, so digits and
    // Latin letters keep their even width.
    QStringList families{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                         QStringLiteral("Consolas"), QStringLiteral("Courier New")};
    if (script == QLocale::SimplifiedHanScript)
        families += {QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                     QStringLiteral("Source Han Sans SC"), QStringLiteral("WenQuanYi Zen Hei Mono"),
                     QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")};
    families.append(QStringLiteral("Monospace"));
    return families;
}

QFont PrintFont(int dpiY, QLocale::Script script)
{
    // A new QFont starts as the application's font, so weight, slant and lines are set explicitly
    // to keep its style out of the printout.
    QFont font;
    font.setFamilies(PrintFontFamilies(script));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setPixelSize(PrintFontPixelSize(dpiY));
    return font;
}

void PrepareChannelPage(QPagedPaintDevice& device)
{
    device.setPageOrientation(QPageLayout::Landscape);
}

std::array<int, 8> PrintColumnLefts(const QList<QStringList>& rows, const QFontMetrics& metrics)
{
    const int charWidth = metrics.averageCharWidth();
    std::array<int, 8> lefts{};
    for (std::size_t c = 0; c < lefts.size(); ++c) {
        lefts[c] = PrintColumnPositions[c] * charWidth;
        if (c == 0)
            continue;
        int widest = 0;
        for (const QStringList& cells : rows)
            if (qsizetype(c - 1) < cells.size())
                widest = std::max(widest, metrics.horizontalAdvance(cells[qsizetype(c - 1)]));
        // Uses the left neighbour's final place, so a shift carries on only as far as needed. With
        // 10-pixel characters and a widest text of 70 in column 0, column 1 moves from 80 to 20 +
        // 70 + 10 = 100, while column 2 stays at 200 unless column 1 holds a text wider than 90.
        lefts[c] = std::max(lefts[c], lefts[c - 1] + widest + charWidth);
    }
    return lefts;
}

namespace {

QString TitleText(const ChannelPageTitle& title, const QStringList& rest)
{
    const QString name = title.unsaved ? u'*' + title.documentName : title.documentName;
    return (QStringList{name, title.date.toString(Qt::ISODate)} + rest).join(QStringLiteral("  \u00B7  "));
}

}  // namespace

QString ChannelPageTitleText(const ChannelPageTitle& title)
{
    return TitleText(title, {title.channelPlanLabel + u' ' + title.channelPlan, title.bandLabel + u' ' + title.band});
}

QString FurtherPageTitleText(const ChannelPageTitle& title, const QString& heading)
{
    return TitleText(title, {heading});
}

void PaintChannelPage(QPainter& painter, const QList<QStringList>& rows, const QString& title,
                      QLocale::Script script)
{
    const int dpiY = painter.device()->logicalDpiY();
    painter.save();
    const QFont font = PrintFont(dpiY, script);
    painter.setFont(font);
    // Metrics of the font as the device itself reports them.
    const QFontMetrics metrics(font, painter.device());
    const int lineHeight = metrics.height() + metrics.leading();
    if (!title.isEmpty()) {
        const int pageWidth = painter.device()->width();
        // Shortened in the middle, so the start of the file name and the end of the line stay
        // readable.
        painter.drawText(QPoint(PrintColumnPositions[0] * metrics.averageCharWidth(), metrics.ascent()),
                         metrics.elidedText(title, Qt::ElideMiddle,
                                            pageWidth - PrintColumnPositions[0] * metrics.averageCharWidth()));
    }
    const std::array<int, 8> lefts = PrintColumnLefts(rows, metrics);
    for (int r = 0; r < rows.size(); ++r) {
        const int top = (r + 2) * lineHeight;
        const QStringList& cells = rows[r];
        for (int c = 0; c < int(PrintColumnPositions.size()) && c < cells.size(); ++c) {
            if (cells[c].isEmpty())
                continue;
            painter.drawText(QPoint(lefts[size_t(c)], top + metrics.ascent()), cells[c]);
        }
    }
    painter.restore();
}

}  // namespace rp16
