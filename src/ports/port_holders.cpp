#include "ports/port_holders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace rp16 {

namespace {

// The numbered folders of /proc, one per process, ordered by pid.
QList<long long> ProcessIds(const PortRoots& roots)
{
    QList<long long> pids;
    const QDir proc(roots.proc);
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const long long pid = entry.toLongLong(&ok);
        if (ok && pid > 0)
            pids.append(pid);
    }
    std::sort(pids.begin(), pids.end());
    return pids;
}

QString ProcessName(const PortRoots& roots, long long pid)
{
    QFile comm(roots.proc + QStringLiteral("/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(comm.read(64)).trimmed();
}

// The number of a pseudo-terminal's far side, /dev/pts/N; -1 for any other device.
int PseudoTerminalIndex(const QString& devicePath)
{
    static const QString prefix = QStringLiteral("/dev/pts/");
    if (!devicePath.startsWith(prefix))
        return -1;
    bool ok = false;
    const int index = devicePath.mid(prefix.size()).toInt(&ok);
    return ok ? index : -1;
}

// True when the descriptor is the master side of pseudo-terminal index:
// the kernel names the index in the descriptor's fdinfo.
bool IsMasterOf(const PortRoots& roots, long long pid, const QString& fd, int index)
{
    QFile info(roots.proc + QStringLiteral("/%1/fdinfo/%2").arg(pid).arg(fd));
    if (!info.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : info.readAll().split('\n')) {
        if (line.startsWith("tty-index:"))
            return line.mid(10).trimmed().toInt() == index;
    }
    return false;
}

bool HoldsOpen(const PortRoots& roots, long long pid, const QString& devicePath)
{
    const QDir fds(roots.proc + QStringLiteral("/%1/fd").arg(pid));
    const int ptyIndex = PseudoTerminalIndex(devicePath);
    bool holds = false;
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // The link's own text: the device's path, whether or not it is
        // still there to be resolved.
        const QString target = QDir::cleanPath(QFile::symLinkTarget(fds.filePath(fd)));
        if (target == devicePath)
            holds = true;
        // Whoever holds the master of a pseudo-terminal is its far end (the
        // virtual radio), not a program competing for the port.
        const bool master = target == QLatin1String("/dev/ptmx") || target == QLatin1String("/dev/pts/ptmx");
        if (ptyIndex >= 0 && master && IsMasterOf(roots, pid, fd, ptyIndex))
            return false;
    }
    return holds;
}

}  // namespace

QList<PortHolder> FindPortHolders(const QString& devicePath, long long excludePid, const PortRoots& roots)
{
    QList<PortHolder> holders;
    const QString device = QDir::cleanPath(devicePath);
    for (long long pid : ProcessIds(roots)) {
        if (pid != excludePid && HoldsOpen(roots, pid, device))
            holders.append({pid, ProcessName(roots, pid)});
    }
    return holders;
}

bool IsPortGrabbingService(const QString& processName)
{
    return processName == QLatin1String("ModemManager") || processName == QLatin1String("brltty");
}

QList<PortHolder> RunningPortGrabbers(const PortRoots& roots)
{
    QList<PortHolder> grabbers;
    for (long long pid : ProcessIds(roots)) {
        const QString name = ProcessName(roots, pid);
        if (IsPortGrabbingService(name))
            grabbers.append({pid, name});
    }
    return grabbers;
}

}  // namespace rp16
