/*
 * A table view whose callers count channels and columns from 1, while the model's indexes count
 * from 0. It leaves opening editors to others, but closes them and flags the time this takes.
 * Presses on cells, headers and corner are reported through the same signals, the last two by way
 * of the event filter. The selection is shown or hidden by changing the palette, which
 * ApplyDrawing() works out afresh after each change of selection, model or drawing mode.
 */
#include "channels/channel_grid.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace rp16 {

ChannelGrid::ChannelGrid(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);  // the view opens editors itself
    setTabKeyNavigation(false);  // Tab leaves the grid, as in a form
    setWordWrap(true);
    // Free selection: any blocks of cells.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // The caption row is not a button row: a click on it must not move the
    // current cell. A click on a number selects its row.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
        // A header is a scroll area, so its mouse events arrive at its viewport and not at the
        // header itself.
        header->viewport()->installEventFilter(this);
    }
    // The view offers no accessor for its corner button, so it is looked up as the direct child
    // that is a button. Later uses allow for its not being found.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_)
        corner_->installEventFilter(this);
    ApplyDrawing();
}

// The base call comes first because it creates the selection model that the connection needs.
void ChannelGrid::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ChannelGrid::ApplyDrawing);
    ApplyDrawing();
}

void ChannelGrid::SetCornerText(const QString& text)
{
    cornerText_ = text;
    if (corner_) {
        corner_->setAccessibleName(text);
        corner_->update();
    }
}

int ChannelGrid::CurrentChannel() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

int ChannelGrid::CurrentColumn() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() + 1 : 0;
}

void ChannelGrid::SetCurrentCell(int channel, int column)
{
    if (model())
        setCurrentIndex(model()->index(channel - 1, column - 1));
}

