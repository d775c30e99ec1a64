/*
 * Wires the grid's columns to their editing delegates and decides when an open edit is stored or
 * thrown away. Opening goes through Open(), which first stores a previous edit. Loss of focus,
 * scrolling and resizing lead to Commit() through the event filter and FollowEditedCell(), and the
 * model's two signals lead to Drop() and Commit(). Both find the editor by its delegate's in-use
 * flag and do nothing when there is none, so they may be called at any time.
 */
#include "channels/cell_editors.h"

#include "channels/channel_columns.h"
#include "channels/channel_grid.h"
#include "channels/channel_table_model.h"
#include "channels/channel_texts.h"
#include "channels/frequency_delegate.h"
#include "channels/list_delegate.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace rp16 {

CellEditors::CellEditors(ChannelGrid& grid, ChannelTableModel& model, int languageIndex)
    : QObject(&grid), grid_(grid), model_(model)
{
    QWidget* cells = grid_.viewport();
    frequency_ = new FrequencyDelegate(cells, this);
    tone_ = new ListDelegate(cells, QStringLiteral("ToneEditor"), this);
    option_ = new ListDelegate(cells, QStringLiteral("OptionEditor"), this);
    // The style's own popup would fill the screen's height with 261 entries.
    ToneEditor()->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    ToneEditor()->setMaxVisibleItems(20);
    option_->SetEntriesOfColumn(
        [languageIndex](int column) { return OptionEditorEntries(column, languageIndex); });
    // The view has no column for the channel number, so table column 1 is view column 0.
    for (int column = 1; column <= ChannelTextCount; ++column)
        grid_.setItemDelegateForColumn(column - 1, DelegateOf(ColumnKindOf(column)));
    for (QWidget* editor : {static_cast<QWidget*>(FrequencyEditor()), static_cast<QWidget*>(ToneEditor()),
                            static_cast<QWidget*>(OptionEditor())})
        editor->installEventFilter(this);  // commits on loss of focus

    for (QScrollBar* bar : {grid_.verticalScrollBar(), grid_.horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &CellEditors::FollowEditedCell);
    // Resizing the grid can push the edited cell out of sight without a scroll bar moving, so
    // resizes are watched as well.
    grid_.installEventFilter(this);
    connect(&model_, &ChannelTableModel::AboutToBeReplaced, this, &CellEditors::Drop);
    connect(&model_, &ChannelTableModel::PendingEditsWanted, this, &CellEditors::Commit);
}

CellDelegate* CellEditors::DelegateOf(ColumnKind kind) const
{
    switch (kind) {
    case ColumnKind::Frequency:
        return frequency_;
    case ColumnKind::Tone:
        return tone_;
    case ColumnKind::Option:
    case ColumnKind::Channel:
        break;
    }
    return option_;
}

QLineEdit* CellEditors::FrequencyEditor() const { return frequency_->LineEditor(); }
QComboBox* CellEditors::ToneEditor() const { return tone_->ListEditor(); }
QComboBox* CellEditors::OptionEditor() const { return option_->ListEditor(); }

void CellEditors::SetToneTable(const QStringList& toneTable)
{
    tone_->SetEntries(toneTable);
}

void CellEditors::Open()
{
    // Storing comes first because it may change the model, and with it the cell that buddy() names
    // below.
    Commit();
    const QModelIndex current = grid_.currentIndex();
    if (!current.isValid())
        return;
    // An empty channel can only be started from its first frequency.
    const QModelIndex cell = model_.buddy(current);
    if (cell != current)
        grid_.setCurrentIndex(cell);
    grid_.scrollTo(cell);
    // Set after scrollTo(), whose scroll signals find no editor open, and before edit(), so that
    // FollowEditedCell() already has the right cell once the editor is in use.
    edited_ = cell;
    grid_.edit(cell);
}

void CellEditors::Commit()
{
    if (QWidget* editor = OpenEditor())
        grid_.TakeEditor(editor);
}

void CellEditors::Drop()
{
    if (QWidget* editor = OpenEditor())
        grid_.DropEditor(editor);
}

QWidget* CellEditors::OpenEditor() const
{
    for (const CellDelegate* delegate : {static_cast<const CellDelegate*>(frequency_),
                                         static_cast<const CellDelegate*>(tone_),
                                         static_cast<const CellDelegate*>(option_)})
        if (delegate->InUse())
            return delegate->Editor();
    return nullptr;
}

bool CellEditors::AnyVisible() const
{
    return FrequencyEditor()->isVisible() || ToneEditor()->isVisible() || OptionEditor()->isVisible();
}

// A cell that is only partly visible counts as out of sight, since its whole rectangle must lie in
// the viewport.
void CellEditors::FollowEditedCell()
{
    // The editor moves with its cell by itself.
    if (OpenEditor() && !grid_.viewport()->rect().contains(grid_.visualRect(edited_)))
        Commit();
}

bool CellEditors::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &grid_) {
        if (event->type() == QEvent::Resize)
            FollowEditedCell();
        return false;
    }
    // Closing an editor can itself take the focus from it. Without the ClosingEditor() test a
    // dropped edit would be stored after all, and a stored one a second time.
    if (event->type() != QEvent::FocusOut || watched != OpenEditor() || grid_.ClosingEditor())
        return false;
    // Opening a list's drop-down or a menu is no loss of focus to the edit,
    // nor is the focus going into the drop-down's entries.
    if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
        return false;
    auto* list = qobject_cast<QComboBox*>(watched);
    QWidget* now = QApplication::focusWidget();
    // With no focus widget at all, the edit is stored.
    if (list && now && (now == list->view() || list->view()->isAncestorOf(now)))
        return false;
    Commit();
    return false;
}

}  // namespace rp16
