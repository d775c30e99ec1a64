// Shared pieces of the link tests: a bare pseudo-terminal, a port that
// records every call the exchange makes, and byte patterns.
#pragma once

#include "image/memory_image.h"
#include "link/serial_port.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <chrono>

namespace rp16::test {

// A pseudo-terminal whose far side the test reads and writes itself; the
// near side keeps the settings of a fresh terminal until a program changes them.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    bool Ok() const { return master >= 0; }
    // Reads from the master until count bytes are in or timeoutMs pass.
    QByteArray ReadMaster(int count, int timeoutMs) const;

    int master = -1;
    QString slavePath;
};

struct PortCall {
    enum Kind { Purge, Write, Read } kind;
    QByteArray bytes;  // written, or read
    int requested = 0;  // for Read
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point end;
};

// Passes every call on to a real port and keeps a log of them.
class RecordingPort final : public SerialPort {
public:
    explicit RecordingPort(SerialPort& inner) : inner_(inner) {}
    void Configure() override { inner_.Configure(); }
    void Purge() override;
    int Write(const std::uint8_t* data, int count) override;
    int Read(std::uint8_t* buffer, int count) override;
    int BytesWaiting() override { return inner_.BytesWaiting(); }

    QVector<PortCall> calls;

private:
    SerialPort& inner_;
};

MemoryImage PatternImage(int seed);
QByteArray Bytes(std::initializer_list<int> values);
QByteArray ImageBytes(const MemoryImage& image);
QByteArray FileBytes(const QString& path);
bool WriteFile(const QString& path, const QByteArray& data);

// A program of the build: rp16-cli, rp16-sim.
QString BinPath(const char* program);

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};
// rp16-cli as a process, to its end.
Run RunCli(const QStringList& args);

// Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and RP16_BACKUP_DIR at folders
// of its own for as long as it lives, so that no test touches the real home.
class TestHome {
public:
    TestHome();
    QString BackupFolder() const;

private:
    QTemporaryDir dir_;
};

}  // namespace rp16::test
