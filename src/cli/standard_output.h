// rp16-cli's standard output as one device that says when a write failed:
// output that did not reach a full disk, a closed descriptor or a broken
// device fails the command, as with the GNU tools, instead of counting as
// success. A pipe whose reader has gone still ends the program by SIGPIPE.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace rp16::cli {

class StandardOutput {
public:
    // Opens the device on descriptor 1. A descriptor 0, 1 or 2 that is
    // closed is taken by the null device first (for 1: one that takes no
    // writes), so that no file the program opens later stands in its place.
    StandardOutput();

    QFile& Device() { return file_; }

    // After the command: flushes out; the system's reason when something
    // written to it never arrived, otherwise the empty text.
    QString Failure(QTextStream& out);

private:
    QFile file_;
    bool closed_ = false;  // descriptor 1 was closed when the program started
};

// The status of a command whose standard output failed: at least
// troubleStatus (1, for diff 2), a greater one kept.
int StatusAfterOutputFailure(int status, int troubleStatus);

// "standard output cannot be written: REASON", and the files the command
// wrote all the same, which stay written.
QString OutputFailureMessage(const QString& reason, const QStringList& written);

}  // namespace rp16::cli
