/*
 * Walks the channels of an image and collects the stored values that break the channel rules, then
 * turns the findings into translated lines. A channel whose Frequency 1 decodes to an empty text
 * gets just the check for a stray Frequency 2; in other channels the frequency and tone columns
 * are checked, each field adding at most one problem. The checks read the raw bytes, because
 * decoded text alone would hide digits that are not decimal. Finding and wording both take the
 * band from the image's selector byte, so both steps need the same image for the limits and the
 * text to agree.
 */
#include "channels/write_check.h"

#include "channels/channel_codec.h"
#include "channels/channel_columns.h"
#include "channels/channel_table.h"
#include "channels/channel_texts.h"
#include "channels/tone_code.h"
#include "texts/languages.h"

#include <QCoreApplication>

namespace rp16 {

namespace {

// Each byte holds two BCD digits, so both halves must be 9 or less: 0x46 passes, 0x4A does not.
bool IsDecimal(std::uint8_t byte)
{
    return (byte >> 4) <= 9 && (byte & 0x0F) <= 9;
}

// Lists the bytes in stored order, two digits each, so 0x05 shows as 05.
QString HexBytes(const std::uint8_t* bytes, int count)
{
    QStringList hex;
    for (int i = 0; i < count; ++i)
        hex.append(QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0')).toUpper());
    return hex.join(u' ');
}

const std::uint8_t* FieldBytes(const MemoryImage& image, int channel, int column)
{
    return image.Row(channel) + ChannelColumnAt(column).recordOffset;
}

void CheckFrequency(const MemoryImage& image, int channel, int column, BandLimits band, QList<WriteProblem>& problems)
{
    const std::uint8_t* bytes = FieldBytes(image, channel, column);
    const int size = ChannelColumnAt(column).byteCount;
    // Must come before decoding, since a count made from digits above 9 would mean nothing; one
    // bad byte reports the whole field and ends its check.
    for (int i = 0; i < size; ++i)
        if (!IsDecimal(bytes[i])) {
            problems.append({channel, column, WriteProblemKind::NotDecimal, HexBytes(bytes, size)});
            return;
        }
    const std::uint32_t count = DecodeFrequencyCount(bytes);
    const QString shown = FrequencyText(count);
    if (count == 0) {
        // An unused Frequency 2 is stored as zero; a used channel needs its first.
        if (column == FirstFrequencyColumn)
            problems.append({channel, column, WriteProblemKind::NoFirstFrequency, shown});
        return;
    }
    // The band comes first, so a frequency that is both outside the band and off the steps is
    // reported once, as outside. Counts are in units of 10 Hz, which makes 500 the 5 kHz step and
    // 625 the 6.25 kHz step. 462.56250 MHz is 46256250, a multiple of 625, and passes; 46256300
    // leaves 300 and 50 and is reported.
    if (IsOutsideBand(count, band))
        problems.append({channel, column, WriteProblemKind::OutsideBand, shown});
    else if (count % 500 != 0 && count % 625 != 0)
        problems.append({channel, column, WriteProblemKind::OffRaster, shown});
}

void CheckTone(const MemoryImage& image, int channel, int column, QList<WriteProblem>& problems)
{
    const std::uint8_t* bytes = FieldBytes(image, channel, column);
    // The language index affects just the tone-off text, which is recognised in any language, so 0
    // serves here. Bytes 0x85 0x08 give 88.5, which is listed; 0x86 0x08 give 88.6, which is
    // reported.
    const QString text = ToneText(bytes[0], bytes[1], 0);
    if (!IsToneOffText(text) && !FixedToneTexts().contains(text))
        problems.append({channel, column, WriteProblemKind::UnknownTone, text});
}

// A channel the radio takes as empty (no Frequency 1) but whose Frequency 2
// holds a value: what was meant cannot be told.
void CheckEmptyChannel(const MemoryImage& image, int channel, QList<WriteProblem>& problems)
{
    const int column = FirstFrequencyColumn + 1;
    const std::uint8_t* bytes = FieldBytes(image, channel, column);
    const int size = ChannelColumnAt(column).byteCount;
    bool unset = true;
    // Bytes that are all 0xFF are an unset field, and a count of zero is an unused one; neither is
    // a problem in an empty channel.
    for (int i = 0; i < size; ++i)
        unset = unset && bytes[i] == 0xFF;
    if (unset)
        return;
    const std::uint32_t count = DecodeFrequencyCount(bytes);
    if (count == 0)
        return;
    bool decimal = true;
    for (int i = 0; i < size; ++i)
        decimal = decimal && IsDecimal(bytes[i]);
    // Bytes with digits above 9 have no meaningful frequency text, so this kind may carry hex as
    // well.
    problems.append({channel, column, WriteProblemKind::SecondWithoutFirst,
                     decimal ? FrequencyText(count) : HexBytes(bytes, size)});
}

QString BandOf(const MemoryImage& image)
{
    const QStringList bands = BandSelectorEntries();
    // value() gives an empty string for an index outside the list, where operator[] would require
    // a valid one.
    return bands.value(SelectorIndexFromByte(image[BandSelectorOffset], int(bands.size())));
}

}  // namespace

QList<WriteProblem> FindWriteProblems(const MemoryImage& image)
{
    const BandLimits band = ParseBandLimits(BandOf(image));
    QList<WriteProblem> problems;
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        // The decoded texts start at column 1, hence the index one below the column number.
        // Skipping the rest of the loop leaves the tones of an empty channel unchecked.
        if (DecodeChannelRecord(image.Row(channel), 0)[FirstFrequencyColumn - 1].isEmpty()) {
            CheckEmptyChannel(image, channel, problems);
            continue;
        }
        for (int column = 1; column < ChannelColumnCount; ++column) {
            switch (ColumnKindOf(column)) {
            case ColumnKind::Frequency: CheckFrequency(image, channel, column, band, problems); break;
            case ColumnKind::Tone: CheckTone(image, channel, column, problems); break;
            case ColumnKind::Option:
            case ColumnKind::Channel: break;
            }
        }
    }
    return problems;
}

QString WriteProblemText(const WriteProblem& problem, const QString& band)
{
    // The switch has no default, so a new problem kind needs its own case here; without one the
    // line would end after the colon.
    QString what;
    switch (problem.kind) {
    case WriteProblemKind::OutsideBand:
        what = QCoreApplication::translate("channels", "%1 MHz lies outside the band %2 MHz").arg(problem.shown, band);
        break;
    case WriteProblemKind::NoFirstFrequency:
        what = QCoreApplication::translate("channels", "the channel is in use, but its frequency is %1 MHz")
                   .arg(problem.shown);
        break;
    case WriteProblemKind::SecondWithoutFirst:
        what = QCoreApplication::translate("channels", "%1 without a Frequency 1: the radio takes the channel as empty")
                   .arg(problem.shown);
        break;
    case WriteProblemKind::NotDecimal:
        what = QCoreApplication::translate("channels", "the bytes %1 are no decimal frequency").arg(problem.shown);
        break;
    case WriteProblemKind::OffRaster:
        what = QCoreApplication::translate("channels", "%1 MHz lies off the 5 kHz and 6.25 kHz channel steps")
                   .arg(problem.shown);
        break;
    case WriteProblemKind::UnknownTone:
        what = QCoreApplication::translate("channels", "%1 is no tone of the list").arg(problem.shown);
        break;
    }
    // Caption and description go in through one arg() call, which replaces both places in a single
    // pass, so a percent sign followed by a digit in the caption is not taken for a place to fill.
    return QCoreApplication::translate("channels", "Channel %1, %2: %3")
        .arg(problem.channel)
        .arg(ColumnCaption(problem.column, CurrentLanguage()), what);
}

QStringList WriteProblemLines(const QList<WriteProblem>& problems, const MemoryImage& image, int maxShown)
{
    const QString band = BandOf(image);
    QStringList lines;
    for (const WriteProblem& problem : problems) {
        // Tested before appending, so exactly maxShown problems give no closing line. With 15
        // problems and a limit of 12, the result is 12 lines and a thirteenth that counts 3 more.
        if (lines.size() == maxShown) {
            const int more = int(problems.size()) - maxShown;
            lines.append(QCoreApplication::translate("channels", "… and %1 more").arg(more));
            break;
        }
        lines.append(WriteProblemText(problem, band));
    }
    return lines;
}

}  // namespace rp16
