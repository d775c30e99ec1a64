/*
 * Turns menu items and shortcuts into edits of the channel table, aimed by the grid's selection or
 * current cell. A command first commits the editor that is still open, then works out its target,
 * and passes a function that changes the table to DocumentSession::ApplyEdit, which makes one undo
 * step of it. Undo and Redo go straight to the history instead, whose StepsChanged signal brings
 * their texts and enabled state up to date. Row and column numbers below 1 are clamped or turned
 * away before the table is changed.
 */
#include "editing/edit_commands.h"

#include "channels/channel_view.h"
#include "channels/commit_notice.h"
#include "channels/commit_refusal.h"
#include "editing/cell_paste.h"
#include "editing/cell_text_table.h"
#include "editing/channel_rows.h"
#include "editing/document_history.h"
#include "editing/document_session.h"
#include "channels/channel_grid.h"
#include "program/reporter.h"
#include "widgets/command_icon.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QMenu>

#include <set>

namespace rp16 {

namespace {

// Keys that the grid's editors use for themselves (Delete in the frequency
// editor, Alt+Down in a list): these commands answer them only on the grid.
void OnTheGridOnly(QAction* action, QWidget* grid)
{
    // With this context the key answers while the focus is in a widget that carries the action or
    // in a child of it, so the grid has to be given the action as well.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grid->addAction(action);
}

}  // namespace

// The history is bound here as a reference, so the session's OpenTable must have run before the
// commands are made.
EditCommands::EditCommands(DocumentSession& session, ChannelView& view)
    : QObject(&view), session_(session), view_(view), history_(session.History())
{
    undo_ = MakeAction(tr("&Undo"), "UndoAction", &EditCommands::Undo);
    undo_->setIcon(CommandIcon(QStringLiteral("edit-undo")));
    undo_->setShortcut(QKeySequence::Undo);
    redo_ = MakeAction(tr("&Redo"), "RedoAction", &EditCommands::Redo);
    redo_->setIcon(CommandIcon(QStringLiteral("edit-redo")));
    // Both keys are spelled out, so they work whatever the platform's standard Redo key is.
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(&history_, &DocumentHistory::StepsChanged, this, &EditCommands::UpdateUndoRedo);
    // StepsChanged reports later changes only, so the first state is set by hand.
    UpdateUndoRedo();

    cut_ = MakeAction(tr("Cu&t"), "CutAction", &EditCommands::Cut);
    cut_->setIcon(MenuIcon(QStringLiteral("edit-cut")));
    cut_->setShortcut(QKeySequence::Cut);
    cut_->setStatusTip(tr("Copy the selected cells, then clear them"));
    copy_ = MakeAction(tr("&Copy"), "CopyAction", &EditCommands::Copy);
    copy_->setIcon(MenuIcon(QStringLiteral("edit-copy")));
    copy_->setShortcut(QKeySequence::Copy);
    copy_->setStatusTip(tr("Copy the selected cells as tab-separated text"));
    paste_ = MakeAction(tr("&Paste"), "PasteAction", &EditCommands::Paste);
    paste_->setIcon(MenuIcon(QStringLiteral("edit-paste")));
    paste_->setShortcut(QKeySequence::Paste);
    paste_->setStatusTip(tr("Paste tab-separated cells from the current cell on, each as if typed"));
    clear_ = MakeAction(tr("Cl&ear Cells"), "ClearCellsAction", &EditCommands::ClearCells);
    clear_->setIcon(MenuIcon(QStringLiteral("edit-clear")));
    clear_->setShortcut(QKeySequence(Qt::Key_Delete));
    clear_->setStatusTip(tr("Clear the selected cells: tones and options to their defaults; a cleared "
                            "Frequency 1 deletes its channel"));
    selectAll_ = MakeAction(tr("Select &All"), "SelectAllAction", &EditCommands::SelectAll);
    selectAll_->setShortcut(QKeySequence::SelectAll);
    selectAll_->setStatusTip(tr("Select every cell of the channel table"));

    insertChannel_ = MakeAction(tr("&Insert Channel"), "InsertChannelAction", &EditCommands::InsertChannel);
    insertChannel_->setShortcut(QKeySequence(Qt::Key_Insert));
    insertChannel_->setStatusTip(tr("Insert an empty channel here; the channels below move down"));
    deleteChannel_ = MakeAction(tr("&Delete Channel"), "DeleteChannelAction", &EditCommands::DeleteChannels);
    deleteChannel_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    deleteChannel_->setStatusTip(tr("Delete the selected channels; the channels below move up"));
    moveUp_ = MakeAction(tr("&Move Channel Up"), "MoveUpAction", &EditCommands::MoveUp);
    moveUp_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    moveUp_->setStatusTip(tr("The channel trades places with the one above"));
    moveDown_ = MakeAction(tr("Move Channel D&own"), "MoveDownAction", &EditCommands::MoveDown);
    moveDown_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    moveDown_->setStatusTip(tr("The channel trades places with the one below"));

    // Shortcuts of the view's own, also where no menu bar carries them.
    view.addActions({undo_, redo_, cut_, copy_, paste_, selectAll_});
    for (QAction* action : {clear_, insertChannel_, deleteChannel_, moveUp_, moveDown_})
        OnTheGridOnly(action, view.Grid());
    // The menus take the action pointers as they are now, so every action has to exist by this
    // point.
    BuildMenus();
    view.SetContextMenu(contextMenu_);
}

// The action belongs to this object and calls run when triggered. The checked flag that the signal
// carries is dropped by the connection, as run takes no argument.
QAction* EditCommands::MakeAction(const QString& text, const char* name, void (EditCommands::*run)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, run);
    return action;
}

