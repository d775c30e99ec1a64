// What the grid's three cell editors have in common: each delegate keeps one
// editor widget, a child of the grid's viewport, that lies over the cell
// being edited and is hidden, not destroyed, between edits. The grid's key
// filter applies the grid's rules to the editor's keys and loss of focus, so
// the delegate leaves those events alone.
#pragma once

#include <QStyledItemDelegate>

class QLabel;

namespace rp16 {

class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // editor: the delegate's editor, a hidden child of the grid's viewport.
    explicit CellDelegate(QWidget* editor, QObject* parent = nullptr);

    QWidget* Editor() const { return editor_; }
    // Between the view's asking for the editor and its giving it back.
    bool InUse() const { return inUse_; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // A cell the model marks as outside the band also carries a red corner,
    // which shows on the current cell too, where the selection's colours
    // cover the cell's own; where the grid draws the selection in the cells'
    // own colours, the mark's colours show as well.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The editor covers the whole cell, its grid lines included.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* editor_;
    QLabel* label_ = nullptr;  // the editor's label, for screen readers
    mutable bool inUse_ = false;
};

}  // namespace rp16
