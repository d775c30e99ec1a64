/*
 * Gives a command a checked stdout: the constructor fills closed descriptors and opens the device
 * on descriptor 1, the command writes through a text stream, and Failure then flushes it and turns
 * an error into a reason. The two free functions turn that failure into an exit status and a
 * message.
 */
#include "cli/standard_output.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstring>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace rp16::cli {

namespace {

#ifndef Q_OS_WIN
// The null device on a closed standard descriptor: writes to descriptor 1
// then fail (it is open for reading only), and a file opened later cannot
// receive what was meant for the terminal. True when descriptor 1 was closed.
bool HoldClosedDescriptors()
{
    bool outputClosed = false;
    for (int fd = 0; fd <= 2; ++fd) {
        // Only EBADF means closed; a descriptor that answers is left alone.
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        outputClosed = outputClosed || fd == 1;
        const int null = ::open("/dev/null", (fd == 2 ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
        // open returns the lowest free number, normally fd itself, so the duplicate is needed only
        // when it is not.
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            ::close(null);
        }
    }
    return outputClosed;
}
#endif

}  // namespace

StandardOutput::StandardOutput()
{
#ifndef Q_OS_WIN
    closed_ = HoldClosedDescriptors();
#endif
    file_.open(1, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
}

QString StandardOutput::Failure(QTextStream& out)
{
    // A full disk may show only here, when buffered text is really written.
    out.flush();
    const bool failed = file_.error() != QFileDevice::NoError || out.status() != QTextStream::Ok;
    // Reported as a closed descriptor, whichever of the two objects noticed the failure.
    if (failed && closed_)
        return QString::fromLocal8Bit(std::strerror(EBADF));
    if (file_.error() != QFileDevice::NoError)
        return file_.errorString();
    if (out.status() != QTextStream::Ok)
        return QString::fromLocal8Bit(std::strerror(EIO));
    return {};
}

int StatusAfterOutputFailure(int status, int troubleStatus)
{
    // With troubleStatus 1, status 0 becomes 1 and status 2 stays 2.
    return status > troubleStatus ? status : troubleStatus;
}

QString OutputFailureMessage(const QString& reason, const QStringList& written)
{
    QString message = QCoreApplication::translate("cli", "standard output cannot be written: %1").arg(reason);
    if (written.isEmpty())
        return message;
    QStringList shown;
    for (const QString& path : written)
        shown.append(QDir::toNativeSeparators(path));
    return message + QLatin1Char(' ')
        + QCoreApplication::translate("cli", "Written all the same, and kept: %1.")
              .arg(shown.join(QCoreApplication::translate("cli", ", ", "between file names")));
}

}  // namespace rp16::cli
