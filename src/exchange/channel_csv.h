// The channel table as CSV, both ways. Export writes the header of captions
// and one row per channel as the grid shows it; import takes such a file (or
// what a spreadsheet made of it) into the working copy through the commit
// rules of typing, all or nothing.
#pragma once

#include "channels/channel_table.h"
#include "channels/channel_working_copy.h"
#include "image/memory_image.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace rp16 {

// "Channel,Frequency 1,…,Option C", then channels 1 to 16, each its number
// and its seven texts (an empty channel seven empty fields), in the language
// of languageIndex; CRLF line ends, UTF-8 without a byte order mark.
QByteArray ChannelTableCsv(const MemoryImage& image, int languageIndex);

struct CsvImportError {
    int line = 0;    // from 1, the header being line 1
    int column = 0;  // the field number, Channel being 1
    QString reason;
};

// What becomes of the channels in use that the file does not name.
enum class ChannelsNotInFile { Keep, Clear };

struct CsvImportResult {
    QList<CsvImportError> errors;  // every error found; the table is unchanged when there is one
    int channelsSet = 0;
    int channelsDeleted = 0;
    QList<int> channelsLeftOut;    // channels in use that the file does not name, rising
    int channelsCleared = 0;       // of those, the ones cleared (ChannelsNotInFile::Clear)
    bool replaced = false;         // the import was asked to clear the channels not in the file
    int movedTo5kHzRaster = 0;     // frequencies moved down onto the 5 kHz raster
    int movedTo6250HzRaster = 0;   // and onto the 6.25 kHz raster
    bool readAsGb18030 = false;    // the file was no UTF-8 but Chinese GB18030 (GBK) text

    bool Ok() const { return errors.isEmpty(); }
};

// Takes the rows of csv into the working copy, every cell through its
// Commit as typing would: rows in any order, channels left out
// stay as they are, an empty Frequency 1 deletes its channel, an empty or
// zero Frequency 2 stores a zero frequency, an empty tone or option cell
// keeps the channel's text. A frequency outside the copy's band and a text
// that is no tone or option of the lists are errors; a frequency off the
// channel raster moves onto it. Captions and texts of every language are
// read; new texts are those of the copy's language, the messages those of
// the translations in force. A file that is no UTF-8 is read as GB18030
// where that makes sense of it. On any error the copy is left exactly as it
// was. With ChannelsNotInFile::Clear the file replaces the whole table: the
// channels in use that it does not name are emptied too.
CsvImportResult ImportChannelCsv(const QByteArray& csv, ChannelWorkingCopy& copy,
                                 ChannelsNotInFile others = ChannelsNotInFile::Keep);
// The same on a table whose texts are those of languageIndex.
CsvImportResult ImportChannelCsv(const QByteArray& csv, ChannelTable& table, int languageIndex,
                                 ChannelsNotInFile others = ChannelsNotInFile::Keep);

// The errors as "LINE:COLUMN: reason", at most maxShown of them, then a line
// saying how many more there are.
QStringList CsvImportErrorLines(const CsvImportResult& result, int maxShown = 20);

// What a successful import did: the channels set, deleted and (when it
// replaced the table) cleared, and the frequencies moved onto the raster,
// one sentence a line.
QStringList CsvImportSummary(const CsvImportResult& result);

}  // namespace rp16
