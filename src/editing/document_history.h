// The undo history of the document. Every step holds the whole document
// before and after (the 1024 image bytes and the working copy of the channel
// table, a few kilobytes), so undoing a step puts back exactly what the user
// saw and exactly the bytes that were there, whatever the step did.
#pragma once

#include "channels/channel_working_copy.h"
#include "channels/step_recorder.h"
#include "editing/step_runner.h"
#include "image/memory_image.h"

#include <QObject>
#include <QUndoStack>

namespace rp16 {

class ImageDocument;

// The document as one value: what a step holds before and after.
struct DocumentState {
    MemoryImage image;
    ChannelTable table;
};

class DocumentHistory : public QObject {
    Q_OBJECT
public:
    using StepKind = rp16::StepKind;

    DocumentHistory(MemoryImage& image, ChannelWorkingCopy& copy, QObject* parent = nullptr);
    ~DocumentHistory() override;

    // Runs change and records what it did to the image and the working copy
    // as one step named name; nothing is recorded when the document came out
    // the same. A Record inside another one's change becomes part of that
    // step. True when the document changed.
    bool Record(const QString& name, const std::function<void()>& change, StepKind kind = StepKind::Change);
    StepRunner Runner();

    bool CanUndo() const { return stack_.canUndo(); }
    bool CanRedo() const { return stack_.canRedo(); }
    QString UndoText() const { return stack_.undoText(); }
    QString RedoText() const { return stack_.redoText(); }
    int StepCount() const { return stack_.count(); }
    void Undo() { stack_.undo(); }
    void Redo() { stack_.redo(); }

    // New and Open: nothing before the new document to go back to.
    void Clear();
    // Save: the document as it is now is the file's.
    void MarkSaved();
    // Whether the document differs from its file (or from the new one): a
    // step other than a preset lies between here and the saved state.
    bool IsModified() const;

    DocumentState State() const;
    // The image as saving it now would write it.
    MemoryImage StoredImage() const;

Q_SIGNALS:
    // Undo or Redo put another state in place; the views show it.
    void Restored();
    void ModifiedChanged(bool modified);
    // The texts of Undo and Redo or their availability changed.
    void StepsChanged();

private:
    friend class DocumentStep;
    void Apply(const DocumentState& state);

    MemoryImage& image_;
    ChannelWorkingCopy& copy_;
    QUndoStack stack_;
    int recording_ = 0;  // nested Record calls
};

// Keeps the history with the document: New and Open clear it, Save marks the
// saved state, and the unsaved mark follows Undo and Redo.
void FollowDocument(DocumentHistory& history, ImageDocument& document);

}  // namespace rp16
