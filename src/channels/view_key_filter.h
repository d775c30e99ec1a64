// The ChannelView's filter on the keyboard and mouse events of its grid and
// in-place editors, seen before the widgets handle them: Enter opens or takes
// an edit and moves on, the arrow keys wrap between rows, the frequency
// editor takes only digits and a decimal point, right-button presses on the
// grid are dropped and its context menu opens the channel commands.
#pragma once

#include <QObject>

class QContextMenuEvent;
class QKeyEvent;

namespace rp16 {

class ChannelView;

// What the filter does with a key press, by the widget that has the focus.
enum class KeyRule {
    Pass,             // ordinary handling
    Discard,          // dropped
    DecimalPoint,     // the keypad's decimal key: types a point whatever the layout
    CommitDown,       // take the edit, then move down
    CommitRight,      // take the edit, then move right
    CommitLeft,       // take the edit, then move left
    CancelEdit,       // close the editor, the cell as it was
    OpenEditor,       // open the editor of the current cell
    EditKeepingText,  // open it with the cell's text, the cursor at its end
    StartTyping,      // open it, the key typed in place of the cell's text
    WrapToNextRow,    // ordinary handling, then Home and Down
    WrapToPreviousRow, // ordinary handling, then End and Up
    ContextMenu       // the grid's context menu at the current cell
};

enum class KeyFocus { FrequencyEditor, ListEditor, Grid };

// row and col are the grid's current cell; typedEmpty tells whether the
// frequency editor's text is empty.
// The frequency editor edits like a text field (Home, End, Shift+arrows,
// Ctrl+A) but takes only digits and a decimal point, a comma typed as the
// point; Tab takes any edit and moves on. On the grid, F2 and a digit start
// an edit.
KeyRule KeyRuleFor(KeyFocus focus, int key, Qt::KeyboardModifiers modifiers, int row, int col,
                   bool typedEmpty);

class ViewKeyFilter : public QObject {
    Q_OBJECT

public:
    explicit ViewKeyFilter(ChannelView& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FilterKey(QObject* watched, QKeyEvent* key);
    // The typed key goes into the editor just opened for the current cell.
    void StartTyping(const QKeyEvent* key);
    // Whether key is one the frequency editor keeps for itself even where a
    // window command has it as its shortcut (Ctrl+A).
    bool FrequencyEditorKeeps(const QKeyEvent* key) const;
    bool OpenContextMenu(QObject* watched, QContextMenuEvent* event);
    // From the keyboard: at the current cell.
    void OpenContextMenuAtCurrentCell();
    // Whether key is the shortcut of one of the window's commands.
    bool IsWindowShortcut(const QKeyEvent* key) const;
    void Queue(int key);

    ChannelView& view_;
};

}  // namespace rp16
