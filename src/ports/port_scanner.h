// Keeps the list of present serial ports fresh without making anyone wait
// for it: every listing runs on a background worker, and a new device node
// in /dev starts one by itself.
#pragma once

#include "ports/port_listing.h"

#include <QObject>

#include <memory>

class QFileSystemWatcher;
class QTimer;

namespace rp16 {

class BackgroundWorker;

class PortScanner : public QObject {
    Q_OBJECT
public:
    explicit PortScanner(PortRoots roots = {}, QObject* parent = nullptr);
    ~PortScanner() override;

    // Starts a listing unless one is under way; the answer comes through
    // PortsChanged when it differs from the list held. Never blocks.
    void Refresh();
    // From now on, a device that comes or goes starts a listing. False
    // where the system tells of no such changes.
    bool WatchForHotPlug();
    bool WatchingHotPlug() const { return watching_; }

    // The ports of the last listing; empty before the first has ended.
    const QList<PresentPort>& Ports() const { return ports_; }
    bool Listing() const;

Q_SIGNALS:
    void PortsChanged();

private:
    void TakeListing();
    void WatchSerialFolders();

    const PortRoots roots_;
    QList<PresentPort> ports_;
    std::shared_ptr<QList<PresentPort>> listed_;  // written by the listing, read once it is done
    BackgroundWorker* worker_ = nullptr;
    bool again_ = false;         // a refresh was asked for while one ran
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* settle_ = nullptr;
    bool watching_ = false;
};

}  // namespace rp16
