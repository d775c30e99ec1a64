// What a lock file of ours holds, on every system: QLockFile's five lines
// (process id, program, host, machine id, boot id), so that older copies of
// the program understand our locks and we theirs.
#pragma once

#include <QByteArray>

namespace rp16 {

// A lock is made and filled in well under this; one older that no process
// holds is left behind.
inline constexpr qint64 LockFreshMs = 5000;
// Far more than the five short lines of a lock.
inline constexpr qsizetype MaxLockBytes = 4096;

struct LockInfo {
    bool ours = false;  // it reads as a lock of ours: a process id, then program and host
    qint64 pid = 0;
    QByteArray host;
};

// The contents of a lock taken by process pid.
QByteArray LockContents(qint64 pid);
// What the first bytes of a lock file say of its taker.
LockInfo ParseLockContents(const QByteArray& bytes);
// True when the lock was taken on this machine, where its process can be looked for.
bool TakenOnThisHost(const LockInfo& info);

}  // namespace rp16
