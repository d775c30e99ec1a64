/*
 * Compares the image sent to the radio with the one read back and words the result for the user.
 * CompareWritten counts the differing bytes and remembers the first; WriteDifferenceText then has
 * ImagePlaceText turn that byte into a channel, an option or another place the user can recognise.
 * Both images must be the same ones in the two calls, because the text looks up the differing
 * bytes again.
 */
#include "link/write_verification.h"

#include "channels/channel_columns.h"
#include "link/transfer_exchange.h"
#include "settings/image_place.h"
#include "texts/languages.h"

#include <QCoreApplication>

namespace rp16 {

namespace {

// These texts are only marked for translation here. They are translated when used, so they follow
// the language in force at that moment.
constexpr const char* kChannelColumnText = QT_TRANSLATE_NOOP("link", "channel %1, column %2");
constexpr const char* kChannelByteText = QT_TRANSLATE_NOOP("link",
    "channel %1 (byte %2 of its record, which no column shows)");
constexpr const char* kDigitCodeText = QT_TRANSLATE_NOOP("link", "the digit code");
constexpr const char* kOptionText = QT_TRANSLATE_NOOP("link", "option %1 of the function settings");
constexpr const char* kSettingsByteText = QT_TRANSLATE_NOOP("link", "the function settings (byte %1)");
constexpr const char* kDtmfCodeText = QT_TRANSLATE_NOOP("link", "the DTMF code");
constexpr const char* kPlainByteText = QT_TRANSLATE_NOOP("link", "byte %1");
constexpr const char* kDifferenceText = QT_TRANSLATE_NOOP("link",
    "the radio holds other bytes than were written: %1 bytes differ, the first in %2.");

// A write never sends the selectors' row, so they are named by their byte.
QString PlaceText(const ImagePlace& place)
{
    switch (place.area) {
    case ImageArea::ChannelCell:
        return QCoreApplication::translate("link", kChannelColumnText)
            .arg(place.channel)
            .arg(ColumnCaption(place.column, CurrentLanguage()));
    case ImageArea::ChannelRecordByte:
        return QCoreApplication::translate("link", kChannelByteText).arg(place.channel).arg(place.recordByte);
    case ImageArea::DigitCode: return QCoreApplication::translate("link", kDigitCodeText);
    case ImageArea::FunctionOption: return QCoreApplication::translate("link", kOptionText).arg(place.optionId);
    case ImageArea::FunctionSettingsByte: return QCoreApplication::translate("link", kSettingsByteText).arg(place.offset);
    case ImageArea::DtmfCode: return QCoreApplication::translate("link", kDtmfCodeText);
    // Areas without a text of their own leave the switch and are named by offset, such as "byte
    // 5".
    case ImageArea::FirstSelector:
    case ImageArea::BandSelector:
    case ImageArea::Unread: break;
    }
    return QCoreApplication::translate("link", kPlainByteText).arg(place.offset);
}

}  // namespace

WriteDifference CompareWritten(const MemoryImage& sent, const MemoryImage& readBack)
{
    WriteDifference difference;
    // Covers the 124 written blocks, offsets 0 to 991. The bytes after them are not sent, so a
    // difference there would say nothing about the write.
    for (int offset = 0; offset < WriteBlockCount * BlockLength; ++offset) {
        if (sent[offset] == readBack[offset])
            continue;
        // A negative firstOffset means that no difference has been found yet; offset 0 is a valid
        // first difference, so 0 could not serve for that.
        if (difference.firstOffset < 0)
            difference.firstOffset = offset;
        ++difference.count;
    }
    return difference;
}

QString ImagePlaceText(int offset, std::uint8_t changedBits)
{
    return PlaceText(PlaceOfByte(offset, changedBits));
}

QString WriteDifferenceText(const WriteDifference& difference, const MemoryImage& sent, const MemoryImage& readBack)
{
    // Without a difference firstOffset is no valid index into the images.
    if (!difference.Any())
        return QString();
    const int offset = difference.firstOffset;
    // Keeps just the bits that differ: 0x5A sent and 0x58 read back give 0x02. The place can then
    // depend on which part of the byte changed.
    const auto changed = std::uint8_t(sent[offset] ^ readBack[offset]);
    // The count fills %1 first and the place %2 last, so a percent sign inside the place text is
    // not taken for a marker.
    return QCoreApplication::translate("link", kDifferenceText)
        .arg(difference.count)
        .arg(ImagePlaceText(offset, changed));
}

}  // namespace rp16