// Both menus hold the same QAction objects, so an action's text, key and enabled state are kept in
// one place. The context menu leaves out Undo, Redo and Select All.
void EditCommands::BuildMenus()
{
    editMenu_ = new QMenu(tr("&Edit"), &view_);
    editMenu_->setObjectName(QStringLiteral("EditMenu"));
    editMenu_->addActions({undo_, redo_});
    editMenu_->addSeparator();
    editMenu_->addActions({cut_, copy_, paste_});
    editMenu_->addSeparator();
    editMenu_->addActions({clear_, selectAll_});
    editMenu_->addSeparator();
    editMenu_->addActions({insertChannel_, deleteChannel_, moveUp_, moveDown_});

    contextMenu_ = new QMenu(&view_);
    contextMenu_->setObjectName(QStringLiteral("GridContextMenu"));
    contextMenu_->addActions({cut_, copy_, paste_});
    contextMenu_->addSeparator();
    contextMenu_->addAction(clear_);
    contextMenu_->addSeparator();
    contextMenu_->addActions({insertChannel_, deleteChannel_, moveUp_, moveDown_});
}

// Message takes the text before the caption, the reverse of the parameters here.
void EditCommands::Say(const QString& caption, const QString& text) const
{
    session_.Messages().Show(Message{text, caption, MessageKind::Warning});
}

// A step named "Delete channel 3" gives the menu text "&Undo Delete channel 3" and the same
// without the ampersand as tool tip. With no step to go to, the bare word stays and the action is
// disabled.
void EditCommands::UpdateUndoRedo()
{
    undo_->setEnabled(history_.CanUndo());
    redo_->setEnabled(history_.CanRedo());
    undo_->setText(history_.CanUndo() ? tr("&Undo %1").arg(history_.UndoText()) : tr("&Undo"));
    redo_->setText(history_.CanRedo() ? tr("&Redo %1").arg(history_.RedoText()) : tr("&Redo"));
    // Without an icon text of its own, an action shows its full text in that place, and the step's
    // name would appear there too.
    undo_->setIconText(tr("Undo"));
    redo_->setIconText(tr("Redo"));
    undo_->setToolTip(history_.CanUndo() ? tr("Undo %1").arg(history_.UndoText()) : tr("Undo"));
    redo_->setToolTip(history_.CanRedo() ? tr("Redo %1").arg(history_.RedoText()) : tr("Redo"));
}

void EditCommands::Undo()
{
    // If this commit records a step, that step is the newest one and so the one that is taken
    // back, not an older one.
    view_.CommitOpenEditor();
    history_.Undo();
}

void EditCommands::Redo()
{
    // If this commit records a new step, the undo stack drops the steps that were waiting, and
    // Redo then does nothing.
    view_.CommitOpenEditor();
    history_.Redo();
}

QList<int> EditCommands::SelectedChannels() const
{
    // The set removes duplicates and sorts: blocks of rows 5 to 6 and 2 to 5 give 2, 3, 4, 5, 6.
    // DeleteChannels relies on the rising order.
    std::set<int> channels;
    for (const CellBlock& block : view_.Grid()->SelectedBlocks())
        for (int row = qMax(1, block.top); row <= qMin(ChannelView::LastRow, block.bottom); ++row)
            channels.insert(row);
    return QList<int>(channels.begin(), channels.end());
}

