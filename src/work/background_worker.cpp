#include "work/background_worker.h"

#include <QEventLoop>
#include <QSemaphore>

#include <utility>

namespace rp16 {

namespace {

std::atomic<bool> radioLinkHeld{false};

// Short naps, so that a stop is felt within a tenth of a second.
constexpr int NapMs = 50;

}  // namespace

RadioLinkClaim::RadioLinkClaim()
{
    bool idle = false;
    held_ = radioLinkHeld.compare_exchange_strong(idle, true);
}

void RadioLinkClaim::Release()
{
    if (held_)
        radioLinkHeld = false;
    held_ = false;
}

bool BackgroundWorker::RadioLinkBusy()
{
    return radioLinkHeld;
}

// The job's side: every word goes to the worker's thread as a queued call,
// which the worker drops if it is gone by then.
class BackgroundWorker::Context final : public WorkContext {
public:
    Context(BackgroundWorker& worker, const std::atomic<bool>& stop, Nap nap)
        : worker_(worker), stop_(stop), nap_(std::move(nap))
    {
    }

    void Progress(const WorkProgress& progress) override
    {
        BackgroundWorker* worker = &worker_;
        QMetaObject::invokeMethod(
            worker, [worker, progress] { Q_EMIT worker->Progressed(progress); }, Qt::QueuedConnection);
    }

    void Fail(const QString& message, const QString& detail) override
    {
        BackgroundWorker* worker = &worker_;
        auto shown = std::make_shared<QSemaphore>();
        QMetaObject::invokeMethod(
            worker,
            [worker, message, detail, shown] {
                Q_EMIT worker->Failed(message, detail);
                shown->release();
            },
            Qt::QueuedConnection);
        // A worker being destroyed waits for this thread and shows nothing.
        while (!shown->tryAcquire(1, NapMs)) {
            if (abandoned_)
                return;
        }
    }

    bool PauseOrStop(int ms) override
    {
        for (int waited = 0; !stop_ && waited < ms; waited += NapMs) {
            if (nap_)
                nap_(std::chrono::milliseconds(NapMs));
            else
                QThread::msleep(NapMs);
        }
        return stop_;
    }

    void Abandon() { abandoned_ = true; }

private:
    BackgroundWorker& worker_;
    const std::atomic<bool>& stop_;
    const Nap nap_;
    std::atomic<bool> abandoned_{false};
};

BackgroundWorker::BackgroundWorker(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<WorkProgress>();
}

BackgroundWorker::~BackgroundWorker()
{
    if (!thread_)
        return;
    stop_ = true;
    context_->Abandon();
    thread_->wait();
    delete thread_;
}

BackgroundWorker::StartResult BackgroundWorker::Start(Job job, Claim claim, QThread::Priority priority)
{
    if (thread_)
        return StartResult::Busy;
    auto link = std::make_unique<RadioLinkClaim>();
    if (claim == Claim::Nothing)
        link->Release();
    else if (!link->Held())
        return StartResult::Busy;
    stop_ = false;
    context_ = std::make_shared<Context>(*this, stop_, nap_);
    auto succeeded = std::make_shared<std::atomic<bool>>(false);
    thread_ = QThread::create([job = std::move(job), context = context_, link = std::move(link), succeeded]() mutable {
        *succeeded = job(*context);
        // Everything the job opened is closed by now.
        link.reset();
    });
    // Told once the thread has done all but its last cleaning up, so that
    // Finish does not hold the window's thread waiting on a thread that
    // still has things to do (or no processor to do them on).
    connect(
        thread_, &QThread::finished, this,
        [this, succeeded] {
            succeeded_ = *succeeded;
            Finish();
        },
        Qt::QueuedConnection);
    thread_->start(priority);
    if (!thread_->isRunning() && !thread_->isFinished()) {
        delete thread_;  // the job with it, and its claim
        thread_ = nullptr;
        context_.reset();
        return StartResult::NoThread;
    }
    return StartResult::Started;
}

void BackgroundWorker::Finish()
{
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    context_.reset();
    Q_EMIT Done(succeeded_);
}

bool BackgroundWorker::Run(Job job, Claim claim, StartResult* started)
{
    const StartResult result = Start(std::move(job), claim);
    if (started)
        *started = result;
    if (result != StartResult::Started)
        return false;
    QEventLoop loop;
    bool succeeded = false;
    const QMetaObject::Connection done = connect(this, &BackgroundWorker::Done, &loop, [&](bool ok) {
        succeeded = ok;
        loop.quit();
    });
    loop.exec();
    disconnect(done);
    return succeeded;
}

}  // namespace rp16
