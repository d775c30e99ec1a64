// The one way the desktop program runs a job off the window's thread: a job
// function on a thread of its own, which talks to the window only through
// the worker's signals (progress, failure, done), always delivered on the
// window's thread. A job that uses the radio claims the radio link for as
// long as it runs, so that at most one such job runs at a time.
#pragma once

#include "work/work_context.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace rp16 {

// Holds the radio link while it lives, as a job that uses the radio does.
// Held() is false when someone else had it already.
class RadioLinkClaim {
public:
    RadioLinkClaim();
    ~RadioLinkClaim() { Release(); }
    RadioLinkClaim(const RadioLinkClaim&) = delete;
    RadioLinkClaim& operator=(const RadioLinkClaim&) = delete;

    bool Held() const { return held_; }
    void Release();

private:
    bool held_ = false;
};

class BackgroundWorker : public QObject {
    Q_OBJECT
public:
    // True when it did all it was to do.
    using Job = std::function<bool(WorkContext& work)>;
    enum class Claim { Nothing, RadioLink };
    // Busy: a run of this worker, or another job on the radio link, goes on.
    enum class StartResult { Started, Busy, NoThread };

    explicit BackgroundWorker(QObject* parent = nullptr);
    // Asks a job still running to stop and waits for it.
    ~BackgroundWorker() override;

    // Runs job on a thread of its own, unless one of this worker's runs, or
    // the link it claims is held, or no thread can be started: then nothing
    // runs.
    StartResult Start(Job job, Claim claim = Claim::Nothing,
                      QThread::Priority priority = QThread::InheritPriority);
    // Starts job and returns when it is done, the window's events going on
    // meanwhile (a modal window shown first keeps the person's input away);
    // false when it failed or did not start (started says which).
    bool Run(Job job, Claim claim = Claim::Nothing, StartResult* started = nullptr);
    bool Running() const { return thread_ != nullptr; }
    // Any thread. The job sees it at its next PauseOrStop.
    void RequestStop() { stop_ = true; }
    // How a job's waits nap, a stop looked at between naps; for the runs
    // started from now on. A test lets the time pass at once.
    using Nap = std::function<void(std::chrono::milliseconds)>;
    void SetNap(Nap nap) { nap_ = std::move(nap); }

    // From a job's start until its thread has let go of what it used (the
    // port closed), the one that claims the radio link holds it.
    static bool RadioLinkBusy();

Q_SIGNALS:
    void Progressed(const rp16::WorkProgress& progress);
    // The job waits until every slot has returned.
    void Failed(const QString& message, const QString& detail);
    // The last word of a run, once its thread has ended.
    void Done(bool succeeded);

private:
    class Context;
    void Finish();

    QThread* thread_ = nullptr;
    std::shared_ptr<Context> context_;
    std::unique_ptr<RadioLinkClaim> claim_;  // handed to the job's thread while it runs
    std::atomic<bool> stop_{false};
    Nap nap_;  // empty: real naps
    bool succeeded_ = false;
};

}  // namespace rp16
