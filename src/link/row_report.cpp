/*
 * Keeps a row's report as a CSV file that is written anew, whole, after each radio.
 * RadioReportLineOf turns a job's outcome into a line, Add appends it to the lines held in memory,
 * and RowReportCsv makes the text of them all. The stamp of the file last written decides whether
 * Add may write over it or has to begin a new one.
 */
#include "link/row_report.h"

#include "files/new_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace rp16 {

namespace {

QString CsvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    // Quotes are doubled before the outer pair is added: Scouts "A" becomes "Scouts ""A""".
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString VerifiedText(RadioVerified verified)
{
    switch (verified) {
    case RadioVerified::Yes: return QStringLiteral("yes");
    case RadioVerified::No: return QStringLiteral("no");
    case RadioVerified::Off: return QStringLiteral("off");
    }
    return QString();
}

QString ReportNotWrittenText(const QString& why)
{
    return QCoreApplication::translate("link", "The row's report could not be written: %1").arg(why);
}

}  // namespace

RadioReportLine RadioReportLineOf(int radio, const JobOutcome& outcome, bool verifyAsked, const QString& label,
                                  const QDateTime& time)
{
    RadioReportLine line;
    line.time = time;
    line.radio = radio;
    line.label = label;
    line.backupPath = outcome.backupPath;
    // A job that failed only in its check has written the radio whole.
    line.written = outcome.succeeded || outcome.stage == JobStage::Verifying;
    // Off goes before the outcome. With the check asked for, a job that failed earlier, before
    // anything was checked, gives No as well.
    line.verified = !verifyAsked ? RadioVerified::Off : outcome.succeeded ? RadioVerified::Yes : RadioVerified::No;
    // One line of the file per radio: a message's own line breaks become blanks.
    line.failure = (outcome.succeeded ? outcome.warning : outcome.message).simplified();
    return line;
}

QByteArray RowReportCsv(const QList<RadioReportLine>& lines)
{
    QStringList rows{QStringLiteral("Time,Radio,Label,Backup,Written,Verified,Failure")};
    for (const RadioReportLine& line : lines) {
        // Only the label, the path and the failure can hold commas or quotes, so only they go
        // through CsvField.
        const QStringList fields{line.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                 QString::number(line.radio),
                                 CsvField(line.label),
                                 CsvField(QDir::toNativeSeparators(line.backupPath)),
                                 line.written ? QStringLiteral("yes") : QStringLiteral("no"),
                                 VerifiedText(line.verified),
                                 CsvField(line.failure)};
        rows.append(fields.join(u','));
    }
    return (rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QString RowReportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/rp16/reports");
}

QString RowReportFileName(const QDateTime& start, const QString& portName)
{
    // Keeps the last part of a path, so that /dev/ttyUSB0 gives ttyUSB0 and no slash gets into the
    // name.
    QString port = QFileInfo(portName).fileName();
    if (port.isEmpty())
        port = QStringLiteral("port");
    return start.toString(QStringLiteral("yyyyMMdd-HHmmss")) + u'-' + port + QStringLiteral("-write-several.csv");
}

RowReport RowReport::AtPath(const QString& path)
{
    return RowReport(path, false);
}

RowReport RowReport::InFolder(const QString& folder, const QString& fileName)
{
    return RowReport(QDir(folder).filePath(fileName), true);
}

QString RowReport::Check() const
{
    // A name already taken is no problem here, since Add goes on to another one; only the folder
    // has to exist.
    if (inDataFolder_) {
        const QString folder = QFileInfo(path_).absolutePath();
        if (!QDir().mkpath(folder))
            return ReportNotWrittenText(QCoreApplication::translate("link", "the folder %1 cannot be created")
                                            .arg(QDir::toNativeSeparators(folder)));
        return QString();
    }
    if (path_.isEmpty())
        return QCoreApplication::translate("link", "The report needs a file name.");
    if (KindOf(path_) != FileKind::Missing)
        return QCoreApplication::translate("link",
                                           "%1 exists already; a report never replaces a file. Choose another name.")
            .arg(QDir::toNativeSeparators(path_));
    if (const FileResult writable = CheckWritable(path_); !writable.Ok())
        return FileMessage(writable);
    return QString();
}

FileResult RowReport::WriteNew(const QByteArray& data)
{
    // Made again in case the folder has gone since Check. If that fails, the write below fails too
    // and tells why.
    if (inDataFolder_)
        QDir().mkpath(QFileInfo(path_).absolutePath());
    return WriteNewFile(SeriesOf(firstPath_), data);
}

QString RowReport::Add(const RadioReportLine& line)
{
    lines_.append(line);
    const QByteArray data = RowReportCsv(lines_);
    FileResult written;
    // The stamp is null before the first write and after a failed one; both lead to a new file.
    if (!stamp_.IsNull() && StampOf(path_) == stamp_)
        written = WriteWholeFile(path_, data);
    else
        written = WriteNew(data);
    if (!written.Ok()) {
        // The next Add then starts a new file. The line is not lost: it stays in lines_ and goes
        // out with the next report that can be written.
        stamp_ = {};
        return ReportNotWrittenText(FileMessage(written));
    }
    // The name may differ from the one asked for, when that was taken.
    path_ = written.path;
    stamp_ = StampOf(path_);
    return QString();
}

}  // namespace rp16
