#include "channels/view_key_filter.h"

#include "channels/channel_view.h"
#include "channels/channel_columns.h"
#include "channels/channel_grid.h"
#include "widgets/input_method_refusal.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace rp16 {

namespace {

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool IsDigit(int key) { return key >= Qt::Key_0 && key <= Qt::Key_9; }

bool IsTab(int key, Qt::KeyboardModifiers modifiers)
{
    return (key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
}

// Tab moves on, Shift+Tab (a Backtab) back.
KeyRule TabRule(int key, Qt::KeyboardModifiers modifiers)
{
    return key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier) ? KeyRule::CommitLeft : KeyRule::CommitRight;
}

// The menu key and Shift+F10 open a context menu, in the grid and in its
// editors alike (the platform turns only the menu key into a context-menu
// event, and not everywhere).
bool IsContextMenuKey(int key, Qt::KeyboardModifiers modifiers)
{
    return (key == Qt::Key_Menu && !(modifiers & ~Qt::KeypadModifier))
           || (key == Qt::Key_F10 && (modifiers & ~Qt::KeypadModifier) == Qt::ShiftModifier);
}

KeyRule FrequencyKeyRule(int key, Qt::KeyboardModifiers modifiers, bool typedEmpty)
{
    if (IsEnter(key))
        return typedEmpty ? KeyRule::CommitDown : KeyRule::CommitRight;
    if (key == Qt::Key_Escape)
        return KeyRule::CancelEdit;
    if (IsTab(key, modifiers))
        return TabRule(key, modifiers);
    switch (key) {
    // Moving and selecting inside the text, Shift and Ctrl included.
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return KeyRule::Pass;
    default:
        break;
    }
    if (key == Qt::Key_A && (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier)
        return KeyRule::Pass;  // the whole text selected
    if (modifiers & Qt::KeypadModifier) {
        if (IsDigit(key))
            return KeyRule::Pass;
        // The keypad's decimal key gives a comma on some layouts.
        if (key == Qt::Key_Period || key == Qt::Key_Comma)
            return KeyRule::DecimalPoint;
        return KeyRule::Discard;
    }
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return KeyRule::Discard;
    if (IsDigit(key) || key == Qt::Key_Period)
        return KeyRule::Pass;
    // A decimal comma, as German and other desktops write it.
    if (key == Qt::Key_Comma)
        return KeyRule::DecimalPoint;
    return KeyRule::Discard;
}

KeyRule GridKeyRule(int key, Qt::KeyboardModifiers modifiers, int row, int col)
{
    if (IsEnter(key))
        return KeyRule::OpenEditor;
    if (key == Qt::Key_F2 && !(modifiers & ~Qt::KeypadModifier))
        return KeyRule::EditKeepingText;
    // Typing a digit starts an edit where one can be typed or picked by it:
    // a frequency, or a tone of the list.
    const ColumnKind kind = ColumnKindOf(col);
    if (IsDigit(key) && !(modifiers & ~Qt::KeypadModifier)
        && (kind == ColumnKind::Frequency || kind == ColumnKind::Tone))
        return KeyRule::StartTyping;
    // Shift+arrows widen the selection; they stay in the row.
    if (modifiers & Qt::ShiftModifier)
        return KeyRule::Pass;
    if (key == Qt::Key_Right && col == ChannelView::LastColumn && row < ChannelView::LastRow)
        return KeyRule::WrapToNextRow;
    if (key == Qt::Key_Left && col == 1 && row > 1)
        return KeyRule::WrapToPreviousRow;
    return KeyRule::Pass;
}

}  // namespace

KeyRule KeyRuleFor(KeyFocus focus, int key, Qt::KeyboardModifiers modifiers, int row, int col,
                   bool typedEmpty)
{
    if (IsContextMenuKey(key, modifiers))
        return KeyRule::ContextMenu;
    switch (focus) {
    case KeyFocus::FrequencyEditor:
        return FrequencyKeyRule(key, modifiers, typedEmpty);
    case KeyFocus::ListEditor:
        if (key == Qt::Key_Escape)
            return KeyRule::CancelEdit;
        if (IsTab(key, modifiers))
            return TabRule(key, modifiers);
        return IsEnter(key) ? KeyRule::CommitRight : KeyRule::Pass;
    case KeyFocus::Grid:
        return GridKeyRule(key, modifiers, row, col);
    }
    return KeyRule::Pass;
}

ViewKeyFilter::ViewKeyFilter(ChannelView& view) : QObject(&view), view_(view)
{
    ChannelGrid* grid = view_.Grid();
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    for (QObject* header : {static_cast<QObject*>(grid->horizontalHeader()->viewport()),
                            static_cast<QObject*>(grid->verticalHeader()->viewport())})
        header->installEventFilter(this);
    view_.FrequencyEditor()->installEventFilter(this);
    view_.ToneEditor()->installEventFilter(this);
    view_.OptionEditor()->installEventFilter(this);
}

bool ViewKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return FilterKey(watched, static_cast<QKeyEvent*>(event));
    case QEvent::ShortcutOverride: {
        const bool onEditor = watched == view_.FrequencyEditor() || watched == view_.ToneEditor()
                              || watched == view_.OptionEditor();
        if (!onEditor)
            return false;
        // The window's commands work while an edit is open: the edit is
        // taken in first, then the command runs.
        // Kept from the editor too, which would claim Ctrl+Z or Ctrl+C for
        // its own text; only what a text field does with its own text
        // (Ctrl+A) stays the frequency editor's.
        auto* pressed = static_cast<QKeyEvent*>(event);
        if (!(watched == view_.FrequencyEditor() && FrequencyEditorKeeps(pressed)) && IsWindowShortcut(pressed)) {
            view_.CommitOpenEditor();
            event->ignore();
            return true;
        }
        // Other keys are the editor's own: the channel commands that answer
        // only on the grid (Delete, Alt+Down) must not take them from an
        // editor lying in it, nor may keys that the frequency editor refuses
        // trigger anything. Claimed here, they become key presses.
        event->accept();
        return true;
    }
    case QEvent::InputMethodQuery:
        return watched == view_.FrequencyEditor() && RefuseInputMethodQuery(event);
    case QEvent::ContextMenu:
        return OpenContextMenu(watched, static_cast<QContextMenuEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched != view_.FrequencyEditor() && watched != view_.ToneEditor()
            && watched != view_.OptionEditor())
            return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        return false;
    default:
        return false;
    }
}

