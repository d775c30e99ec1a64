// The channel grid's table view: the model's cells, the captions and channel
// numbers as headers that never scroll, the caption of the numbers in the
// corner. It selects blocks of cells freely (Shift widens, Ctrl adds), shows
// the selection by the highlight rule, and tells where the mouse went down.
// Cells are addressed as the grid counts them: channel 1..16, column 1..7.
#pragma once

#include "channels/cell_block.h"

#include <QTableView>

namespace rp16 {

// When the selection of a single cell is drawn; blocks of more than one cell
// are drawn always, so that a selection made for the clipboard or the
// channel commands shows.
enum class SelectionDrawing { Never, WhileFocused };

class ChannelGrid : public QTableView {
    Q_OBJECT

public:
    explicit ChannelGrid(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    void SetCornerText(const QString& text);

    // The current cell; 0 while there is none.
    int CurrentChannel() const;
    int CurrentColumn() const;
    // The cell becomes current (and selected, as a click would make it).
    void SetCurrentCell(int channel, int column);
    // The cell becomes current and the only one selected.
    void SelectCell(int channel, int column);
    bool IsSelected(int channel, int column) const;
    // The selected blocks, top to bottom; the current cell alone when no cell
    // is selected.
    QList<CellBlock> SelectedBlocks() const;

    SelectionDrawing Drawing() const { return drawing_; }
    void SetDrawing(SelectionDrawing drawing);

    // Whether the last button press went to the channel numbers (or the
    // corner above them) rather than to a cell or a caption.
    bool PressedOnNumbers() const { return pressedOnNumbers_; }

    // The open editor's text goes to its cell, then the editor closes.
    void TakeEditor(QWidget* editor);
    // The editor closes; its cell keeps its text.
    void DropEditor(QWidget* editor);
    // An editor is being closed: the loss of focus that comes with it is no
    // reason to take its text once more.
    bool ClosingEditor() const { return closingEditor_; }

    // Typed characters do not search the cells: only the navigation keys
    // move the current cell.
    void keyboardSearch(const QString& search) override;

Q_SIGNALS:
    // After a button press on a cell or a header has moved the current cell.
    void Pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // After the left button came up.
    void Released();

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyDrawing();
    // A screen reader hears of the current cell, not just of the table.
    void TellFocusedCell();
    void PaintCorner();
    // While an editor opened by the press is up, the item view ignores a
    // drag; it still selects the block from the pressed cell.
    void SelectDraggedBlock(const QPoint& at);

    SelectionDrawing drawing_ = SelectionDrawing::WhileFocused;
    bool pressedOnNumbers_ = false;
    bool closingEditor_ = false;
    QString cornerText_;
    QWidget* corner_ = nullptr;
};

}  // namespace rp16
