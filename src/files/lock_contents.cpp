/*
 * Writes and reads back the text of a lock file, of which the reader uses only the process id and
 * the host.
 */
#include "files/lock_contents.h"

#include <QCoreApplication>
#include <QList>
#include <QSysInfo>

namespace rp16 {

QByteArray LockContents(qint64 pid)
{
    const QString program = QCoreApplication::instance() ? QCoreApplication::applicationName() : QStringLiteral("rp16");
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
        + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

LockInfo ParseLockContents(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.left(MaxLockBytes).split('\n');
    LockInfo info;
    if (lines.size() < 3)
        return info;
    bool number = false;
    info.pid = lines[0].trimmed().toLongLong(&number);
    // toLongLong accepts a plus sign, which LockContents does not write, so "+12" is refused; zero
    // and negative ids would address process groups in POSIX kill().
    info.ours = number && info.pid > 0 && !lines[0].startsWith('+');
    info.host = lines[2].trimmed();
    return info;
}

bool TakenOnThisHost(const LockInfo& info)
{
    return info.host == QSysInfo::machineHostName().toUtf8();
}

}  // namespace rp16
