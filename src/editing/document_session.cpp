#include "editing/document_session.h"

#include "program/reporter.h"

namespace rp16 {

DocumentSession::DocumentSession(AppState& state, Reporter& messages, QObject* parent)
    : QObject(parent), state_(state), messages_(messages), document_(image_)
{
    connect(this, &DocumentSession::Edited, &document_, [this] { document_.SetModified(true); });
}

DocumentSession::~DocumentSession() = default;

void DocumentSession::UseTable(ChannelTableModel& model, DocumentHistory& history)
{
    model_ = &model;
    history_ = &history;
    FollowDocument(history, document_);
    connect(&model, &ChannelTableModel::Edited, this, &DocumentSession::Edited);
}

void DocumentSession::CommitEdits()
{
    // The views take in what they hold open when the table is read whole.
    Q_EMIT model_->PendingEditsWanted();
}

void DocumentSession::StoreGridInImage()
{
    model_->StoreInImage(image_);
}

void DocumentSession::ShowImageInGrid()
{
    model_->ShowImage(image_);
}

bool DocumentSession::ApplyEdit(const QString& stepName, const std::function<bool()>& change)
{
    return model_->Apply(stepName, change);
}

void DocumentSession::RecordStep(const QString& name, const std::function<void()>& change)
{
    history_->Record(name, change);
}

void DocumentSession::MarkModified()
{
    Q_EMIT Edited();
}

bool DocumentSession::OpenDocument(const QString& path)
{
    return opener_ && opener_(path);
}

}  // namespace rp16
