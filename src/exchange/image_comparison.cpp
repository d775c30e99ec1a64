/*
 * Lists the differences between two images in two stages. First the channel cells, selectors,
 * options and codes are compared by the text or entry they stand for, and each listed difference
 * marks the bits it accounts for in a shared Coverage. Then the raw bytes are compared, and a byte
 * with a differing bit that is not marked is listed by its offset, so the byte pass must come
 * last. DifferencePlaceText names the place of one difference for display.
 */
#include "exchange/image_comparison.h"

#include "channels/channel_columns.h"
#include "channels/channel_table.h"
#include "settings/digit_code.h"
#include "settings/dtmf_code.h"
#include "settings/function_settings.h"
#include "settings/setting_texts.h"
#include "texts/languages.h"

#include <QCoreApplication>

#include <array>

namespace rp16 {

namespace {

constexpr const char* kChannelPlace = QT_TRANSLATE_NOOP("exchange", "Channel %1, %2");
constexpr const char* kFirstSelectorPlace = QT_TRANSLATE_NOOP("exchange", "Channel plan");
constexpr const char* kBandPlace = QT_TRANSLATE_NOOP("exchange", "Band (MHz)");
constexpr const char* kOptionPlace = QT_TRANSLATE_NOOP("exchange", "Option %1");
constexpr const char* kDtmfPlace = QT_TRANSLATE_NOOP("exchange", "DTMF code");
constexpr const char* kDigitPlace = QT_TRANSLATE_NOOP("exchange", "Digit code");
constexpr const char* kBytePlace = QT_TRANSLATE_NOOP("exchange", "Byte %1 (0x%2)");

// The bits of each byte whose difference a listed text already shows.
class Coverage {
public:
    // Bits add up over calls, so options that share a byte can each mark their own part. The range
    // must lie within the image: the array is indexed without a check.
    void Cover(int offset, int count, std::uint8_t bits = 0xFF)
    {
        for (int i = offset; i < offset + count; ++i)
            mask_[static_cast<std::size_t>(i)] |= bits;
    }
    std::uint8_t Bits(int offset) const { return mask_[static_cast<std::size_t>(offset)]; }

private:
    std::array<std::uint8_t, ImageSize> mask_{};
};

ImageDifference Difference(DifferenceKind kind, const QString& a, const QString& b)
{
    ImageDifference d;
    d.kind = kind;
    d.a = a;
    d.b = b;
    return d;
}

QString ByteText(std::uint8_t byte)
{
    // Two digits with a leading zero: 10 gives "0A".
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

// Texts are compared, not bytes: bytes that differ behind the same text stay unmarked and come out
// in the byte pass.
void CompareChannels(const ChannelTable& a, const ChannelTable& b, QList<ImageDifference>& out, Coverage& covered)
{
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        const ChannelTexts& rowA = a.rows[static_cast<std::size_t>(channel - 1)];
        const ChannelTexts& rowB = b.rows[static_cast<std::size_t>(channel - 1)];
        for (int column = 1; column <= ChannelTextCount; ++column) {
            const auto index = static_cast<std::size_t>(column - 1);
            if (rowA[index] == rowB[index])
                continue;
            ImageDifference d = Difference(DifferenceKind::ChannelCell, rowA[index], rowB[index]);
            d.channel = channel;
            d.column = column;
            out.append(d);
            const ChannelColumn& field = ChannelColumnAt(column);
            // Channel 1 has its texts in rows[0] but its record in image row 1, so the offset uses
            // channel and not channel - 1. Only the column's own bits are marked, so a change in
            // the other bits of those bytes is still noticed.
            covered.Cover(channel * ImageRowSize + field.recordOffset, field.byteCount, field.bits);
        }
    }
}

// The selector values index the entry lists directly, so each must be a valid position there.
void CompareSelectors(const ChannelTable& a, const ChannelTable& b, QList<ImageDifference>& out, Coverage& covered)
{
    const QStringList first = FirstSelectorEntries();
    if (a.firstSelector != b.firstSelector) {
        out.append(Difference(DifferenceKind::FirstSelector, first[a.firstSelector], first[b.firstSelector]));
        covered.Cover(FirstSelectorOffset, 1);
    }
    const QStringList bands = BandSelectorEntries();
    if (a.bandSelector != b.bandSelector) {
        out.append(Difference(DifferenceKind::BandSelector, bands[a.bandSelector], bands[b.bandSelector]));
        covered.Cover(BandSelectorOffset, 1);
    }
}

void CompareOptions(const MemoryImage& a, const MemoryImage& b, QList<ImageDifference>& out,
                    Coverage& covered)
{
    for (const OptionLayout& option : FunctionOptions()) {
        const int entryA = ReadOptionEntry(a, option);
        const int entryB = ReadOptionEntry(b, option);
        if (entryA == entryB)
            continue;
        ImageDifference d = Difference(DifferenceKind::Option, OptionEntryText(option.id, entryA),
                                       OptionEntryText(option.id, entryB));
        d.optionId = option.id;
        out.append(d);
        // Only this option's bits are marked: if they are 0x0C and the byte goes from 0x35 to
        // 0x31, the change 0x04 is accounted for, while a change in 0x01 would still count as
        // open.
        covered.Cover(option.offset, 1, static_cast<std::uint8_t>(OptionFieldMask(option)));
    }
}

void CompareCodes(const MemoryImage& a, const MemoryImage& b, QList<ImageDifference>& out, Coverage& covered)
{
    const QString dtmfA = ReadDtmfCode(a);
    const QString dtmfB = ReadDtmfCode(b);
    if (dtmfA != dtmfB) {
        out.append(Difference(DifferenceKind::DtmfCode, dtmfA, dtmfB));
        covered.Cover(DtmfCodeOffset, CodeFieldLength);
    }
    const QString digitsA = ReadDigitCode(a);
    const QString digitsB = ReadDigitCode(b);
    if (digitsA != digitsB) {
        // The codes are compared as read; the printable form is only for display.
        out.append(Difference(DifferenceKind::DigitCode, PrintableDigitCode(digitsA), PrintableDigitCode(digitsB)));
        covered.Cover(DigitCodeOffset, CodeFieldLength);
    }
}

void CompareUncoveredBytes(const MemoryImage& a, const MemoryImage& b, const Coverage& covered,
                           QList<ImageDifference>& out)
{
    for (int offset = 0; offset < ImageSize; ++offset) {
        // XOR gives the bits that differ, and the mask removes those already listed: 0x35 against
        // 0x30 gives 0x05, and with 0x04 marked 0x01 is left, so the byte is listed with both full
        // values.
        if (((a[offset] ^ b[offset]) & ~covered.Bits(offset)) == 0)
            continue;
        ImageDifference d = Difference(DifferenceKind::Byte, ByteText(a[offset]), ByteText(b[offset]));
        d.offset = offset;
        out.append(d);
    }
}

}  // namespace

QList<ImageDifference> CompareImages(const MemoryImage& a, const MemoryImage& b, int languageIndex)
{
    QList<ImageDifference> out;
    Coverage covered;
    // Both tables are built in one language, since texts of two languages could differ where the
    // images agree.
    const ChannelTable tableA = TableFromImage(a, languageIndex);
    const ChannelTable tableB = TableFromImage(b, languageIndex);
    CompareChannels(tableA, tableB, out, covered);
    CompareSelectors(tableA, tableB, out, covered);
    CompareOptions(a, b, out, covered);
    CompareCodes(a, b, out, covered);
    CompareUncoveredBytes(a, b, covered, out);
    return out;
}

QString DifferencePlaceText(const ImageDifference& difference)
{
    switch (difference.kind) {
    case DifferenceKind::ChannelCell:
        return QCoreApplication::translate("exchange", kChannelPlace)
            .arg(difference.channel)
            .arg(ColumnCaption(difference.column, CurrentLanguage()));
    case DifferenceKind::FirstSelector: return QCoreApplication::translate("exchange", kFirstSelectorPlace);
    case DifferenceKind::BandSelector: return QCoreApplication::translate("exchange", kBandPlace);
    case DifferenceKind::Option: return QCoreApplication::translate("exchange", kOptionPlace).arg(difference.optionId);
    case DifferenceKind::DtmfCode: return QCoreApplication::translate("exchange", kDtmfPlace);
    case DifferenceKind::DigitCode: return QCoreApplication::translate("exchange", kDigitPlace);
    case DifferenceKind::Byte:
        // toUpper works on the digits alone, so the x of "0x" in the pattern stays small.
        return QCoreApplication::translate("exchange", kBytePlace)
            .arg(difference.offset)
            .arg(QStringLiteral("%1").arg(difference.offset, 3, 16, QLatin1Char('0')).toUpper());
    }
    // Reached only by a value outside the enum. The switch has no default, so that a compiler can
    // warn about a kind without a text.
    return QString();
}

}  // namespace rp16