// An empty selection returns false without a message, mixed columns return false with one, and
// rows is untouched in both cases. The texts come from the working copy, so an open editor must be
// committed before the call.
bool EditCommands::SelectedTexts(QList<QStringList>& rows) const
{
    const QList<CellBlock> blocks = view_.Grid()->SelectedBlocks();
    if (blocks.isEmpty())
        return false;
    // Blocks of the same columns (channels picked with Ctrl) go one under
    // the other, as a spreadsheet copies them; other shapes have no text form.
    for (const CellBlock& block : blocks) {
        // Every block is held against the first: columns 1 to 2 in rows 2 and 5 give two lines of
        // two texts, while columns 1 to 2 beside column 3 alone are refused.
        if (block.left != blocks.first().left || block.right != blocks.first().right) {
            Say(tr("Copy"), tr("These cells cannot be copied together. Select one block of "
                                        "cells, or whole channels."));
            return false;
        }
    }
    const ChannelWorkingCopy& copy = session_.WorkingCopy();
    for (const CellBlock& block : blocks) {
        for (int row = block.top; row <= block.bottom; ++row) {
            QStringList texts;
            for (int col = block.left; col <= block.right; ++col)
                texts.append(copy.Text(row, col));
            rows.append(texts);
        }
    }
    return true;
}

void EditCommands::Copy()
{
    view_.CommitOpenEditor();
    QList<QStringList> rows;
    // When the selection has no text form, the clipboard keeps what it held.
    if (SelectedTexts(rows))
        QGuiApplication::clipboard()->setText(CellTextTable(rows));
}

void EditCommands::Cut()
{
    view_.CommitOpenEditor();
    QList<QStringList> rows;
    // Cells that could not be copied are not cleared either, so a refused Cut loses nothing.
    if (!SelectedTexts(rows))
        return;
    QGuiApplication::clipboard()->setText(CellTextTable(rows));
    ClearCellsNamed(tr("Cut %n cell(s)", nullptr, SelectedCellCount()));
}

void EditCommands::Paste()
{
    view_.CommitOpenEditor();
    PasteText(QGuiApplication::clipboard()->text());
}

void EditCommands::PasteText(const QString& text)
{
    // Callers can come here without going through Paste, so the open editor is taken in here too.
    view_.CommitOpenEditor();
    const QList<QStringList> rows = ParseCellTextTable(text);
    ChannelGrid* grid = view_.Grid();
    // Without a current cell in the table the paste starts at channel 1, column 1.
    const int channel = qMax(1, grid->CurrentChannel());
    const int column = qMax(1, grid->CurrentColumn());
    // Counted on a scratch copy first, so that the step carries its number.
    ChannelWorkingCopy scratch = session_.WorkingCopy();
    const PasteResult trial = PasteCells(scratch, channel, column, rows);
    PasteResult result;
    // The trial also decides whether there is a step at all. When no cell can be taken, ApplyEdit
    // is not called and the trial's own refusals and dropped count go into the report. Otherwise
    // the same rows are pasted at the same place into the real copy, and result is filled from
    // inside the function.
    if (trial.taken > 0) {
        session_.ApplyEdit(tr("Paste %n cell(s)", nullptr, trial.taken), [&] {
            result = PasteCells(session_.WorkingCopy(), channel, column, rows);
            return result.changed;
        });
    } else {
        result = trial;
    }
    ReportPaste(result);
}

QString EditCommands::PasteRefusalLine(const PasteRefusal& refusal) const
{
    // Channel 0 marks a line whose Channel field names no channel, so there is no cell to point to
    // and the line number stands in. The text is filled in last, so a percent marker inside it is
    // not replaced.
    if (refusal.channel == 0)
        return tr("Line %1: \"%2\" is no channel: write a number from 1 to 16")
            .arg(refusal.line)
            .arg(refusal.text);
    return CellLineText(refusal.channel, refusal.column,
                        CommitRefusalText(refusal.refusal, refusal.channel, refusal.column, refusal.text));
}

// What was left out or refused goes into one warning, while frequencies that were taken but moved
// go to the status line. One paste can bring up both.
void EditCommands::ReportPaste(const PasteResult& result)
{
    // Listed each, up to a screenful.
    constexpr int kShownRefusals = 20;
    QStringList lines;
    if (result.taken == 0)
        lines.append(tr("Nothing was pasted: the clipboard holds no cells that the channel table can take."));
    if (result.dropped > 0)
        lines.append(tr("%n cell(s) beyond channel 16 or column 7 were left out.", nullptr, result.dropped));
    if (result.Refused() > 0) {
        lines.append(tr("%n cell(s) could not be taken and were left as they were:", nullptr, result.Refused()));
        // With 23 refusals the first 20 are listed and the line after them says 3 more. With fewer
        // than 20, mid returns them all.
        for (const PasteRefusal& refusal : result.refusals.mid(0, kShownRefusals))
            lines.append(PasteRefusalLine(refusal));
        if (result.Refused() > kShownRefusals)
            lines.append(tr("… and %n more.", nullptr, result.Refused() - kShownRefusals));
    }
    if (!lines.isEmpty())
        Say(tr("Paste"), lines.join(u'\n'));
    // A moved frequency counts as taken, so it is no reason for a warning and is only mentioned in
    // passing.
    if (result.moves.isEmpty() || result.taken == 0)
        return;
    const PastedMove& first = result.moves.first();
    const QString named =
        CellLineText(first.channel, first.column, FrequencyMoveText(first.typed, first.outcome, first.taken));
    // A single move is told in full. With several, their number is given and the first serves as
    // the example.
    session_.Messages().ShowStatus(
        result.moves.size() == 1
            ? named
            : tr("%n pasted frequencies were moved into the band or onto the channel steps; the first: %1", nullptr,
                 int(result.moves.size()))
                  .arg(named),
        ResultStatusMs);
}

