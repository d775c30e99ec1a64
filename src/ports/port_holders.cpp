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

bool HoldsOpen(const PortRoots& roots, long long pid, const QString& devicePath)
{
    const QDir fds(roots.proc + QStringLiteral("/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // The link's own text: the device's path, whether or not it is
        // still there to be resolved.
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (!target.isEmpty() && QDir::cleanPath(target) == devicePath)
            return true;
    }
    return false;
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
