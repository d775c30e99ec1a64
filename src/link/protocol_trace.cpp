/*
 * Records the bytes of a port's use in two places: a ring of recent bursts, which is always fed,
 * and a log file, which takes lines only after WriteTo has opened it. Sent and Received both pass
 * through Burst, and everything for the file ends in WriteLine, which holds the rule for stopping
 * after an error. The free functions choose the log's name and format its bytes.
 */
#include "link/protocol_trace.h"

#include "files/new_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace rp16 {

// Burst times count from construction, not from WriteTo, so they agree with the start time in the
// file's header.
ProtocolTrace::ProtocolTrace(QString what) : what_(std::move(what)), started_(QDateTime::currentDateTime())
{
    clock_.start();
}

bool ProtocolTrace::WriteTo(const QString& path, QString* error)
{
    // A log never replaces a file: an image named by mistake stays whole.
    const FileResult created = CreateNewFile(SeriesOf(path), file_);
    if (!created.Ok()) {
        if (error)
            *error = created.reason;
        return false;
    }
    // Taken from the result, since the file created may carry a numbered name rather than the one
    // asked for.
    filePath_ = created.path;
    WriteLine("# rp16 " RP16_VERSION " protocol log: " + what_.toUtf8() + ", started "
              + started_.toString(Qt::ISODate).toUtf8());
    WriteLine("# > sent to the radio, < received from it; milliseconds since the start; bytes in hex");
    // If Opening came before the file existed, WriteLine dropped its line; the port is written
    // here instead.
    if (!portName_.isEmpty())
        WriteLine("# port " + portName_.toUtf8());
    return true;
}

void ProtocolTrace::Opening(const QString& portName)
{
    portName_ = portName;
    WriteLine("# port " + portName.toUtf8());
}

void ProtocolTrace::Sent(const std::uint8_t* data, int count)
{
    Burst(true, data, count);
}

void ProtocolTrace::Received(const std::uint8_t* data, int count)
{
    Burst(false, data, count);
}

void ProtocolTrace::Note(const QString& text)
{
    // One line per note, whatever the text holds.
    for (const QString& line : text.split(QLatin1Char('\n')))
        WriteLine("# " + line.toUtf8());
}

void ProtocolTrace::Burst(bool sent, const std::uint8_t* data, int count)
{
    if (count <= 0)
        return;
    recent_.Add(sent, data, count);
    if (!file_.isOpen())
        return;
    // 12345678 ns becomes 12.3, padded on the left to nine characters so that the hex columns line
    // up.
    const double ms = double(clock_.nsecsElapsed()) / 1e6;
    // Wraps the caller's buffer without copying it; this is enough because the bytes are formatted
    // before Burst returns.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), count);
    WriteLine((sent ? QByteArray("> ") : QByteArray("< ")) + QByteArray::number(ms, 'f', 1).rightJustified(9) + "  "
              + HexBytes(bytes).toLatin1());
}

void ProtocolTrace::WriteLine(const QByteArray& line)
{
    // The first error is kept and ends the writing, so the log has no gap in the middle followed
    // by later lines.
    if (!file_.isOpen() || !writeError_.isEmpty())
        return;
    const QByteArray withEnd = line + '\n';
    if (file_.write(withEnd) != withEnd.size() || !file_.flush())
        writeError_ = file_.errorString();
}

QString HexBytes(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}

QString NewProtocolLogPath(const QString& directory, const QString& what, const QDateTime& when)
{
    const QString name = QStringLiteral("rp16-%1-%2.log").arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss")), what);
    const QDir dir(directory);
    QString path = dir.filePath(name);
    // exists() follows links and is false for one whose target is gone, so links are tested
    // separately. Numbering starts at 2, the plain name being the first.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(NumberedName(name, n));
    return path;
}

QString ProtocolLogDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/rp16/logs");
}

}  // namespace rp16
