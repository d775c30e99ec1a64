/*
 * Reads CSV text into a channel table, all or nothing. ImportChannelCsv parses the bytes as UTF-8
 * and runs a CsvImporter over a copy of the caller's data; when some bytes do not decode it makes
 * a second attempt as GB18030, and PreferGb18030 picks between them. Each attempt has its own copy
 * and error list, so the caller's data changes only if the chosen one has no errors. Within an
 * attempt the header comes first, as it maps columns to fields, then the rows, then the channels
 * the file leaves out. The last two functions word the result for the user.
 */
#include "exchange/channel_csv.h"

#include "channels/cell_text_forms.h"
#include "channels/channel_columns.h"
#include "channels/channel_texts.h"
#include "channels/channel_working_copy.h"
#include "channels/leading_number.h"
#include "channels/tone_code.h"
#include "exchange/csv_codec.h"
#include "texts/languages.h"
#include "texts/parse_texts.h"
#include "texts/printable_text.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace rp16 {

namespace {

constexpr int kChannelColumn = 0;

// QT_TRANSLATE_NOOP only marks these texts for the translation tools; the lookup happens at each
// use through QCoreApplication::translate. The context "exchange" has to be the same in both
// places, or the text stays untranslated.
constexpr const char* kEmptyFile = QT_TRANSLATE_NOOP("exchange",
    "the file holds no header row: it must start with the captions %1");
constexpr const char* kUnclosedQuote = QT_TRANSLATE_NOOP("exchange",
    "a quoted field is not closed: the file ends inside it");
constexpr const char* kNotUtf8 = QT_TRANSLATE_NOOP("exchange",
    "this field is not UTF-8 text: save the file as CSV in UTF-8");
constexpr const char* kUnknownCaption = QT_TRANSLATE_NOOP("exchange",
    "\"%1\" is no column of the channel table: the header names %2");
constexpr const char* kRepeatedCaption = QT_TRANSLATE_NOOP("exchange",
    "the column \"%1\" is named a second time");
constexpr const char* kMissingCaption = QT_TRANSLATE_NOOP("exchange", "the header lacks the column \"%1\"");
// The bounds are written out here while ReadChannel tests against ChannelCount, so the two have to
// change together.
constexpr const char* kBadChannel = QT_TRANSLATE_NOOP("exchange",
    "\"%1\" is no channel: write a number from 1 to 16");
constexpr const char* kRepeatedChannel = QT_TRANSLATE_NOOP("exchange",
    "channel %1 is listed on line %2 already");
constexpr const char* kExtraField = QT_TRANSLATE_NOOP("exchange", "\"%1\" lies beyond the header's columns");
constexpr const char* kBadFrequency = QT_TRANSLATE_NOOP("exchange",
    "\"%1\" is no frequency: write it in MHz, e.g. 446.00625");
constexpr const char* kOutsideBand = QT_TRANSLATE_NOOP("exchange", "%1 MHz lies outside the band %2 MHz");
constexpr const char* kBadTone = QT_TRANSLATE_NOOP("exchange",
    "\"%1\" is no tone of the list: write %2, a CTCSS tone in Hz such as 88.5, or a DCS code such as "
    "D023N or D023I");
constexpr const char* kBadOption = QT_TRANSLATE_NOOP("exchange", "\"%1\" is no text of %2: write %3 or %4");
constexpr const char* kMoreErrors = QT_TRANSLATE_NOOP("exchange", "… and %1 more errors");
constexpr const char* kReadAsGb18030 = QT_TRANSLATE_NOOP("exchange",
    "the file is not UTF-8 and was read as GB18030 (GBK), the Chinese code page that spreadsheet "
    "programs save CSV in");
constexpr const char* kChannelsImported = QT_TRANSLATE_NOOP("exchange", "%1 channels set, %2 deleted");
// Here the count of channels set is part of the wording, so %1 is the number deleted, which is %2
// in the text above. CsvImportSummary passes its arguments to match.
constexpr const char* kOneChannelImported = QT_TRANSLATE_NOOP("exchange", "1 channel set, %1 deleted");
constexpr const char* kChannelsReplaced = QT_TRANSLATE_NOOP("exchange",
    "%1 channels set, %2 deleted, %3 cleared (not in the file)");
constexpr const char* kOneChannelReplaced = QT_TRANSLATE_NOOP("exchange",
    "1 channel set, %1 deleted, %2 cleared (not in the file)");
constexpr const char* kMovedOne = QT_TRANSLATE_NOOP("exchange", "1 frequency moved to the %1 kHz raster");
constexpr const char* kMovedMany = QT_TRANSLATE_NOOP("exchange", "%1 frequencies moved to the %2 kHz raster");

// Applies one parsed document to a working copy and collects counts and errors in a result. It
// holds both by reference, so they must outlive it. A bad cell does not end the run: later cells
// and rows are still checked, so that one import lists as many errors as it can. The copy may
// therefore be half changed when there are errors, and the caller has to discard it then. An
// object serves one Run, since the sets it fills are not emptied.
class CsvImporter {
public:
    CsvImporter(ChannelWorkingCopy& copy, CsvImportResult& result)
        : copy_(copy), lang_(copy.LanguageIndex()), result_(result), limits_(copy.Limits())
    {
    }