bool ViewKeyFilter::FilterKey(QObject* watched, QKeyEvent* key)
{
    ChannelGrid* grid = view_.Grid();
    QLineEdit* frequency = view_.FrequencyEditor();
    KeyFocus focus;
    if (watched == frequency)
        focus = KeyFocus::FrequencyEditor;
    else if (watched == view_.ToneEditor() || watched == view_.OptionEditor())
        focus = KeyFocus::ListEditor;
    else if (watched == grid)
        focus = KeyFocus::Grid;
    else
        return false;

    // A key queued for the grid before an editor was opened again (a quick
    // click after Enter) would move the cell under the open edit; the edit's
    // own cell wins.
    if (focus == KeyFocus::Grid && view_.EditorOpen())
        return true;

    const KeyRule rule =
        KeyRuleFor(focus, key->key(), key->modifiers(), grid->CurrentChannel(), grid->CurrentColumn(), frequency->text().isEmpty());
    switch (rule) {
    case KeyRule::Pass:
        return false;
    case KeyRule::Discard:
        return true;
    case KeyRule::DecimalPoint:
        frequency->insert(QStringLiteral("."));
        return true;
    case KeyRule::CommitDown:
    case KeyRule::CommitRight:
    case KeyRule::CommitLeft:
        view_.CommitOpenEditor();
        Queue(rule == KeyRule::CommitDown ? Qt::Key_Down : rule == KeyRule::CommitLeft ? Qt::Key_Left : Qt::Key_Right);
        return true;
    case KeyRule::CancelEdit:
        view_.CancelOpenEditor();
        return true;
    case KeyRule::OpenEditor:
        view_.OpenCellEditor();
        return true;
    case KeyRule::EditKeepingText:
        view_.OpenCellEditor();
        if (frequency->isVisible())
            frequency->end(false);
        return true;
    case KeyRule::StartTyping:
        view_.OpenCellEditor();
        StartTyping(key);
        return true;
    case KeyRule::WrapToNextRow:
        Queue(Qt::Key_Home);
        Queue(Qt::Key_Down);
        return false;
    case KeyRule::WrapToPreviousRow:
        Queue(Qt::Key_End);
        Queue(Qt::Key_Up);
        return false;
    case KeyRule::ContextMenu:
        OpenContextMenuAtCurrentCell();
        return true;
    }
    return false;
}

