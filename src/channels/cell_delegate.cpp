#include "channels/cell_delegate.h"

#include "channels/channel_table_model.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTableView>

namespace rp16 {

CellDelegate::CellDelegate(QWidget* editor, QObject* parent) : QStyledItemDelegate(parent), editor_(editor)
{
    editor_->hide();
    // The grid draws a single selected cell in the cells' own colours (see
    // SelectionDrawing); the editor's selected text keeps the true ones.
    const QPalette application = QApplication::palette(editor_);
    QPalette own = editor_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            own.setColor(group, role, application.color(group, role));
    editor_->setPalette(own);
    // Never shown: it only names the editor.
    label_ = new QLabel(editor_->parentWidget());
    label_->hide();
    label_->setBuddy(editor_);
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                    const QModelIndex& index) const
{
    if (editor_->parentWidget() != parent) {
        editor_->setParent(parent);
        label_->setParent(parent);
    }
    // Named after its cell before it takes the focus, which a screen reader
    // announces: "Channel 3, Tone 1". A drop-down list is called by its
    // value on Linux; there a screen reader reads the name of its label.
    const QString name = index.data(ChannelTableModel::CellNameRole).toString();
    editor_->setAccessibleName(name);
    label_->setText(name);
    inUse_ = true;
    return editor_;
}

void CellDelegate::destroyEditor(QWidget* editor, const QModelIndex& /*index*/) const
{
    // Kept for the next edit: its lists are filled once.
    editor->hide();
    inUse_ = false;
}

namespace {

// Where the grid draws a selected cell in the cells' own colours (a single
// selected cell, see SelectionDrawing), those are the mark's colours.
QStyleOptionViewItem WithMarkUnderHiddenSelection(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QStyleOptionViewItem marked(option);
    const QBrush background = qvariant_cast<QBrush>(index.data(Qt::BackgroundRole));
    const QBrush foreground = qvariant_cast<QBrush>(index.data(Qt::ForegroundRole));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        if (marked.palette.color(group, QPalette::Highlight) != marked.palette.color(group, QPalette::Base))
            continue;
        marked.palette.setBrush(group, QPalette::Highlight, background);
        marked.palette.setBrush(group, QPalette::HighlightedText, foreground);
    }
    return marked;
}

}  // namespace

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.data(ChannelTableModel::OutsideBandRole).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyledItemDelegate::paint(painter, WithMarkUnderHiddenSelection(option, index), index);
    const QRect cell = option.rect;
    const int side = qMax(6, cell.height() / 3);
    const QPolygon corner{{cell.right() - side + 1, cell.top()}, {cell.right() + 1, cell.top()},
                          {cell.right() + 1, cell.top() + side}};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(200, 30, 30));
    painter->drawPolygon(corner);
    painter->restore();
}

void CellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& /*index*/) const
{
    // The cell's rectangle leaves out the grid line at its right and bottom
    // edges; the editor covers those too.
    const auto* table = qobject_cast<const QTableView*>(option.widget);
    const int line = table && table->showGrid() ? 1 : 0;
    editor->setGeometry(option.rect.adjusted(0, 0, line, line));
}

bool CellDelegate::eventFilter(QObject* /*watched*/, QEvent* /*event*/)
{
    // The default would take or drop the edit on Enter, Tab, Escape and loss
    // of focus before the grid's own rules see them.
    return false;
}

}  // namespace rp16