    void Run(const CsvDocument& document)
    {
        // The open quote swallows the text up to the end of the file, so the records before it are
        // not the whole table and none is applied.
        if (document.status == CsvReadStatus::UnclosedQuote) {
            Error(document.errorLine, document.errorColumn, QCoreApplication::translate("exchange", kUnclosedQuote));
            return;
        }
        if (document.records.isEmpty()) {
            Error(1, 1, QCoreApplication::translate("exchange", kEmptyFile).arg(AllCaptions()));
            return;
        }
        // This has to come before the header and the rows: it fills undecoded_, which Error
        // consults to drop later messages about the same fields.
        if (document.undecodable)
            ReportUndecodedFields(document);
        headerNamed_ = ReadHeader(document.records.first());
        if (!headerNamed_)
            return;
        // Record 0 is the header, so the rows begin at 1.
        for (qsizetype i = 1; i < document.records.size(); ++i)
            ReadRow(document.records[i]);
    }

    // Whether the header row named every column.
    bool HeaderNamed() const { return headerNamed_; }
    // Whether a row of the file names channel.
    bool Names(int channel) const { return lineOfChannel_.contains(channel); }

private:
    QString AllCaptions() const { return GridCaptions(lang_).join(QStringLiteral(", ")); }

    void Error(int line, int column, const QString& reason)
    {
        // A field that is no UTF-8 has said so; what it reads as says nothing more.
        if (!undecoded_.contains({line, column}))
            result_.errors.append({line, column, reason});
    }

    void ReportUndecodedFields(const CsvDocument& document)
    {
        // The document only says that some bytes did not decode. The replacement character that
        // decoding leaves in their place shows which fields they were in.
        for (const CsvRecord& record : document.records)
            for (qsizetype i = 0; i < record.fields.size(); ++i)
                if (record.fields[i].contains(QChar::ReplacementCharacter)) {
                    // Report first, then mark: once the position is in undecoded_, Error would
                    // drop this message as well.
                    Error(record.line, int(i) + 1, QCoreApplication::translate("exchange", kNotUtf8));
                    undecoded_.insert({record.line, int(i) + 1});
                }
    }

