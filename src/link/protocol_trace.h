// The protocol log of the uses of a port: every byte both ways, one line
// per burst (what one write sent, what one read received) with its
// direction and the milliseconds since the start, in hex. Kept in a file
// when one is named, flushed line by line so that it survives whatever
// comes next; the last bursts are also kept at hand for the diagnosis of a
// failure. Without a file a burst costs a copy of its bytes into a ring and
// nothing more: a line is formatted only to be written.
#pragma once

#include "link/burst_ring.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cstdint>

namespace rp16 {

class ProtocolTrace {
public:
    // what: the job, e.g. "read", "write", "test". The clock starts here.
    explicit ProtocolTrace(QString what = {});

    // From now on the log also goes to a new file: path, or the first free
    // name after it (path-2, path-3 …) when something stands there; nothing
    // is ever replaced. False, with the system's reason, when none can be
    // created. FilePath is the file it went to.
    bool WriteTo(const QString& path, QString* error = nullptr);
    const QString& FilePath() const { return filePath_; }
    // Whether every line reached the file; if not, the system's reason for
    // the first that did not (a full disk), after which nothing more is written.
    bool Complete() const { return writeError_.isEmpty(); }
    const QString& WriteError() const { return writeError_; }

    // The path of the port about to be opened; noted in the log.
    void Opening(const QString& portPath);
    QString PortName() const { return portName_; }

    void Sent(const std::uint8_t* data, int count);
    void Received(const std::uint8_t* data, int count);
    // A line of its own ("# text"): the open failure, the result.
    void Note(const QString& text);

    // The last bursts, oldest first, at most RecentBurstsKept (of a long
    // burst its first BurstRing::BytesKept bytes).
    QList<TraceBurst> RecentBursts() const { return recent_.Bursts(); }
    static constexpr int RecentBurstsKept = BurstRing::Capacity;

private:
    void Burst(bool sent, const std::uint8_t* data, int count);
    void WriteLine(const QByteArray& line);

    QString what_;
    QString portName_;
    QDateTime started_;
    QElapsedTimer clock_;
    QFile file_;
    QString filePath_;
    QString writeError_;
    BurstRing recent_;
};

// The bytes as the log writes them: two hex digits each, spaced.
QString HexBytes(const QByteArray& bytes);

// A new file name for a protocol log in directory, made of the time and the
// job ("rp16-20250102-131415-read.log"); not one that exists now (WriteTo
// claims it, or the next free one, when it creates the file).
QString NewProtocolLogPath(const QString& directory, const QString& what, const QDateTime& when);

// Where the desktop program keeps its protocol logs: logs/ in the user's
// data folder for rp16 ($XDG_DATA_HOME/rp16/logs), next to the backups.
QString ProtocolLogDirectory();

}  // namespace rp16
