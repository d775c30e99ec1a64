// A lock file of the program's own: held by a running copy (the settings
// file's lock, rp16.ini.lock, while one copy updates it; a recovery image's
// lock while its copy runs), told apart from one left behind.
//
// - Nothing at the lock's path is ever waited on: a FIFO or a device named
//   as a lock is not opened for reading.
// - Held means that a running process holds the lock. A lock that no process
//   holds is left behind when the process named in it is gone, or when it is
//   older than a few seconds (a lock that cannot be read as one of ours, with
//   garbage in it, included); a lock just made is given that long to be
//   finished.
// - The lock's contents are those QLockFile writes (process id, program,
//   host), so that older copies of the program understand it.
#pragma once

#include <QString>

namespace rp16 {

enum class LockState { Missing, Held, LeftBehind };

// What stands at path, without taking or changing anything.
LockState LockStateOf(const QString& path);

// Removes a lock that is left behind; false when it is held, or cannot be removed.
bool RemoveLeftLock(const QString& path);

class LockFile {
public:
    explicit LockFile(QString path);
    ~LockFile();  // unlocks
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Takes the lock, taking over one that is left behind, and waits up to
    // waitMs while another copy holds it. False when it is still held then,
    // or no lock can be made there (a folder that takes no new file, something
    // else than a file at the path).
    bool TryLock(int waitMs = 0);
    void Unlock();
    bool IsLocked() const { return fd_ >= 0; }
    const QString& Path() const { return path_; }

private:
    QString path_;
    int fd_ = -1;
};

}  // namespace rp16
