/*
 * Joins the image, the channel table with its model and undo history, and the document's modified
 * mark. An edit goes through the model, which reaches the history by way of the recorder set in
 * Table. The model's Edited signal is relayed as the session's own, and that signal marks the
 * document modified. OpenTable has to run before any method that goes through table_.
 */
#include "editing/document_session.h"

#include "program/reporter.h"

namespace rp16 {

DocumentSession::DocumentSession(AppState& state, Reporter& messages, QObject* parent)
    : QObject(parent), state_(state), messages_(messages), document_(image_)
{
    connect(this, &DocumentSession::Edited, &document_, [this] { document_.SetModified(true); });
}

DocumentSession::~DocumentSession() = default;

// The copy is declared first, so it exists when the model and the history are built on it, and it
// is destroyed last.
DocumentSession::Table::Table(int languageIndex, MemoryImage& image)
    : copy(languageIndex), model(copy), history(image, copy)
{
    model.SetStepRecorder([this](const QString& name, const std::function<void()>& change, StepKind kind) {
        return history.Record(name, change, kind);
    });
    QObject::connect(&history, &DocumentHistory::Restored, &model, &ChannelTableModel::Refresh);
}

void DocumentSession::OpenTable()
{
    // A second call keeps the table in place, and with it its edits and undo steps.
    if (table_)
        return;
    table_ = std::make_unique<Table>(state_.languageIndex, image_);
    FollowDocument(table_->history, document_);
    connect(&table_->model, &ChannelTableModel::Edited, this, &DocumentSession::Edited);
    connect(&table_->model, &ChannelTableModel::Notice, this,
            [this](const QString& text) { messages_.ShowStatus(text, ResultStatusMs); });
}

void DocumentSession::CommitEdits()
{
    // The views take in what they hold open when the table is read whole.
    Model().TakePendingEdits();
}

void DocumentSession::StoreGridInImage()
{
    Model().StoreInImage(image_);
}

void DocumentSession::ShowImageInGrid()
{
    Model().ShowImage(image_);
}

bool DocumentSession::ApplyEdit(const QString& stepName, const std::function<bool()>& change)
{
    return Model().Apply(stepName, change);
}

void DocumentSession::RecordStep(const QString& name, const std::function<void()>& change)
{
    History().Record(name, change);
}

void DocumentSession::MarkModified()
{
    Q_EMIT Edited();
}

bool DocumentSession::OpenDocument(const QString& path)
{
    // False as well while no opener has been set.
    return opener_ && opener_(path);
}

}  // namespace rp16
