#include "channels/channel_printing.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

namespace rp16 {

int PrintFontPixelSize(int dpiY)
{
    // 14 × dpiY / 72 to the nearest whole number, halves up, in integers.
    return (14 * dpiY + 36) / 72;
}

QFont PrintFont(int dpiY)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("Monospace")});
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

void PaintChannelPage(QPainter& painter, const QList<QStringList>& rows)
{
    const int dpiY = painter.device()->logicalDpiY();
    painter.save();
    const QFont font = PrintFont(dpiY);
    painter.setFont(font);
    // Metrics of the font as the device itself reports them.
    const QFontMetrics metrics(font, painter.device());
    const int lineHeight = metrics.height() + metrics.leading();
    const int charWidth = metrics.averageCharWidth();
    for (int r = 0; r < rows.size(); ++r) {
        const int top = (r + 2) * lineHeight;
        const QStringList& cells = rows[r];
        for (int c = 0; c < int(PrintColumnPositions.size()) && c < cells.size(); ++c) {
            if (cells[c].isEmpty())
                continue;
            painter.drawText(QPoint(PrintColumnPositions[size_t(c)] * charWidth,
                                    top + metrics.ascent()),
                             cells[c]);
        }
    }
    painter.restore();
}

}  // namespace rp16