    // Records in fieldOf_ where each column stands, so a file may put its columns in any order:
    // with the channel caption in the third field, fieldOf_[kChannelColumn] is 2. It reports every
    // fault it meets instead of stopping at the first.
    bool ReadHeader(const CsvRecord& header)
    {
        // -1 means not found yet; 0 would not do, since it is the index of the first field.
        fieldOf_.fill(-1);
        // Counted here, not from the errors list: the error of a field that
        // is no UTF-8 stands for the others of that field, and a header
        // without every column must stop the rows all the same.
        bool named = true;
        for (qsizetype i = 0; i < header.fields.size(); ++i) {
            const QString& caption = header.fields[i];
            const int column = ColumnOfCaption(caption);
            if (column < 0) {
                // A blank caption, as spare separators leave at the end of a line, is no error.
                // Its field stays unmapped, so ReadRow reports text found below it.
                if (!caption.trimmed().isEmpty()) {
                    Error(header.line, int(i) + 1, QCoreApplication::translate("exchange", kUnknownCaption).arg(QuotedField(caption.trimmed()), AllCaptions()));
                    named = false;
                }
            } else if (fieldOf_[std::size_t(column)] >= 0) {
                // The first field with the caption keeps the column.
                Error(header.line, int(i) + 1, QCoreApplication::translate("exchange", kRepeatedCaption).arg(QuotedField(caption.trimmed())));
                named = false;
            } else {
                fieldOf_[std::size_t(column)] = int(i);
            }
        }
        for (int column = 0; column < ChannelColumnCount; ++column) {
            if (fieldOf_[std::size_t(column)] < 0) {
                // A missing column has no field of its own, so the error points at the first field
                // of the header.
                Error(header.line, 1, QCoreApplication::translate("exchange", kMissingCaption).arg(ColumnCaption(column, lang_)));
                named = false;
            }
        }
        return named;
    }

    QString Field(const CsvRecord& record, int column) const
    {
        // A row may be shorter than the header: value() gives an empty string past the end, so
        // missing fields count as blank. The index is not negative here, because rows are read
        // only after the header named every column.
        return record.fields.value(fieldOf_[std::size_t(column)]);
    }

    // Error positions count fields from 1, fieldOf_ from 0.
    int FieldNumber(int column) const { return fieldOf_[std::size_t(column)] + 1; }

    void ReadRow(const CsvRecord& record)
    {
        // Looks for text in fields that no column maps to, beyond the header or under a blank
        // caption. Blank surplus fields are let through.
        for (qsizetype i = 0; i < record.fields.size(); ++i)
            if (!std::count(fieldOf_.begin(), fieldOf_.end(), int(i)) && !record.fields[i].trimmed().isEmpty())
                Error(record.line, int(i) + 1, QCoreApplication::translate("exchange", kExtraField).arg(QuotedField(record.fields[i].trimmed())));
        // Without a valid channel there is nowhere to put the other cells, so they are not checked
        // either.
        const std::optional<int> channel = ReadChannel(record);
        if (!channel)
            return;
        // The first frequency decides whether the channel exists, so it is taken before the other
        // cells. When it is blank or zero the row counts as a deletion and the rest is ignored.
        // When it is refused the loop still runs, so that errors in the other cells show up too.
        if (TakeFrequency(*channel, FirstFrequencyColumn, record) == CellOutcome::Empty) {
            ++result_.channelsDeleted;
            return;
        }
        for (int column = 1; column < ChannelColumnCount; ++column) {
            switch (ColumnKindOf(column)) {
            case ColumnKind::Frequency:
                // The first frequency was committed above; taking it again would repeat its errors
                // and count its raster move twice.
                if (column != FirstFrequencyColumn)
                    TakeFrequency(*channel, column, record);
                break;
            case ColumnKind::Tone: TakeTone(*channel, column, record); break;
            case ColumnKind::Option: TakeOption(*channel, column, record); break;
            case ColumnKind::Channel: break;
            }
        }
        ++result_.channelsSet;
    }

