/*
 * Turns the memory image into a hexadecimal dump, one text line for each image row. The image is
 * held by reference and read when ShowImageInGrid runs, so a later change to it appears only after
 * another call.
 */
#include "shell/placeholder_view.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace rp16 {

QString HexRow(const MemoryImage& image, int row)
{
    // The width of 3 pads but does not cut: offset 0x40 gives "040:", 0x3F0 gives "3F0:".
    QString line = QStringLiteral("%1:").arg(row * ImageRowSize, 3, 16, QLatin1Char('0')).toUpper();
    for (int b = 0; b < ImageRowSize; ++b)
        line += QStringLiteral(" %1").arg(image.Row(row)[b], 2, 16, QLatin1Char('0')).toUpper();
    return line;
}

PlaceholderView::PlaceholderView(MemoryImage& image, QWidget* parent)
    : ImageView(parent), image_(image), text_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("PlaceholderView"));
    text_->setObjectName(QStringLiteral("ImageText"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
}

void PlaceholderView::ShowImageInGrid()
{
    QStringList lines;
    for (int row = 0; row < ImageRowCount; ++row)
        lines.append(HexRow(image_, row));
    text_->setPlainText(lines.join(QLatin1Char('\n')));
}

}  // namespace rp16