// Names the selection command itself instead of leaving it to the view's selection mode, so
// exactly this cell ends up selected. Where the model has no such cell, nothing changes.
void ChannelGrid::SelectCell(int channel, int column)
{
    const QModelIndex index = model() ? model()->index(channel - 1, column - 1) : QModelIndex();
    if (index.isValid())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

bool ChannelGrid::IsSelected(int channel, int column) const
{
    const QModelIndex index = model() ? model()->index(channel - 1, column - 1) : QModelIndex();
    return index.isValid() && selectionModel()->isSelected(index);
}

// With nothing selected, the current cell counts as a block of one. The list is empty only if
// there is no current cell either. A model must have been set.
QList<CellBlock> ChannelGrid::SelectedBlocks() const
{
    // From the cells themselves, not the selection's ranges, which overlap
    // after Shift and Ctrl.
    std::map<int, std::set<int>> columnsOfRow;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        columnsOfRow[index.row() + 1].insert(index.column() + 1);
    QList<CellBlock> blocks = BlocksOfCells(columnsOfRow);
    if (blocks.isEmpty() && CurrentChannel() > 0)
        blocks.append({CurrentChannel(), CurrentColumn(), CurrentChannel(), CurrentColumn()});
    return blocks;
}

void ChannelGrid::SetDrawing(SelectionDrawing drawing)
{
    drawing_ = drawing;
    ApplyDrawing();
}

// Starts from the application's palette, not the grid's own, so that colours replaced by an
// earlier call do not carry over. A selection of two or more cells is drawn in every mode and
// looks the same when the grid is inactive. A single selected cell is hidden while the grid is
// inactive, and with SelectionDrawing::Never while it is active too.
void ChannelGrid::ApplyDrawing()
{
    // The selection is drawn in the palette's highlight colours; drawing it
    // in the cells' own colours hides it.
    QPalette pal = QApplication::palette(this);
    // The constructor calls this before there is a selection model.
    const bool block = selectionModel() && selectionModel()->selectedIndexes().size() > 1;
    if (block) {
        for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
        setPalette(pal);
        return;
    }
    const QColor base = pal.color(QPalette::Active, QPalette::Base);
    const QColor text = pal.color(QPalette::Active, QPalette::Text);
    pal.setColor(QPalette::Inactive, QPalette::Highlight, base);
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
    if (drawing_ == SelectionDrawing::Never) {
        pal.setColor(QPalette::Active, QPalette::Highlight, base);
        pal.setColor(QPalette::Active, QPalette::HighlightedText, text);
    }
    setPalette(pal);
}

// The text is stored before closing, because closing gives the editor back to its delegate. NoHint
// keeps the view from going on to edit another cell.
void ChannelGrid::TakeEditor(QWidget* editor)
{
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ChannelGrid::DropEditor(QWidget* editor)
{
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// The flag spans the base call, during which the editor can lose the focus, so that this loss can
// be told from the user's leaving the editor. Every way of closing passes through here, the view's
// own included.
void ChannelGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    closingEditor_ = true;
    QTableView::closeEditor(editor, hint);
    closingEditor_ = false;
}

void ChannelGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Back from an editor, a dialog or another control, the focus is on the
    // current cell; the table alone says only its size. Told after the
    // table's own focus event, which follows this handler.
    QMetaObject::invokeMethod(this, &ChannelGrid::TellFocusedCell, Qt::QueuedConnection);
}

void ChannelGrid::TellFocusedCell()
{
#if QT_CONFIG(accessibility)
    const QModelIndex current = currentIndex();
    // The call was queued, so the focus may have moved on or the current cell may have gone by
    // now.
    if (!QAccessible::isActive() || !current.isValid() || !hasFocus())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* cell =
        table && table->tableInterface() ? table->tableInterface()->cellAt(current.row(), current.column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The event is raised for the table and names the cell by its child number, as a cell is no
    // widget of its own.
    focus.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
#endif
}

// The base class would move the current cell to an entry starting with the typed letters; here
// typing must not do that.
void ChannelGrid::keyboardSearch(const QString& /*search*/) {}

// The signal follows the base handler, so receivers find the current cell and the selection
// already changed by the press.
void ChannelGrid::mousePressEvent(QMouseEvent* event)
{
    pressedOnNumbers_ = false;
    QTableView::mousePressEvent(event);
    Q_EMIT Pressed(event->button(), event->modifiers());
}

void ChannelGrid::mouseMoveEvent(QMouseEvent* event)
{
    // A drag widens the selection, but the current cell stays where the
    // button went down: an editor opened there writes to the current cell.
    const QModelIndex pressed = currentIndex();
    // During an edit the base class does not see the move. The block is selected here instead, and
    // neither the current cell nor the editor is touched.
    if (state() == EditingState) {
        if (event->buttons() & Qt::LeftButton)
            SelectDraggedBlock(event->position().toPoint());
        return;
    }
    QTableView::mouseMoveEvent(event);
    // NoUpdate moves the current cell back without disturbing the selection just dragged.
    if (pressed.isValid() && (event->buttons() & Qt::LeftButton) && currentIndex() != pressed)
        selectionModel()->setCurrentIndex(pressed, QItemSelectionModel::NoUpdate);
}

// The current cell is the fixed corner of the block. Dragging from row 5, column 3 to row 2,
// column 6 selects rows 2 to 5 and columns 3 to 6. When the pointer is over no cell, the last
// selection stays.
void ChannelGrid::SelectDraggedBlock(const QPoint& at)
{
    const QModelIndex from = currentIndex();
    const QModelIndex to = indexAt(at);
    if (!from.isValid() || !to.isValid())
        return;
    const QModelIndex topLeft = model()->index(qMin(from.row(), to.row()), qMin(from.column(), to.column()));
    const QModelIndex bottomRight = model()->index(qMax(from.row(), to.row()), qMax(from.column(), to.column()));
    selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
}

void ChannelGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT Released();
}

// Watches the corner button and both header viewports. Apart from the corner's painting and
// presses, the events go on to their widgets after the signals.
bool ChannelGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == corner_ && event->type() == QEvent::Paint) {
        PaintCorner();
        // Reporting the event as handled keeps the button from painting over the caption.
        return true;
    }
    const bool onCorner = watched == corner_;
    const bool onCaptions = watched == horizontalHeader()->viewport();
    const bool onNumbers = watched == verticalHeader()->viewport();
    if (!onCorner && !onCaptions && !onNumbers)
        return QTableView::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Set before the signal, so that a receiver can already tell where the press was. On cells
        // it is cleared by mousePressEvent(), and on the captions here.
        pressedOnNumbers_ = onCorner || onNumbers;
        Q_EMIT Pressed(mouse->button(), mouse->modifiers());
        // The button never sees the press, so it cannot carry out its usual select-all.
        if (onCorner)
            return true;  // the corner selects nothing
    }
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Q_EMIT Released();
    return QTableView::eventFilter(watched, event);
}

// Drawn by the style as a single header section, so that the corner matches the headers beside it.
// It must run within the corner's paint event, since a widget can be painted on only then.
void ChannelGrid::PaintCorner()
{
    QPainter painter(corner_);
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.rect = corner_->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = cornerText_;
    option.textAlignment = Qt::AlignCenter;
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
}

}  // namespace rp16