    // Returns the row's channel and remembers its line, or reports an error and returns nothing.
    std::optional<int> ReadChannel(const CsvRecord& record)
    {
        const QString text = Field(record, kChannelColumn);
        const std::optional<QString> number = CanonicalDecimal(text);
        // ok stays false when the text is no number, and toInt leaves it false for a fraction, so
        // the one test below covers those cases and numbers out of range.
        bool ok = false;
        const int channel = number ? number->toInt(&ok) : 0;
        if (!ok || channel < 1 || channel > ChannelCount) {
            Error(record.line, FieldNumber(kChannelColumn), QCoreApplication::translate("exchange", kBadChannel).arg(QuotedField(text.trimmed())));
            return std::nullopt;
        }
        // The first row of a channel stands and a later one is refused, with the line of the first
        // in the message.
        if (lineOfChannel_.contains(channel)) {
            Error(record.line, FieldNumber(kChannelColumn),
                  QCoreApplication::translate("exchange", kRepeatedChannel).arg(channel).arg(lineOfChannel_.value(channel)));
            return std::nullopt;
        }
        // Noted before the other cells are read, so a row with bad cells, or one that deletes its
        // channel, still counts as naming it.
        lineOfChannel_.insert(channel, record.line);
        return channel;
    }

    // Empty means that a blank or zero frequency was committed as an empty text, which ReadRow
    // takes as a deletion in the first frequency column. Refused means that the cell's value was
    // not taken.
    enum class CellOutcome { Taken, Empty, Refused };

    // A frequency column. An empty or zero frequency is committed as typing an
    // empty text would: in column 1 that deletes the channel. Unlike typing,
    // a frequency outside the band is refused rather than moved to its edge:
    // a file that names one was meant for another band.
    CellOutcome TakeFrequency(int channel, int column, const CsvRecord& record)
    {
        const QString text = Field(record, column);
        const std::optional<QString> number = CanonicalDecimal(text);
        // Only text that is there but cannot be read is an error; a blank cell goes on with a
        // count of 0.
        if (!text.trimmed().isEmpty() && !number) {
            Error(record.line, FieldNumber(column), QCoreApplication::translate("exchange", kBadFrequency).arg(QuotedField(text.trimmed())));
            return CellOutcome::Refused;
        }
        const std::uint32_t count = number ? CountFromNumber(LeadingNumber(*number), 100000) : 0;
        if (count == 0) {
            copy_.Commit(channel, column, QString());
            return CellOutcome::Empty;
        }
        // Both limits belong to the band, so a frequency exactly on one of them is accepted.
        if (count < limits_.lower || count > limits_.upper) {
            Error(record.line, FieldNumber(column),
                  QCoreApplication::translate("exchange", kOutsideBand).arg(QuotedField(*number), BandSelectorEntries().value(copy_.BandSelector())));
            return CellOutcome::Refused;
        }
        const CommitReport report = copy_.Commit(channel, column, *number);
        // The count passed on is the one from the file; CountRasterMove works out for itself where
        // it was moved to.
        if (report.frequency == FrequencyOutcome::MovedToRaster)
            CountRasterMove(count);
        return report.Taken() ? CellOutcome::Taken : CellOutcome::Refused;
    }

    void CountRasterMove(std::uint32_t count)
    {
        // Tells the rasters apart by the snapped count, where 625 stands for 6.25 kHz. 44600625 is
        // 71361 times 625 and counts for the 6.25 kHz raster; 44600500 leaves 500 and counts for
        // the 5 kHz one. A value on both, such as 44600000, goes to the first.
        if (SnapToChannelRaster(count) % 625 == 0)
            ++result_.movedTo6250HzRaster;
        else
            ++result_.movedTo5kHzRaster;
    }

    void TakeTone(int channel, int column, const CsvRecord& record)
    {
        const QString text = Field(record, column);
        if (text.trimmed().isEmpty())
            return;  // the channel keeps its tone, a new one the default
        const std::optional<QString> tone = ToneListText(text, lang_);
        if (!tone) {
            Error(record.line, FieldNumber(column), QCoreApplication::translate("exchange", kBadTone).arg(QuotedField(text.trimmed()), ToneOffText(lang_)));
            return;
        }
        // What is committed is the entry ToneListText returned, not the file's own spelling.
        copy_.Commit(channel, column, *tone);
    }

