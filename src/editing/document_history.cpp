/*
 * Keeps undo steps as pairs of whole document states, the image plus the table. Record takes the
 * state before and after a change and pushes a DocumentStep only when they differ; undo and redo
 * hand a stored state to Apply, which restores both parts and emits Restored. IsModified looks at
 * the steps between the saved position and the current one, and FollowDocument ties saving and
 * replacing the document to the stack.
 */
#include "editing/document_history.h"

#include "image/image_document.h"

#include <QUndoCommand>

namespace rp16 {

namespace {

// Enough for a long session; a step holds two states of a few kilobytes.
constexpr int kUndoLimit = 500;

// The image as the next StoreGridInImage would leave it: two states that
// differ only in channel bytes the table rewrites are the same document.
MemoryImage StoredImage(const DocumentState& state)
{
    // Works on a copy, so comparing never touches the state.
    MemoryImage image = state.image;
    StoreTableInImage(state.table, image);
    return image;
}

bool SameDocument(const DocumentState& a, const DocumentState& b)
{
    return a.table == b.table && StoredImage(a) == StoredImage(b);
}

}  // namespace

class DocumentStep : public QUndoCommand {
public:
    DocumentStep(DocumentHistory& history, const QString& name, DocumentState before, DocumentState after,
                 DocumentHistory::StepKind kind)
        : QUndoCommand(name), history_(history), before_(std::move(before)), after_(std::move(after)), kind_(kind)
    {
    }

    void undo() override { history_.Apply(before_); }

    void redo() override
    {
        // The change has been made already when the step is pushed.
        if (pushed_)
            history_.Apply(after_);
        pushed_ = true;
    }

    DocumentHistory::StepKind Kind() const { return kind_; }

private:
    DocumentHistory& history_;
    const DocumentState before_;
    const DocumentState after_;
    const DocumentHistory::StepKind kind_;
    bool pushed_ = false;
};

DocumentHistory::DocumentHistory(MemoryImage& image, ChannelWorkingCopy& copy, QObject* parent)
    : QObject(parent), image_(image), copy_(copy)
{
    stack_.setUndoLimit(kUndoLimit);
    // Both signals are needed: moving along the stack can change the answer while the stack's
    // clean flag stays the same, because IsModified also looks at step kinds.
    auto modified = [this] { Q_EMIT ModifiedChanged(IsModified()); };
    connect(&stack_, &QUndoStack::indexChanged, this, modified);
    connect(&stack_, &QUndoStack::cleanChanged, this, modified);
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(&stack_, signal, this, &DocumentHistory::StepsChanged);
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(&stack_, signal, this, &DocumentHistory::StepsChanged);
}

DocumentHistory::~DocumentHistory()
{
    // The stack clears itself as it goes; nobody is to hear of that.
    QObject::disconnect(&stack_, nullptr, this, nullptr);
}

DocumentState DocumentHistory::State() const
{
    return DocumentState{image_, copy_.Table()};
}

MemoryImage DocumentHistory::StoredImage() const
{
    return rp16::StoredImage(State());
}

bool DocumentHistory::Record(const QString& name, const std::function<void()>& change, StepKind kind)
{
    // A change made inside another belongs to the outer step, which compares the states once it is
    // finished; true here does not mean that anything changed.
    if (recording_ > 0) {
        change();
        return true;
    }
    DocumentState before = State();
    ++recording_;
    change();
    --recording_;
    DocumentState after = State();
    // Pushing would also drop the steps still open to redo, so a change without effect pushes
    // nothing.
    if (SameDocument(before, after))
        return false;
    stack_.push(new DocumentStep(*this, name, std::move(before), std::move(after), kind));
    return true;
}

StepRunner DocumentHistory::Runner()
{
    return [this](const QString& name, const std::function<void()>& change) { Record(name, change); };
}

void DocumentHistory::Clear()
{
    // Clearing leaves the empty stack clean, so IsModified is false afterwards.
    stack_.clear();
}

void DocumentHistory::MarkSaved()
{
    stack_.setClean();
}

bool DocumentHistory::IsModified() const
{
    const int clean = stack_.cleanIndex();
    if (clean < 0)
        return true;  // the saved state is no longer on the stack
    // Works in both directions: saved at 2 and now at 5, commands 2, 3 and 4 are checked; saved at
    // 5 and undone to 2, the same three.
    const int from = qMin(clean, stack_.index());
    const int to = qMax(clean, stack_.index());
    for (int i = from; i < to; ++i)
        if (static_cast<const DocumentStep*>(stack_.command(i))->Kind() == StepKind::Change)
            return true;
    return false;
}

void DocumentHistory::Apply(const DocumentState& state)
{
    // Both parts are set before the signal, so that listeners see image and table of the same
    // state.
    image_ = state.image;
    copy_.SetTable(state.table);
    Q_EMIT Restored();
}

void FollowDocument(DocumentHistory& history, ImageDocument& document)
{
    QObject::connect(&document, &ImageDocument::Replaced, &history, &DocumentHistory::Clear);
    QObject::connect(&document, &ImageDocument::Saved, &history, &DocumentHistory::MarkSaved);
    QObject::connect(&history, &DocumentHistory::ModifiedChanged, &document, &ImageDocument::SetModified);
}

}  // namespace rp16
