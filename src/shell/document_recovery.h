// The document's unsaved changes on disk while the program runs (see
// image/image_recovery.h): kept a moment after each change, on a background
// worker so that a slow disk does not hold the window up; dropped when the
// document is saved, undone to its file or replaced; and offered back at the
// next start when the program ended without either.
#pragma once

#include "image/image_recovery.h"

#include <QMutex>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>


namespace rp16 {

class BackgroundWorker;
class DocumentSession;
class MainFrame;

// How the recovery images left behind in a folder are found.
using LeftRecoveryFinder = std::function<QList<LeftRecovery>(const QString& folder)>;

class DocumentRecovery : public QObject {
    Q_OBJECT
public:
    DocumentRecovery(DocumentSession& session, QString folder, QObject* parent = nullptr,
                     LeftRecoveryFinder finder = FindLeftRecoveries);
    ~DocumentRecovery() override;

    // At start, the window shown: looks for the changes that copies which
    // are gone left behind, on a thread of its own (a folder of thousands
    // takes seconds, and the window goes on meanwhile), then asks about the
    // newest, unless the document has changes of its own by then. Restore
    // opens their file (or a new document when it has none, or is gone) and
    // puts them in as one step that Undo takes back; Discard removes them;
    // Later keeps them for the next start. The question goes to the
    // session's Reporter.
    void OfferLeftChanges(MainFrame& frame);
    // Program end, after the question about unsaved changes: the person
    // saved them or gave them up. Nothing is kept from then on.
    void End();

    // Writes the changes now rather than a moment later, on this thread.
    void KeepNow();
    // How long after a change they are kept (a second); tests that wait
    // for the keep make it short.
    void SetKeepDelay(int ms) { delay_.setInterval(ms); }

private:
    void FollowModifiedFlag();
    void AskAbout(const QList<LeftRecovery>& left, MainFrame& frame);
    // A moment after a change: the changes as they are now, kept by the worker.
    void KeepInBackground();
    void Drop();

    DocumentSession& session_;
    ImageRecovery recovery_;
    QTimer delay_;
    LeftRecoveryFinder finder_;
    // recovery_ between this thread and the worker's. Each keep or drop made
    // here counts one more generation; a background keep started before is
    // older than it and writes nothing.
    QMutex mutex_;
    int generation_ = 0;
    bool keepAgain_ = false;  // a change came while the worker was keeping
    bool ended_ = false;
    // Last, so that they go first: a look for left changes or a keep still
    // running ends before what it uses does.
    std::unique_ptr<BackgroundWorker> search_;
    std::unique_ptr<BackgroundWorker> worker_;
};

// "rp16 ended after 2026-12-20 14:02 before the changes to club.rp16 were
// saved …": the time the changes were last kept, since a crash leaves no
// time of its own.
QString RestoreQuestion(const LeftRecovery& left);

}  // namespace rp16
