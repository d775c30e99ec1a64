#include "ports/port_scanner.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QThread>
#include <QTimer>

#include <utility>

namespace rp16 {

namespace {

// udev makes the by-id links a moment after the device node; one listing
// after the burst of changes sees both.
constexpr int HotPlugSettleMs = 300;

}  // namespace

PortScanner::PortScanner(PortRoots roots, QObject* parent) : QObject(parent), roots_(std::move(roots)) {}

PortScanner::~PortScanner()
{
    if (thread_) {
        thread_->wait();
        delete thread_;
    }
}

void PortScanner::Refresh()
{
    if (thread_) {
        again_ = true;
        return;
    }
    thread_ = QThread::create([this] { listed_ = ListPresentPorts(roots_); });
    connect(thread_, &QThread::finished, this, &PortScanner::TakeListing);
    thread_->start(QThread::LowPriority);
}

void PortScanner::TakeListing()
{
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    const bool changed = listed_ != ports_;
    ports_ = std::exchange(listed_, {});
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
