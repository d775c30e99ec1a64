// The Edit menu of the channel grid and its context menu: Undo and Redo, the
// clipboard, and the commands on whole channels. Each command first takes in
// an edit that is still open, then runs.
#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace rp16 {

class ChannelView;
class DocumentHistory;

class EditCommands : public QObject {
    Q_OBJECT
public:
    EditCommands(ChannelView& view, DocumentHistory& history);

    QAction* UndoAction() const { return undo_; }
    QAction* RedoAction() const { return redo_; }
    // The Edit menu, for the main window's menu bar; owned by the view.
    QMenu* EditMenu() const { return editMenu_; }

    void Undo();
    void Redo();

private:
    QAction* MakeAction(const QString& text, const char* name, void (EditCommands::*run)());
    void UpdateUndoRedo();

    ChannelView& view_;
    DocumentHistory& history_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QMenu* editMenu_ = nullptr;
};

}  // namespace rp16
