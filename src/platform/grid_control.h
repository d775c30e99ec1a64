// The channel grid's widget: a QTableWidget addressed in the grid's own
// coordinates, where the fixed row 0 and column 0 are header cells. They are
// drawn by the table's headers, so they never scroll and never become the
// current cell. Lengths and positions are pixels.
#pragma once

#include <QTableWidget>
#include <QVector>

namespace rp16 {

// A block of selected cells, in the grid's coordinates (header cells not
// included), corners included.
struct CellBlock {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int Rows() const { return bottom - top + 1; }
    int Cols() const { return right - left + 1; }
};

class GridControl : public QTableWidget {
    Q_OBJECT

public:
    // Highlight modes: 0 never draws the selection, 2 draws it while the
    // grid has the focus.
    static constexpr int HighLightNever = 0;
    static constexpr int HighLightWithFocus = 2;
    static constexpr int AlignCentre = 4;

    explicit GridControl(QWidget* parent = nullptr);

    int Rows() const;
    void SetRows(int rows);
    int Cols() const;
    void SetCols(int cols);
    void SetFixedRows(int count);  // 0 or 1
    void SetFixedCols(int count);  // 0 or 1
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }

    // The current cell; -1 while there is none.
    int Row() const;
    int Col() const;
    void SetRow(int row);
    void SetCol(int col);
    int RowSel() const;  // the other end of the selection
    // The selected blocks, top to bottom; the current cell alone when no
    // cell is selected.
    QList<CellBlock> SelectedBlocks() const;
    bool IsSelected(int row, int col) const;
    // The cell becomes current and the only one selected.
    void SelectCell(int row, int col);

    void SetText(const QString& text);  // the current cell's text
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    void SetWordWrap(bool on);
    int HighLight() const { return highLight_; }
    void SetHighLight(int mode);
    void SetSelectionMode(int mode);  // 0: free
    void SetColAlignment(int col, int alignment);

    // Cell under the pointer as of the last mouse press; -1 off the cells.
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);
    // Distance of a cell's top or left edge from the grid's top-left corner.
    int RowPos(int row) const;
    int ColPos(int col) const;

    // Typed characters do not search the cells: only the navigation keys
    // move the current cell.
    void keyboardSearch(const QString& search) override;

Q_SIGNALS:
    // After a button press on any cell has moved the current cell.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // After a left-button click, with no arguments.
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidgetItem* CellItem(int row, int col) const;  // nullptr for an unset cell
    QTableWidgetItem* MakeCellItem(int row, int col);
    Qt::Alignment AlignmentOf(int col) const;
    // Blocks of more than one cell are drawn whatever the mode and focus, so
    // that a selection made for the clipboard or the channel commands shows.
    void ApplyHighLight();
    void PaintCorner(QWidget* corner);

    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int highLight_ = HighLightWithFocus;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    QString cornerText_;
    QVector<int> colAlignment_;  // by grid column
    QWidget* corner_ = nullptr;
};

}  // namespace rp16
