/*
 * Classifies an image offset by testing the known ranges in turn, and refines a hit by the bits
 * that changed. Channel records are split into channel number and byte within the record; the
 * function settings' row is searched through the option table; the codes and selectors need no
 * more than their area. Nothing here reads the image itself.
 */
#include "settings/image_place.h"

#include "channels/channel_codec.h"
#include "image/memory_image.h"
#include "settings/function_settings.h"

namespace rp16 {

namespace {

constexpr int kLastChannelEnd = FirstChannelOffset + ChannelCount * ChannelRecordSize;
constexpr int kFunctionSettingsEnd = FunctionSettingsOffset + ImageRowSize;

bool Within(int offset, int first, int count)
{
    // Half-open: first + count already lies outside, so adjoining ranges do not share a byte.
    return offset >= first && offset < first + count;
}

ImagePlace ChannelPlace(int offset, std::uint8_t changedBits)
{
    ImagePlace place;
    place.offset = offset;
    // Channels count from 1, record bytes from 0: the byte 3 past the start of the second record
    // is channel 2, record byte 3.
    place.channel = (offset - FirstChannelOffset) / ChannelRecordSize + 1;
    place.recordByte = (offset - FirstChannelOffset) % ChannelRecordSize;
    place.column = ChannelColumnOfByte(place.recordByte, changedBits);
    // Column 0 stands for no column.
    place.area = place.column == 0 ? ImageArea::ChannelRecordByte : ImageArea::ChannelCell;
    return place;
}

ImagePlace SettingsPlace(int offset, std::uint8_t changedBits)
{
    ImagePlace place;
    place.offset = offset;
    place.area = ImageArea::FunctionSettingsByte;
    for (const OptionLayout& option : FunctionOptions()) {
        // The first match in table order wins, not the lowest bit: at 965 the mask 0xFF gives
        // option 1084, while 0x0C gives 1090.
        if (option.offset == offset && (OptionFieldMask(option) & changedBits) != 0) {
            place.area = ImageArea::FunctionOption;
            place.optionId = option.id;
            break;
        }
    }
    return place;
}

ImagePlace AreaPlace(int offset, ImageArea area)
{
    ImagePlace place;
    place.offset = offset;
    place.area = area;
    return place;
}

}  // namespace

ImagePlace PlaceOfByte(int offset, std::uint8_t changedBits)
{
    if (Within(offset, FirstChannelOffset, kLastChannelEnd - FirstChannelOffset))
        return ChannelPlace(offset, changedBits);
    if (Within(offset, DigitCodeOffset, CodeFieldLength))
        return AreaPlace(offset, ImageArea::DigitCode);
    if (Within(offset, FunctionSettingsOffset, kFunctionSettingsEnd - FunctionSettingsOffset))
        return SettingsPlace(offset, changedBits);
    if (Within(offset, DtmfCodeOffset, CodeFieldLength))
        return AreaPlace(offset, ImageArea::DtmfCode);
    if (offset == FirstSelectorOffset)
        return AreaPlace(offset, ImageArea::FirstSelector);
    if (offset == BandSelectorOffset)
        return AreaPlace(offset, ImageArea::BandSelector);
    // Offsets outside the image, negative ones included, would end here too.
    return AreaPlace(offset, ImageArea::Unread);
}

}  // namespace rp16
