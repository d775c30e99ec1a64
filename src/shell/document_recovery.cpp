/*
 * Keeps a copy of the modified document on disk and offers back what an ended program left there.
 * A change in the document or its history starts a one-second timer, whose end hands a copy of the
 * image to a worker thread; a document no longer modified has its kept copy dropped. The mutex
 * guards the recovery store, and the generation number tells a waiting worker that its copy is out
 * of date. At start a second worker looks for left copies, and the answer comes back to the
 * window's thread, where the question is asked and the image put in.
 */
#include "shell/document_recovery.h"

#include "editing/document_session.h"
#include "program/reporter.h"
#include "shell/main_frame.h"
#include "work/background_worker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace rp16 {

namespace {

// Long enough to gather a burst of typing into one write, short enough that
// a crash takes hardly anything along.
constexpr int kKeepDelayMs = 1000;

}  // namespace

// Three wordings: a new image without a file, a file that is gone, and a file still there. The
// first two are restored as a new image, as AskAbout does.
QString RestoreQuestion(const LeftRecovery& left)
{
    // When the copy last kept the changes; it ended some time after that.
    const QString when = left.saved.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    if (left.origin.isEmpty())
        return QCoreApplication::translate("rp16::DocumentRecovery",
                                           "rp16 ended after %1 before the changes to a new image were saved. "
                                           "Restore them?")
            .arg(when);
    const QString shown = QDir::toNativeSeparators(left.origin);
    if (!QFileInfo(left.origin).isFile())
        return QCoreApplication::translate("rp16::DocumentRecovery",
                                           "rp16 ended after %1 before the changes to %2 were saved. That file "
                                           "is no longer there; restore the changes as a new image?")
            .arg(when, shown);
    return QCoreApplication::translate("rp16::DocumentRecovery",
                                       "rp16 ended after %1 before the changes to %2 were saved. Restore them?")
        .arg(when, shown);
}

DocumentRecovery::DocumentRecovery(DocumentSession& session, QString folder, QObject* parent,
                                   LeftRecoveryFinder finder)
    : QObject(parent),
      session_(session),
      recovery_(std::move(folder)),
      finder_(std::move(finder)),
      search_(std::make_unique<BackgroundWorker>()),
      worker_(std::make_unique<BackgroundWorker>())
{
    delay_.setSingleShot(true);
    delay_.setInterval(kKeepDelayMs);
    connect(&delay_, &QTimer::timeout, this, &DocumentRecovery::KeepInBackground);
    // The flag is cleared before the next keep starts, so many changes during one write lead to
    // one further write, and that one takes the newest image.
    connect(worker_.get(), &BackgroundWorker::Done, this, [this] {
        if (std::exchange(keepAgain_, false))
            KeepInBackground();
    });
    connect(&session_.Document(), &ImageDocument::StateChanged, this, &DocumentRecovery::FollowModifiedFlag);
    connect(&session_.History(), &DocumentHistory::StepsChanged, this, &DocumentRecovery::FollowModifiedFlag);
}

void DocumentRecovery::FollowModifiedFlag()
{
    if (!recovery_.Enabled())
        return;
    if (session_.Document().IsModified()) {
        // Not put off again by the next change: a steady stream of edits
        // is kept a second behind, not only once it stops.
        if (!delay_.isActive())
            delay_.start();
    } else {
        delay_.stop();
        Drop();
    }
}

// Stands here, where BackgroundWorker is a complete type; the unique_ptr members could not delete
// it from the header.
DocumentRecovery::~DocumentRecovery() = default;

void DocumentRecovery::End()
{
    delay_.stop();
    // Set so that a Done signal still to come, with keepAgain_ set, cannot start another keep
    // after the drop.
    ended_ = true;
    Drop();
}

void DocumentRecovery::Drop()
{
    QMutexLocker lock(&mutex_);
    // A background keep started at generation 4 finds 5 and writes nothing. One that is already
    // writing holds the mutex, so the drop waits for it and then removes what it wrote.
    ++generation_;
    recovery_.Drop();
}

