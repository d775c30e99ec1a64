/*
 * Translates between grid coordinates, which count the fixed row and column, and the table's own
 * indexes, which start after them: nearly every method subtracts or adds fixedRows_ and
 * fixedCols_. Text goes through SetTextMatrix, which creates items on demand and keeps the
 * corner's text apart, as no table item exists for it. Presses on cells arrive in mousePressEvent
 * and those on headers and corner in eventFilter; both record the mouse cell before emitting
 * MouseDown. Selection changes run ApplyHighLight, which shows or hides the selection through the
 * palette alone.
 */
#include "platform/grid_control.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>
#include <map>
#include <set>

namespace rp16 {

GridControl::GridControl(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);  // Tab leaves the grid, as in a form
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
    // The caption row is not a button row: a click on it must not move the
    // current cell. A click on a number selects its row.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Without this the style's own minimum would limit how narrow or low a section can be set.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    // A header receives its mouse events on its viewport, so the filter has to sit there and not
    // on the header itself.
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);

    // The button QTableView puts where its two headers meet; every use of corner_ allows for its
    // being null.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_)
        corner_->installEventFilter(this);
    SetSelectionMode(0);
    ApplyHighLight();
    // Connected last, since a block of several cells and a single cell are coloured differently
    // and each change of selection can cross that line.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &GridControl::ApplyHighLight);
}

int GridControl::Rows() const { return rowCount() + fixedRows_; }
int GridControl::Cols() const { return columnCount() + fixedCols_; }

void GridControl::SetRows(int rows) { setRowCount(qMax(0, rows - fixedRows_)); }

void GridControl::SetCols(int cols)
{
    setColumnCount(qMax(0, cols - fixedCols_));
    // Indexed by grid column, fixed one included, hence cols and not the table's column count. New
    // entries are 0, which AlignmentOf takes as left.
    colAlignment_.resize(qMax(0, cols));
}

void GridControl::SetFixedRows(int count)
{
    // The total is read before fixedRows_ changes, because Rows() depends on it. With 5 table rows
    // and none fixed, a count of 1 keeps the total at 5: the table shrinks to 4 rows, and its
    // first row becomes grid row 1.
    const int rows = Rows();
    fixedRows_ = qBound(0, count, 1);
    SetRows(rows);
    horizontalHeader()->setVisible(fixedRows_ > 0);
}

void GridControl::SetFixedCols(int count)
{
    const int cols = Cols();
    fixedCols_ = qBound(0, count, 1);
    SetCols(cols);
    verticalHeader()->setVisible(fixedCols_ > 0);
}

int GridControl::Row() const
{
    const int r = currentRow();
    // Having no current cell must stay -1; adding the offset would turn it into 0, the header row.
    return r < 0 ? -1 : r + fixedRows_;
}

int GridControl::Col() const
{
    const int c = currentColumn();
    return c < 0 ? -1 : c + fixedCols_;
}

void GridControl::SetRow(int row)
{
    // With no current column yet the first table column is taken, as a column of -1 would leave no
    // current cell.
    setCurrentCell(row - fixedRows_, qMax(0, currentColumn()));
}

void GridControl::SetCol(int col)
{
    setCurrentCell(qMax(0, currentRow()), col - fixedCols_);
}

int GridControl::RowSel() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return Row();
    // Of several ranges the last one counts. With table rows 3 to 7 selected and 3 current, the
    // other end is 7, or grid row 8 under a fixed row; with 7 current it is 3, or grid row 4.
    const QTableWidgetSelectionRange& range = ranges.constLast();
    const int other = range.topRow() == currentRow() ? range.bottomRow() : range.topRow();
    return other + fixedRows_;
}

