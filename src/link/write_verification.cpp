#include "link/write_verification.h"

#include "channels/channel_columns.h"
#include "link/transfer_exchange.h"
#include "settings/image_place.h"
#include "texts/program_texts.h"

namespace rp16 {

namespace {

constexpr Texts3 kChannelColumnText{"channel %1, column %2", "Kanal %1, Spalte %2", "信道 %1 的“%2”列"};
constexpr Texts3 kChannelByteText{
    "channel %1 (byte %2 of its record, which no column shows)",
    "Kanal %1 (Byte %2 seines Eintrags, das keine Spalte zeigt)",
    "信道 %1（其记录的第 %2 字节，没有列显示该字节）",
};
constexpr Texts3 kDigitCodeText{"the digit code", "der Zifferncode", "数字码"};
constexpr Texts3 kOptionText{
    "option %1 of the function settings",
    "Option %1 der Funktionseinstellungen",
    "功能设置的选项 %1",
};
constexpr Texts3 kSettingsByteText{
    "the function settings (byte %1)",
    "die Funktionseinstellungen (Byte %1)",
    "功能设置（第 %1 字节）",
};
constexpr Texts3 kDtmfCodeText{"the DTMF code", "der DTMF-Code", "DTMF 码"};
constexpr Texts3 kPlainByteText{"byte %1", "Byte %1", "第 %1 字节"};
constexpr Texts3 kDifferenceText{
    "the radio holds other bytes than were written: %1 bytes differ, the first in %2.",
    "das Funkgerät enthält andere Bytes als geschrieben: %1 Bytes weichen ab, das erste in %2.",
    "电台中的数据与写入的不一致：共有 %1 个字节不同，第一个位于%2。",
};

// A write never sends the selectors' row, so they are named by their byte.
QString PlaceText(const ImagePlace& place, int languageIndex)
{
    switch (place.area) {
    case ImageArea::ChannelCell:
        return TextFor(kChannelColumnText, languageIndex)
            .arg(place.channel)
            .arg(ColumnCaption(place.column, languageIndex));
    case ImageArea::ChannelRecordByte:
        return TextFor(kChannelByteText, languageIndex).arg(place.channel).arg(place.recordByte);
    case ImageArea::DigitCode: return TextFor(kDigitCodeText, languageIndex);
    case ImageArea::FunctionOption: return TextFor(kOptionText, languageIndex).arg(place.optionId);
    case ImageArea::FunctionSettingsByte: return TextFor(kSettingsByteText, languageIndex).arg(place.offset);
    case ImageArea::DtmfCode: return TextFor(kDtmfCodeText, languageIndex);
    case ImageArea::FirstSelector:
    case ImageArea::BandSelector:
    case ImageArea::Unread: break;
    }
    return TextFor(kPlainByteText, languageIndex).arg(place.offset);
}

}  // namespace

WriteDifference CompareWritten(const MemoryImage& sent, const MemoryImage& readBack)
{
    WriteDifference difference;
    for (int offset = 0; offset < WriteBlockCount * BlockLength; ++offset) {
        if (sent[offset] == readBack[offset])
            continue;
        if (difference.firstOffset < 0)
            difference.firstOffset = offset;
        ++difference.count;
    }
    return difference;
}

QString ImagePlaceText(int offset, std::uint8_t changedBits, int languageIndex)
{
    return PlaceText(PlaceOfByte(offset, changedBits), languageIndex);
}

QString WriteDifferenceText(const WriteDifference& difference, const MemoryImage& sent, const MemoryImage& readBack,
                            int languageIndex)
{
    if (!difference.Any())
        return QString();
    const int offset = difference.firstOffset;
    const auto changed = std::uint8_t(sent[offset] ^ readBack[offset]);
    return TextFor(kDifferenceText, languageIndex)
        .arg(difference.count)
        .arg(ImagePlaceText(offset, changed, languageIndex));
}

}  // namespace rp16
