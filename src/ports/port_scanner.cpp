#include "ports/port_scanner.h"

#include "work/background_worker.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <utility>

namespace rp16 {

namespace {

// udev makes the by-id links a moment after the device node; one listing
// after the burst of changes sees both.
constexpr int HotPlugSettleMs = 300;

}  // namespace

PortScanner::PortScanner(PortRoots roots, QObject* parent)
    : QObject(parent), roots_(std::move(roots)), worker_(new BackgroundWorker(this))
{
    connect(worker_, &BackgroundWorker::Done, this, &PortScanner::TakeListing);
}

// The worker, a child, waits for a listing still running.
PortScanner::~PortScanner() = default;

bool PortScanner::Listing() const
{
    return worker_->Running();
}

void PortScanner::Refresh()
{
    if (worker_->Running()) {
        again_ = true;
        return;
    }
    auto listed = std::make_shared<QList<PresentPort>>();
    const PortRoots roots = roots_;
    const auto started = worker_->Start(
        [listed, roots](WorkContext&) {
            *listed = ListPresentPorts(roots);
            return true;
        },
        BackgroundWorker::Claim::Nothing, QThread::LowPriority);
    if (started == BackgroundWorker::StartResult::Started)
        listed_ = listed;
}

void PortScanner::TakeListing()
{
    const bool changed = *listed_ != ports_;
    ports_ = std::move(*listed_);
    listed_.reset();
    WatchSerialFolders();
    if (std::exchange(again_, false))
        Refresh();
    if (changed)
        Q_EMIT PortsChanged();
}

bool PortScanner::WatchForHotPlug()
{
    if (watcher_)
        return watching_;
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(HotPlugSettleMs);
    connect(settle_, &QTimer::timeout, this, &PortScanner::Refresh);
    watcher_ = new QFileSystemWatcher(this);
    watching_ = watcher_->addPath(roots_.dev);
    WatchSerialFolders();
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    return watching_;
}

void PortScanner::WatchSerialFolders()
{
    // The folders come and go with the first and the last USB serial device.
    for (const QString& folder : {roots_.dev + QStringLiteral("/serial"), roots_.dev + QStringLiteral("/serial/by-id")}) {
        if (watcher_ && !watcher_->directories().contains(folder) && QFileInfo::exists(folder))
            watcher_->addPath(folder);
    }
}

}  // namespace rp16
