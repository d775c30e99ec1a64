// The report of a row of radios: one CSV line per radio (when it was done,
// its number in the row, the row's label, its backup, whether it was written
// and checked, and why it failed), so that a club can tell afterwards which
// radio holds what. Written whole after every radio, through src/files; it
// never replaces a file that is not this row's own report.
#pragma once

#include "files/whole_file.h"
#include "link/radio_job.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace rp16 {

// Whether a radio's read-back showed what was written: Off when the check
// was turned off, No when it failed or did not come through.
enum class RadioVerified { Yes, No, Off };

struct RadioReportLine {
    QDateTime time;  // when the radio was done
    int radio = 0;   // from 1, every radio tried
    QString label;   // the row's, as typed before it started
    QString backupPath;
    bool written = false;  // the image went to the radio whole
    RadioVerified verified = RadioVerified::Off;
    QString failure;  // empty when the radio was written and checked as asked; on one line
};

// The line for a radio of a row whose safe write ended with outcome.
RadioReportLine RadioReportLineOf(int radio, const JobOutcome& outcome, bool verifyAsked, const QString& label,
                                  const QDateTime& time = QDateTime::currentDateTime());

// A header (Time, Radio, Label, Backup, Written, Verified, Failure), then one
// line per radio: the time as "2026-03-14 09:05:07" (local), yes/no/off in
// English whatever the language, the failure as the person read it; UTF-8,
// CRLF line ends, fields quoted where they need it (RFC 4180).
QByteArray RowReportCsv(const QList<RadioReportLine>& lines);

// $XDG_DATA_HOME/rp16/reports, beside the backups and the logs.
QString RowReportFolder();
// YYYYMMDD-HHMMSS-PORT-write-several.csv, PORT the port's file name.
QString RowReportFileName(const QDateTime& start, const QString& portName);

class RowReport {
public:
    // A report at a path the person chose: it must not stand there yet.
    static RowReport AtPath(const QString& path);
    // A report in folder (made if need be) under a name of its own: the
    // next free one of the series when it is taken.
    static RowReport InFolder(const QString& folder, const QString& fileName);

    // Whether the report can be begun, before the row starts: an empty text,
    // or why not (a file that stands at the chosen path, a folder missing).
    QString Check() const;

    // Adds the line and writes the report whole again: into a new file the
    // first time, then over the same file, as long as it is still the one
    // written last; a file put in its place or changed is left alone and the
    // report goes on under the next free name. The message when it could
    // not be written, else empty.
    QString Add(const RadioReportLine& line);

    // The row's label, written into every line.
    void SetLabel(const QString& label) { label_ = label; }
    QString Label() const { return label_; }

    // Where the report is (once a line is written), or is to go.
    QString Path() const { return path_; }
    bool Written() const { return !stamp_.IsNull(); }
    const QList<RadioReportLine>& Lines() const { return lines_; }

private:
    RowReport(const QString& path, bool inDataFolder) : firstPath_(path), path_(path), inDataFolder_(inDataFolder) {}
    FileResult WriteNew(const QByteArray& data);

    QString firstPath_;  // the series' first name
    QString path_;
    bool inDataFolder_ = false;
    QString label_;
    QList<RadioReportLine> lines_;
    FileStamp stamp_;  // of the file as last written
};

}  // namespace rp16