void DocumentRecovery::KeepNow()
{
    delay_.stop();
    if (!session_.Document().IsModified()) {
        Drop();
        return;
    }
    // The path is stored absolute, since the next start may have another working directory. An
    // empty name stays empty and stands for a new image.
    const QString name = session_.FileName();
    QMutexLocker lock(&mutex_);
    ++generation_;
    // A failure to keep them costs nothing now; the document is as it was.
    recovery_.Keep(session_.History().StoredImage(), name.isEmpty() ? name : QFileInfo(name).absoluteFilePath());
}

void DocumentRecovery::KeepInBackground()
{
    delay_.stop();
    if (ended_)
        return;
    if (!session_.Document().IsModified()) {
        Drop();
        return;
    }
    // One write at a time: a change during a write is only noted here, and Done takes it up.
    if (worker_->Running()) {
        keepAgain_ = true;
        return;
    }
    // Image and name are copied on this thread, so the worker never touches the session while it
    // is being edited.
    const MemoryImage image = session_.History().StoredImage();
    const QString name = session_.FileName();
    const QString origin = name.isEmpty() ? name : QFileInfo(name).absoluteFilePath();
    int generation = 0;
    {
        // The number is read but not raised: this keep is to be outdated only by a later KeepNow
        // or Drop. The lock ends with the block, because KeepNow below takes the same mutex, which
        // cannot be locked twice by one thread.
        QMutexLocker lock(&mutex_);
        generation = generation_;
    }
    const auto started = worker_->Start([this, image, origin, generation](WorkContext&) {
        QMutexLocker lock(&mutex_);
        if (generation == generation_)
            recovery_.Keep(image, origin);
        return true;
    });
    if (started == BackgroundWorker::StartResult::NoThread)
        KeepNow();
}

void DocumentRecovery::OfferLeftChanges(MainFrame& frame)
{
    if (!recovery_.Enabled() || session_.Document().IsModified() || search_->Running())
        return;
    // Shared by the search and the Done handler, so the list outlives this function. The search
    // fills it before Done, and it is read only after that.
    auto found = std::make_shared<QList<LeftRecovery>>();
    auto look = [finder = finder_, folder = recovery_.Folder(), found] { *found = finder(folder); };
    connect(search_.get(), &BackgroundWorker::Done, this,
            [this, found, &frame] { AskAbout(*found, frame); }, Qt::SingleShotConnection);
    const auto started = search_->Start([look](WorkContext&) {
        look();
        return true;
    });
    if (started != BackgroundWorker::StartResult::Started) {
        // Without this the handler would stay connected and ask again, with this old list, when a
        // later search is done.
        disconnect(search_.get(), &BackgroundWorker::Done, this, nullptr);
        look();  // no thread to be had: late rather than never
        AskAbout(*found, frame);
    }
}

void DocumentRecovery::AskAbout(const QList<LeftRecovery>& left, MainFrame& frame)
{
    // Changes made meanwhile come first; the left ones wait for the next start.
    if (left.isEmpty() || session_.Document().IsModified())
        return;
    // Relies on the finder putting the newest first. Older ones stay on disk and come up at later
    // starts.
    const LeftRecovery& newest = left.first();
    MemoryImage image;
    if (!ReadLeftRecovery(newest, image)) {
        RemoveLeftRecovery(newest);  // no image: nothing to give back
        return;
    }
    switch (session_.Messages().AskToRestore(RestoreQuestion(newest))) {
    case RestoreChoice::Later: return;
    case RestoreChoice::Discard: RemoveLeftRecovery(newest); return;
    case RestoreChoice::Restore: break;
    }
    const bool fileThere = !newest.origin.isEmpty() && QFileInfo(newest.origin).isFile();
    // The file is opened before the step is recorded, so Undo leads from the restored image back
    // to the file's contents. If opening fails, a new document takes its place and the changes are
    // still restored.
    if (!(fileThere && frame.OpenFile(newest.origin)))
        frame.NewDocument();
    session_.RecordStep(tr("Restore unsaved changes"), [&] {
        session_.Image() = image;
        session_.ShowImageInGrid();
    });
    // Kept under this copy's name before the old one goes.
    KeepNow();
    RemoveLeftRecovery(newest);
}

}  // namespace rp16