QList<CellBlock> GridControl::SelectedBlocks() const
{
    // From the cells themselves, not the selection's ranges, which overlap
    // after Shift and Ctrl: each row's runs of columns, and the same run in
    // the rows below, make a block.
    std::map<int, std::set<int>> columnsOfRow;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        columnsOfRow[index.row() + fixedRows_].insert(index.column() + fixedCols_);
    QList<CellBlock> blocks;
    // The map yields rows in ascending order, so a block that can grow ends exactly one row above.
    // With columns 1, 2 and 4 selected in rows 1 and 2, row 1 opens blocks 1-2 and 4-4, and row 2
    // extends both to bottom 2.
    for (const auto& [row, columns] : columnsOfRow) {
        for (auto it = columns.begin(); it != columns.end();) {
            CellBlock run{row, *it, row, *it};
            while (++it != columns.end() && *it == run.right + 1)
                ++run.right;
            // Left and right must both match: a wider or narrower run below starts a block of its
            // own, which keeps each block a full rectangle.
            auto above = std::find_if(blocks.begin(), blocks.end(), [&run](const CellBlock& b) {
                return b.bottom == run.top - 1 && b.left == run.left && b.right == run.right;
            });
            if (above != blocks.end())
                above->bottom = row;
            else
                blocks.append(run);
        }
    }
    std::sort(blocks.begin(), blocks.end(), [](const CellBlock& a, const CellBlock& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    if (blocks.isEmpty() && Row() >= fixedRows_ && Col() >= fixedCols_)
        blocks.append({Row(), Col(), Row(), Col()});
    return blocks;
}

bool GridControl::IsSelected(int row, int col) const
{
    // A header cell gives a negative index, which the model answers with an invalid one, so it
    // counts as not selected.
    const QModelIndex index = model()->index(row - fixedRows_, col - fixedCols_);
    return index.isValid() && selectionModel()->isSelected(index);
}

void GridControl::SelectCell(int row, int col)
{
    const QModelIndex index = model()->index(row - fixedRows_, col - fixedCols_);
    if (index.isValid())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void GridControl::SetText(const QString& text)
{
    if (Row() >= 0 && Col() >= 0)
        SetTextMatrix(Row(), Col(), text);
}

QTableWidgetItem* GridControl::CellItem(int row, int col) const
{
    const int r = row - fixedRows_;
    const int c = col - fixedCols_;
    // A negative index here means a fixed row or column; the header items stand in for those
    // cells.
    if (r < 0 && c < 0)
        return nullptr;  // the corner holds its text itself
    if (r < 0)
        return c < columnCount() ? horizontalHeaderItem(c) : nullptr;
    if (c < 0)
        return r < rowCount() ? verticalHeaderItem(r) : nullptr;
    return r < rowCount() && c < columnCount() ? item(r, c) : nullptr;
}

QTableWidgetItem* GridControl::MakeCellItem(int row, int col)
{
    const int r = row - fixedRows_;
    const int c = col - fixedCols_;
    auto* made = new QTableWidgetItem;
    // Without the editable flag, the table cannot open an editor of its own on the cell. The table
    // takes ownership of the item when it is set below.
    made->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    made->setTextAlignment(AlignmentOf(col));
    if (r < 0)
        setHorizontalHeaderItem(c, made);
    else if (c < 0)
        setVerticalHeaderItem(r, made);
    else
        setItem(r, c, made);
    return made;
}

QString GridControl::TextMatrix(int row, int col) const
{
    if (row < fixedRows_ && col < fixedCols_)
        return cornerText_;
    const QTableWidgetItem* cell = CellItem(row, col);
    return cell ? cell->text() : QString();
}

void GridControl::SetTextMatrix(int row, int col, const QString& text)
{
    // Checked before any item is made, so MakeCellItem gets only places the table has. The corner
    // is handled next, since it would otherwise reach MakeCellItem with both indexes negative.
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols())
        return;
    if (row < fixedRows_ && col < fixedCols_) {
        cornerText_ = text;
        if (corner_)
            corner_->update();
        return;
    }
    QTableWidgetItem* cell = CellItem(row, col);
    if (!cell)
        cell = MakeCellItem(row, col);
    cell->setText(text);
}

void GridControl::SetWordWrap(bool on) { setWordWrap(on); }

void GridControl::SetHighLight(int mode)
{
    highLight_ = mode;
    ApplyHighLight();
}

void GridControl::ApplyHighLight()
{
    // The selection is drawn in the palette's highlight colours; drawing it
    // in the cells' own colours hides it.
    QPalette pal = QApplication::palette(this);
    // Starting from the application's palette, not the grid's current one, drops the colours set
    // by the previous call; otherwise a hidden highlight could not come back. One selected cell is
    // not yet a block.
    const bool block = selectionModel() && selectionModel()->selectedIndexes().size() > 1;
    if (block) {
        for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
        setPalette(pal);
        return;
    }
    const QColor base = pal.color(QPalette::Active, QPalette::Base);
    const QColor text = pal.color(QPalette::Active, QPalette::Text);
    // A single cell loses its highlight when the grid is inactive, in either mode; HighLightNever
    // hides it in the active state too.
    pal.setColor(QPalette::Inactive, QPalette::Highlight, base);
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
    if (highLight_ == HighLightNever) {
        pal.setColor(QPalette::Active, QPalette::Highlight, base);
        pal.setColor(QPalette::Active, QPalette::HighlightedText, text);
    }
    setPalette(pal);
}

void GridControl::SetSelectionMode(int /*mode*/)
{
    // Free selection: any blocks of cells (Shift widens, Ctrl adds).
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
}

Qt::Alignment GridControl::AlignmentOf(int col) const
{
    if (col >= 0 && col < colAlignment_.size() && colAlignment_[col] == AlignCentre)
        return Qt::AlignCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void GridControl::SetColAlignment(int col, int alignment)
{
    if (col < 0 || col >= Cols())
        return;
    colAlignment_[col] = alignment;
    // Only existing items are updated, header item included; a cell made later takes its alignment
    // from colAlignment_ in MakeCellItem.
    for (int row = 0; row < Rows(); ++row)
        if (QTableWidgetItem* cell = CellItem(row, col))
            cell->setTextAlignment(AlignmentOf(col));
    if (corner_ && col < fixedCols_)
        corner_->update();
}

int GridControl::ColWidth(int col) const
{
    // The fixed column's width is that of the vertical header. isVisible is also false while the
    // grid itself is not shown, so the result is 0 until then.
    if (col < fixedCols_)
        return verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    return columnWidth(col - fixedCols_);
}

void GridControl::SetColWidth(int col, int width)
{
    if (col < fixedCols_)
        verticalHeader()->setFixedWidth(width);
    else
        setColumnWidth(col - fixedCols_, width);
}

int GridControl::RowHeight(int row) const
{
    if (row < fixedRows_)
        return horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    return rowHeight(row - fixedRows_);
}

void GridControl::SetRowHeight(int row, int height)
{
    if (row < fixedRows_)
        horizontalHeader()->setFixedHeight(height);
    else
        setRowHeight(row - fixedRows_, height);
}

int GridControl::RowPos(int row) const
{
    if (row < fixedRows_)
        return horizontalHeader()->geometry().top();
    // rowViewportPosition takes scrolling into account and is relative to the viewport, so the
    // viewport's own top is added. With that top at 20 and unscrolled rows of 18 pixels, grid row
    // 3 under a fixed row is table row 2: 20 + 36 = 56.
    return viewport()->geometry().top() + rowViewportPosition(row - fixedRows_);
}

int GridControl::ColPos(int col) const
{
    if (col < fixedCols_)
        return verticalHeader()->geometry().left();
    return viewport()->geometry().left() + columnViewportPosition(col - fixedCols_);
}

void GridControl::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int r = rowAt(pos.y());
    const int c = columnAt(pos.x());
    // Set before the base class handles the press, so a slot that runs as the current cell changes
    // already sees the new mouse cell. A press beyond the last row or column gives -1.
    mouseRow_ = r < 0 ? -1 : r + fixedRows_;
    mouseCol_ = c < 0 ? -1 : c + fixedCols_;
    QTableWidget::mousePressEvent(event);
    // The event's position is relative to the viewport; MouseDown reports it relative to the whole
    // grid, as RowPos and ColPos do.
    const QPoint at = viewport()->mapTo(this, pos);
    Q_EMIT MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void GridControl::mouseMoveEvent(QMouseEvent* event)
{
    // A drag widens the selection, but the current cell stays where the
    // button went down: an editor opened there writes to the current cell.
    const QModelIndex pressed = currentIndex();
    QTableWidget::mouseMoveEvent(event);
    // NoUpdate moves the current cell back without touching the selection the drag has just
    // widened.
    if (pressed.isValid() && (event->buttons() & Qt::LeftButton) && currentIndex() != pressed)
        selectionModel()->setCurrentIndex(pressed, QItemSelectionModel::NoUpdate);
}

void GridControl::keyboardSearch(const QString& /*search*/) {}

void GridControl::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT Click();
}

bool GridControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == corner_ && event->type() == QEvent::Paint) {
        // The button draws no text of its own, so its painting is replaced; returning true keeps
        // it from drawing over the result.
        PaintCorner(corner_);
        return true;
    }
    const bool onCorner = watched == corner_;
    const bool onCaptions = watched == horizontalHeader()->viewport();
    const bool onNumbers = watched == verticalHeader()->viewport();
    if ((onCorner || onCaptions || onNumbers) && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pos = mouse->position().toPoint();
        if (onCorner) {
            mouseRow_ = 0;
            mouseCol_ = 0;
        } else if (onCaptions) {
            // logicalIndexAt allows for scrolling and gives -1 past the last section. Section 2
            // beside a fixed column is grid column 3.
            const int c = horizontalHeader()->logicalIndexAt(pos.x());
            mouseRow_ = 0;
            mouseCol_ = c < 0 ? -1 : c + fixedCols_;
        } else {
            const int r = verticalHeader()->logicalIndexAt(pos.y());
            mouseRow_ = r < 0 ? -1 : r + fixedRows_;
            mouseCol_ = 0;
        }
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, pos);
        Q_EMIT MouseDown(mouse->button(), mouse->modifiers(), at.x(), at.y());
        if (onCorner)
            return true;  // the corner selects nothing
    }
    if ((onCorner || onCaptions || onNumbers) && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Q_EMIT Click();
    // Presses on captions and numbers go on from here, so the header still handles them and a
    // press on a number can select its row.
    return QTableWidget::eventFilter(watched, event);
}

void GridControl::PaintCorner(QWidget* corner)
{
    QPainter painter(corner);
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = cornerText_;
    // The corner belongs to grid column 0 and follows its alignment, which is why SetColAlignment
    // repaints it.
    option.textAlignment = AlignmentOf(0);
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}

}  // namespace rp16
