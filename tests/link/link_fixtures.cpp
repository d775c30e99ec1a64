/*
 * Helpers for tests that run programs against a pseudo-terminal or a port and compare the bytes.
 * PtyPair holds the master end, and its slavePath is what a program opens. RecordingPort forwards
 * calls to the port it wraps and logs them in order with start and end times. TestHome changes
 * this process's environment, which child processes inherit, so it must exist before a program is
 * started that should see its folders.
 */
#include "link_fixtures.h"

#include "../support/process_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace rp16::test {

PtyPair::PtyPair()
{
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0)
        return;
    char name[128];
    // The slave can be opened only after grantpt and unlockpt. On failure master goes back to -1,
    // so Ok() is false and the destructor does not close the descriptor again.
    if (grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, name, sizeof name) != 0) {
        ::close(master);
        master = -1;
        return;
    }
    slavePath = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair()
{
    if (master >= 0)
        ::close(master);
}

QByteArray PtyPair::ReadMaster(int count, int timeoutMs) const
{
    QByteArray data;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (data.size() < count) {
        // Recomputed each round, so timeoutMs limits the whole call, not each wait. On time-out or
        // hang-up the caller gets the bytes read so far.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, int(left.count())) <= 0)
            break;
        char buffer[512];
        // Takes no more than is still wanted; later bytes stay queued for the next call.
        const ssize_t n = ::read(master, buffer, std::min<qsizetype>(sizeof buffer, count - data.size()));
        if (n <= 0)
            break;
        data.append(buffer, n);
    }
    return data;
}

void RecordingPort::Purge()
{
    PortCall call{PortCall::Purge, {}, 0, std::chrono::steady_clock::now(), {}};
    inner_.Purge();
    call.end = std::chrono::steady_clock::now();
    calls.append(call);
}

int RecordingPort::Write(const std::uint8_t* data, int count)
{
    PortCall call{PortCall::Write, QByteArray(reinterpret_cast<const char*>(data), count), 0,
                  std::chrono::steady_clock::now(), {}};
    const int n = inner_.Write(data, count);
    call.end = std::chrono::steady_clock::now();
    calls.append(call);
    return n;
}

int RecordingPort::Read(std::uint8_t* buffer, int count)
{
    PortCall call{PortCall::Read, {}, count, std::chrono::steady_clock::now(), {}};
    const int n = inner_.Read(buffer, count);
    call.end = std::chrono::steady_clock::now();
    // A negative size would make QByteArray look for a terminating zero, so a failed read is
    // logged as empty.
    call.bytes = QByteArray(reinterpret_cast<const char*>(buffer), std::max(n, 0));
    calls.append(call);
    return n;
}

MemoryImage PatternImage(int seed)
{
    MemoryImage image;
    // 37 * 256 is a multiple of 256, so without i >> 8 each 256-byte page would repeat. With seed
    // 1, byte 0 is 101 and byte 256 is 102.
    for (int i = 0; i < ImageSize; ++i)
        image[i] = std::uint8_t((i * 37 + seed * 101 + (i >> 8)) & 0xFF);
    return image;
}

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray data;
    for (int v : values)
        data += char(v);
    return data;
}

QByteArray ImageBytes(const MemoryImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.bytes.data()), ImageSize);
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QString BinPath(const char* program)
{
    return testing::BuiltProgram(QLatin1String(program));
}

Run RunCli(const QStringList& args)
{
    const testing::ProcessResult result = testing::RunProcess({BinPath("rp16-cli"), args});
    Run run;
    // A run that did not exit normally keeps exitCode -1 and empty texts.
    if (!result.ExitedNormally())
        return run;
    run.exitCode = result.exitCode;
    run.out = result.Out();
    run.err = result.Err();
    return run;
}

TestHome::TestHome()
{
    const QDir dir(dir_.path());
    for (const char* name : {"home", "config", "data", "backups"})
        dir.mkpath(QLatin1String(name));
    qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    qputenv("RP16_BACKUP_DIR", QFile::encodeName(BackupFolder()));
}

QString TestHome::BackupFolder() const
{
    return QDir(dir_.path()).filePath(QStringLiteral("backups"));
}

}  // namespace rp16::test
