#include "editing/edit_commands.h"

#include "channels/channel_view.h"
#include "editing/document_history.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QStyle>

namespace rp16 {

EditCommands::EditCommands(ChannelView& view, DocumentHistory& history)
    : QObject(&view), view_(view), history_(history)
{
    QStyle* style = view.style();
    undo_ = MakeAction(tr("&Undo"), "UndoAction", &EditCommands::Undo);
    undo_->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo"), style->standardIcon(QStyle::SP_ArrowBack)));
    undo_->setShortcut(QKeySequence::Undo);
    redo_ = MakeAction(tr("&Redo"), "RedoAction", &EditCommands::Redo);
    redo_->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo"), style->standardIcon(QStyle::SP_ArrowForward)));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(&history_, &DocumentHistory::StepsChanged, this, &EditCommands::UpdateUndoRedo);
    UpdateUndoRedo();

    editMenu_ = new QMenu(tr("&Edit"), &view);
    editMenu_->setObjectName(QStringLiteral("EditMenu"));
    editMenu_->addAction(undo_);
    editMenu_->addAction(redo_);
    // Shortcuts of the view's own, also where no menu bar carries them.
    view.addActions({undo_, redo_});
}

QAction* EditCommands::MakeAction(const QString& text, const char* name, void (EditCommands::*run)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, run);
    return action;
}

void EditCommands::UpdateUndoRedo()
{
    undo_->setEnabled(history_.CanUndo());
    redo_->setEnabled(history_.CanRedo());
    undo_->setText(history_.CanUndo() ? tr("&Undo %1").arg(history_.UndoText()) : tr("&Undo"));
    redo_->setText(history_.CanRedo() ? tr("&Redo %1").arg(history_.RedoText()) : tr("&Redo"));
    undo_->setIconText(tr("Undo"));
    redo_->setIconText(tr("Redo"));
    undo_->setToolTip(history_.CanUndo() ? tr("Undo %1").arg(history_.UndoText()) : tr("Undo"));
    redo_->setToolTip(history_.CanRedo() ? tr("Redo %1").arg(history_.RedoText()) : tr("Redo"));
}

void EditCommands::Undo()
{
    view_.CommitOpenEditor();
    history_.Undo();
}

void EditCommands::Redo()
{
    view_.CommitOpenEditor();
    history_.Redo();
}

}  // namespace rp16