// Both edges of a block belong to it, hence the + 1: rows 2 to 4 and columns 1 to 3 make 9 cells.
// The number goes into the names of the Cut and Clear steps.
int EditCommands::SelectedCellCount() const
{
    int cells = 0;
    for (const CellBlock& block : view_.Grid()->SelectedBlocks())
        cells += (block.bottom - block.top + 1) * (block.right - block.left + 1);
    return cells;
}

bool EditCommands::ClearCellsNamed(const QString& stepName)
{
    // The blocks are read before the edit starts, so what is cleared does not depend on the
    // selection while the table changes.
    const QList<CellBlock> blocks = view_.Grid()->SelectedBlocks();
    return session_.ApplyEdit(stepName, [&] {
        ChannelWorkingCopy& copy = session_.WorkingCopy();
        bool changed = false;
        // ClearCell stands to the left of the ||, so it runs for each cell. The other way round,
        // clearing would stop after the first cell that changed.
        for (const CellBlock& block : blocks)
            for (int channel = qMax(1, block.top); channel <= qMin(ChannelView::LastRow, block.bottom); ++channel)
                for (int column = qMax(1, block.left); column <= qMin(ChannelView::LastColumn, block.right); ++column)
                    changed = copy.ClearCell(channel, column).changed || changed;
        return changed;
    });
}

void EditCommands::ClearCells()
{
    view_.CommitOpenEditor();
    ClearCellsNamed(tr("Clear %n cell(s)", nullptr, SelectedCellCount()));
}

void EditCommands::SelectAll()
{
    view_.CommitOpenEditor();
    view_.Grid()->selectAll();
}

void EditCommands::InsertChannel()
{
    view_.CommitOpenEditor();
    const int channel = qMax(1, view_.Grid()->CurrentChannel());
    // Tested after the commit, because the edit that was open may have filled or emptied the last
    // channel.
    if (!session_.WorkingCopy().IsEmpty(ChannelView::LastRow)) {
        Say(tr("Insert Channel"), tr("No channel can be inserted: channel 16 is in use and would "
                                              "fall off the end. Clear or delete a channel first."));
        return;
    }
    // The rp16:: is needed: inside this class the plain name finds the member function, not the
    // one that shifts the channels. The image is passed along because whole channels move in it
    // too.
    session_.ApplyEdit(tr("Insert channel %1").arg(channel),
                    [&] { return rp16::InsertChannel(session_.WorkingCopy(), session_.Image(), channel); });
}

void EditCommands::DeleteChannels()
{
    view_.CommitOpenEditor();
    const QList<int> channels = SelectedChannels();
    if (channels.isEmpty())
        return;
    const QString name = channels.size() == 1
        ? tr("Delete channel %1").arg(channels.first())
        : tr("Delete %n channel(s)", nullptr, int(channels.size()));
    // If channels 3 and 5 were deleted from the top, the old 5 would sit at 4 once 3 was gone, and
    // deleting 5 would hit the old 6.
    session_.ApplyEdit(name, [&] {
        // From the bottom up, so that each channel is still where it was.
        for (auto it = channels.rbegin(); it != channels.rend(); ++it)
            DeleteChannel(session_.WorkingCopy(), session_.Image(), *it);
        return true;
    });
}

void EditCommands::MoveUp() { MoveCurrentChannel(-1); }

void EditCommands::MoveDown() { MoveCurrentChannel(+1); }

// step is -1 for up and +1 for down. Nothing happens without a current channel or at either end:
// channel 1 moved up would be 0, and channel 16 moved down would be 17.
void EditCommands::MoveCurrentChannel(int step)
{
    view_.CommitOpenEditor();
    ChannelGrid* grid = view_.Grid();
    const int channel = grid->CurrentChannel();
    const int other = channel + step;
    if (channel < 1 || other < 1 || other > ChannelView::LastRow)
        return;
    const QString name = step < 0 ? tr("Move channel %1 up").arg(channel) : tr("Move channel %1 down").arg(channel);
    // The selection follows only when the swap was made, so pressing the key again carries the
    // same channel further.
    if (session_.ApplyEdit(name, [&] { return SwapChannels(session_.WorkingCopy(), session_.Image(), channel, other); }))
        grid->SelectCell(other, qMax(1, grid->CurrentColumn()));  // the cell goes with its channel
}

}  // namespace rp16