void ViewKeyFilter::StartTyping(const QKeyEvent* key)
{
    const QString digit(QChar(u'0' + (key->key() - Qt::Key_0)));
    QLineEdit* frequency = view_.FrequencyEditor();
    if (frequency->isVisible()) {
        frequency->setText(digit);
        return;
    }
    // A tone list goes to the first entry that begins with the digit.
    QComboBox* tones = view_.ToneEditor();
    if (tones->isVisible()) {
        QKeyEvent typed(QEvent::KeyPress, key->key(), Qt::NoModifier, digit);
        QCoreApplication::sendEvent(tones, &typed);
    }
}

bool ViewKeyFilter::FrequencyEditorKeeps(const QKeyEvent* key) const
{
    return KeyRuleFor(KeyFocus::FrequencyEditor, key->key(), key->modifiers(), 0, 0, false) == KeyRule::Pass;
}

bool ViewKeyFilter::IsWindowShortcut(const QKeyEvent* key) const
{
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    const QList<QAction*> actions = view_.window()->findChildren<QAction*>();
    return std::any_of(actions.begin(), actions.end(), [&pressed](const QAction* action) {
        const Qt::ShortcutContext context = action->shortcutContext();
        // Disabled ones too: Undo may become possible by the very edit taken in.
        return (context == Qt::WindowShortcut || context == Qt::ApplicationShortcut)
               && action->shortcuts().contains(pressed);
    });
}

bool ViewKeyFilter::OpenContextMenu(QObject* watched, QContextMenuEvent* event)
{
    ChannelGrid* grid = view_.Grid();
    const QPoint pos = event->pos();
    if (watched == grid->viewport()) {
        const int row = grid->rowAt(pos.y());
        const int col = grid->columnAt(pos.x());
        view_.OpenContextMenu(row < 0 ? -1 : row + 1, col < 0 ? -1 : col + 1, event->globalPos());
        return true;
    }
    if (watched == grid->verticalHeader()->viewport()) {
        const int row = grid->verticalHeader()->logicalIndexAt(pos.y());
        view_.OpenContextMenu(row < 0 ? -1 : row + 1, 0, event->globalPos());
        return true;
    }
    if (watched == grid) {
        // From the keyboard, where the platform makes an event of the key.
        OpenContextMenuAtCurrentCell();
        return true;
    }
    return false;
}

void ViewKeyFilter::OpenContextMenuAtCurrentCell()
{
    ChannelGrid* grid = view_.Grid();
    const QRect cell = grid->visualRect(grid->currentIndex());
    view_.OpenContextMenu(grid->CurrentChannel(), grid->CurrentColumn(), grid->viewport()->mapToGlobal(cell.center()));
}

void ViewKeyFilter::Queue(int key)
{
    // Posted to the grid, the key passes this filter again when it is taken
    // from the queue, so a queued Right in the last column wraps as well.
    QCoreApplication::postEvent(view_.Grid(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
}

}  // namespace rp16
