#include "link/protocol_trace.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace rp16 {

ProtocolTrace::ProtocolTrace(QString what) : what_(std::move(what)), started_(QDateTime::currentDateTime())
{
    clock_.start();
}

bool ProtocolTrace::WriteTo(const QString& path, QString* error)
{
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        if (error)
            *error = file_.errorString();
        return false;
    }
    WriteLine("# rp16 " RP16_VERSION " protocol log: " + what_.toUtf8() + ", started "
              + started_.toString(Qt::ISODate).toUtf8());
    WriteLine("# > sent to the radio, < received from it; milliseconds since the start; bytes in hex");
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
    const double ms = double(clock_.nsecsElapsed()) / 1e6;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), count);
    WriteLine((sent ? QByteArray("> ") : QByteArray("< ")) + QByteArray::number(ms, 'f', 1).rightJustified(9) + "  "
              + HexBytes(bytes).toLatin1());
}

void ProtocolTrace::WriteLine(const QByteArray& line)
{
    if (!file_.isOpen())
        return;
    file_.write(line + '\n');
    file_.flush();
}

QString HexBytes(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}

QString NewProtocolLogPath(const QString& directory, const QString& what, const QDateTime& when)
{
    const QString stem = QStringLiteral("rp16-%1-%2").arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss")), what);
    const QDir dir(directory);
    QString path = dir.filePath(stem + QStringLiteral(".log"));
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(stem + QStringLiteral("-%1.log").arg(n));
    return path;
}

QString ProtocolLogDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/rp16/logs");
}

}  // namespace rp16
