// The Edit menu of the channel grid and its context menu: Undo and Redo, the
// clipboard, and the commands on whole channels. Each command first takes in
// an edit that is still open, then runs, as one step of the undo history.
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;

namespace rp16 {

class ChannelView;
class DocumentHistory;
class DocumentSession;
struct PasteRefusal;
struct PasteResult;

class EditCommands : public QObject {
    Q_OBJECT
public:
    // The commands act on the session's table through the selection of
    // view, which owns them; their menus go to the view's parts.
    EditCommands(DocumentSession& session, ChannelView& view);

    QAction* UndoAction() const { return undo_; }
    QAction* RedoAction() const { return redo_; }
    QAction* CutAction() const { return cut_; }
    QAction* CopyAction() const { return copy_; }
    QAction* PasteAction() const { return paste_; }
    QAction* ClearAction() const { return clear_; }
    QAction* SelectAllAction() const { return selectAll_; }
    QAction* InsertChannelAction() const { return insertChannel_; }
    QAction* DeleteChannelAction() const { return deleteChannel_; }
    QAction* MoveUpAction() const { return moveUp_; }
    QAction* MoveDownAction() const { return moveDown_; }
    // The Edit menu, for the main window's menu bar, and the grid's context
    // menu; both owned by the view.
    QMenu* EditMenu() const { return editMenu_; }
    QMenu* ContextMenu() const { return contextMenu_; }

    void Undo();
    void Redo();
    void Cut();
    void Copy();
    void Paste();
    // Clears the selected cells as Delete does: a tone or an option back to
    // its default, a Frequency 2 to an unused one, a Frequency 1 deletes its
    // channel (as typing nothing there does).
    void ClearCells();
    void SelectAll();
    void InsertChannel();
    void DeleteChannels();
    void MoveUp();
    void MoveDown();

    // What Paste does with text, at the current cell (the clipboard's text
    // goes through here).
    void PasteText(const QString& text);

private:
    QAction* MakeAction(const QString& text, const char* name, void (EditCommands::*run)());
    void BuildMenus();
    void UpdateUndoRedo();
    // Channels 1..16 that some selected cell lies in, top to bottom.
    QList<int> SelectedChannels() const;
    // The texts of the selected cells, one list per row; false (with a
    // message) when the selection is not one block or blocks of the same
    // columns.
    bool SelectedTexts(QList<QStringList>& rows) const;
    bool ClearCellsNamed(const QString& stepName);
    // The selected cells, one block after another.
    int SelectedCellCount() const;
    void ReportPaste(const PasteResult& result);
    // "Channel 3, Tone 1: why", or the line whose Channel field names none.
    QString PasteRefusalLine(const PasteRefusal& refusal) const;
    void Say(const QString& caption, const QString& text) const;
    void MoveCurrentChannel(int step);

    DocumentSession& session_;
    ChannelView& view_;
    DocumentHistory& history_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    QAction* clear_ = nullptr;
    QAction* selectAll_ = nullptr;
    QAction* insertChannel_ = nullptr;
    QAction* deleteChannel_ = nullptr;
    QAction* moveUp_ = nullptr;
    QAction* moveDown_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* contextMenu_ = nullptr;
};

}  // namespace rp16
