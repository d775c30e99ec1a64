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
    CancelEdit,       // close the editor, the cell as it was
    OpenEditor,       // open the editor of the current cell
    WrapToNextRow,    // ordinary handling, then Home and Down
    WrapToPreviousRow // ordinary handling, then End and Up
};

enum class KeyFocus { FrequencyEditor, ListEditor, Grid };

// row and col are the grid's current cell; typedEmpty tells whether the
// frequency editor's text is empty.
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
    bool OpenContextMenu(QObject* watched, QContextMenuEvent* event);
    // Whether key is the shortcut of one of the window's commands.
    bool IsWindowShortcut(const QKeyEvent* key) const;
    void Queue(int key);

    ChannelView& view_;
};

}  // namespace rp16