    void TakeOption(int channel, int column, const CsvRecord& record)
    {
        const QString text = Field(record, column);
        // As with tones, a blank cell leaves the option as it is.
        if (text.trimmed().isEmpty())
            return;
        const int option = OptionOfColumn(column);
        const std::optional<QString> entry = OptionListText(option, text, lang_);
        if (!entry) {
            // All four texts go into one arg call, which fills the places in a single pass. With
            // chained calls a "%2" inside the user's own text would be taken for a place to fill.
            Error(record.line, FieldNumber(column),
                  QCoreApplication::translate("exchange", kBadOption)
                      .arg(QuotedField(text.trimmed()), ColumnCaption(column, lang_), OptionClearText(option, lang_),
                           OptionSetText(option, lang_)));
            return;
        }
        copy_.Commit(channel, column, *entry);
    }

    ChannelWorkingCopy& copy_;
    const int lang_;
    CsvImportResult& result_;
    const BandLimits limits_;
    std::array<int, ChannelColumnCount> fieldOf_{};  // the field index of each column
    // Channel number to the line of the row that named it first.
    QHash<int, int> lineOfChannel_;
    QSet<QPair<int, int>> undecoded_;  // line and field number
    // Stays false when Run ends before the header is read.
    bool headerNamed_ = false;
};

// One reading of the file into a copy of the working copy.
struct ImportAttempt {
    CsvImportResult result;
    ChannelWorkingCopy work;
    bool headerNamed = false;
};

// The channels in use that the file leaves out: kept, or emptied when the
// file is to replace the whole table.
void TakeChannelsNotInFile(const CsvImporter& importer, ImportAttempt& attempt, ChannelsNotInFile others)
{
    // Set even if no channel ends up cleared, since CsvImportSummary picks its wording by it.
    attempt.result.replaced = others == ChannelsNotInFile::Clear;
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        if (importer.Names(channel) || attempt.work.IsEmpty(channel))
            continue;
        // Listed in both modes, so the caller can name these channels even when they are kept.
        attempt.result.channelsLeftOut.append(channel);
        if (others == ChannelsNotInFile::Clear && attempt.work.ClearChannel(channel))
            ++attempt.result.channelsCleared;
    }
}

ImportAttempt Attempt(const CsvDocument& document, const ChannelWorkingCopy& copy, ChannelsNotInFile others)
{
    // Each attempt starts from an untouched copy, so one reading cannot leave traces in the other.
    ImportAttempt attempt{CsvImportResult(), copy, false};
    CsvImporter importer(attempt.work, attempt.result);
    importer.Run(document);
    attempt.headerNamed = importer.HeaderNamed();
    // Skipped after errors: a row whose channel could not be read would make that channel look
    // left out, and the copy is discarded anyway.
    if (attempt.result.Ok())
        TakeChannelsNotInFile(importer, attempt, others);
    attempt.result.readAsGb18030 = document.encoding == CsvEncoding::Gb18030;
    // Errors were added check by check, undecodable fields first, so they are put in file order
    // here. The stable sort keeps errors at the same position, such as several missing captions,
    // in the order they were found.
    std::stable_sort(attempt.result.errors.begin(), attempt.result.errors.end(),
                     [](const CsvImportError& x, const CsvImportError& y) {
                         return x.line != y.line ? x.line < y.line : x.column < y.column;
                     });
    return attempt;
}

