/*
 * Picks the path of a job's protocol log and starts the log there, handing back a message instead
 * of failing, so that the job can go on without one.
 */
#include "link/protocol_log_text.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace rp16 {

QString StartProtocolLog(ProtocolTrace& trace, const QString& path)
{
    if (path.isEmpty())
        return {};
    // The result is not looked at here; the user is told only if WriteTo fails.
    QDir().mkpath(QFileInfo(path).path());
    QString error;
    if (trace.WriteTo(path, &error))
        return {};
    return QCoreApplication::translate("link", ProtocolLogNotCreatedText).arg(QDir::toNativeSeparators(path), error);
}

QString NewProtocolLogPathIf(bool keep, const QString& what)
{
    if (!keep)
        return {};
    return NewProtocolLogPath(ProtocolLogDirectory(), what, QDateTime::currentDateTime());
}

}  // namespace rp16