// A file that is no UTF-8 may be GB18030 text, as a Chinese spreadsheet
// program saves it. It is read so when it is all GB18030 and its header
// names the columns only so, or when it imports only so; otherwise the
// UTF-8 reading's errors say what is wrong.
bool PreferGb18030(const CsvDocument& gb18030, const ImportAttempt& asGb18030, const ImportAttempt& asUtf8)
{
    if (gb18030.undecodable)
        return false;
    // The second case can choose a reading that still has errors; its messages then speak of rows
    // under a header that could be read.
    return asGb18030.result.Ok() || (asGb18030.headerNamed && !asUtf8.headerNamed);
}

}  // namespace

CsvImportResult ImportChannelCsv(const QByteArray& csv, ChannelWorkingCopy& copy, ChannelsNotInFile others)
{
    const CsvDocument utf8 = ReadCsv(csv);
    ImportAttempt attempt = Attempt(utf8, copy, others);
    // Text that decodes as UTF-8 is never tried as GB18030, so its meaning does not depend on a
    // guess.
    if (utf8.undecodable) {
        const CsvDocument gb18030 = ReadCsv(csv, CsvEncoding::Gb18030);
        ImportAttempt other = Attempt(gb18030, copy, others);
        if (PreferGb18030(gb18030, other, attempt))
            attempt = std::move(other);
    }
    // The only place where the caller's copy is changed; after errors it stays as it was.
    if (attempt.result.Ok())
        copy = attempt.work;
    return attempt.result;
}

CsvImportResult ImportChannelCsv(const QByteArray& csv, ChannelTable& table, int languageIndex,
                                 ChannelsNotInFile others)
{
    ChannelWorkingCopy copy(languageIndex);
    copy.SetTable(table);
    const CsvImportResult result = ImportChannelCsv(csv, copy, others);
    // Also runs after a failed import, when copy still holds what SetTable gave it.
    table = copy.Table();
    return result;
}

QStringList CsvImportErrorLines(const CsvImportResult& result, int maxShown)
{
    QStringList lines;
    // The reason is filled in last, so percent signs in text quoted from the file are not taken
    // for places. With 25 errors and maxShown 20 this gives 20 lines, and the line below tells of
    // 5 more.
    for (const CsvImportError& error : result.errors.mid(0, maxShown))
        lines.append(QStringLiteral("%1:%2: %3").arg(error.line).arg(error.column).arg(error.reason));
    if (result.errors.size() > maxShown)
        lines.append(QCoreApplication::translate("exchange", kMoreErrors).arg(result.errors.size() - maxShown));
    return lines;
}

// Does not look at the errors: after a failed import the counts describe changes that were
// discarded, so call it only for a result that is Ok().
QStringList CsvImportSummary(const CsvImportResult& result)
{
    QStringList lines;
    if (result.replaced)
        lines.append(result.channelsSet == 1
                         ? QCoreApplication::translate("exchange", kOneChannelReplaced)
                               .arg(result.channelsDeleted)
                               .arg(result.channelsCleared)
                         : QCoreApplication::translate("exchange", kChannelsReplaced)
                               .arg(result.channelsSet)
                               .arg(result.channelsDeleted)
                               .arg(result.channelsCleared));
    else
        lines.append(result.channelsSet == 1
                         ? QCoreApplication::translate("exchange", kOneChannelImported).arg(result.channelsDeleted)
                         : QCoreApplication::translate("exchange", kChannelsImported)
                               .arg(result.channelsSet)
                               .arg(result.channelsDeleted));
    // Adds no line for a count of 0, and uses a separate sentence for 1.
    auto moved = [&lines](int count, const QString& raster) {
        if (count == 1)
            lines.append(QCoreApplication::translate("exchange", kMovedOne).arg(raster));
        else if (count > 1)
            lines.append(QCoreApplication::translate("exchange", kMovedMany).arg(count).arg(raster));
    };
    moved(result.movedTo6250HzRaster, QStringLiteral("6.25"));
    moved(result.movedTo5kHzRaster, QStringLiteral("5"));
    if (result.readAsGb18030)
        lines.append(QCoreApplication::translate("exchange", kReadAsGb18030));
    return lines;
}

}  // namespace rp16
