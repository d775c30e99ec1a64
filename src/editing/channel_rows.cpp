/*
 * Shifts or swaps whole channels by moving the raw record in the image and the texts in the
 * working copy in the same command. Each command checks its channel numbers first and changes
 * nothing when it returns false.
 */
#include "editing/channel_rows.h"

#include <algorithm>

namespace rp16 {

namespace {

bool IsChannel(int channel) { return channel >= 1 && channel <= ChannelCount; }

// Record and texts of channel `from` go to channel `to`.
void MoveChannel(ChannelWorkingCopy& copy, MemoryImage& image, int from, int to)
{
    std::copy_n(image.Row(from), ChannelRecordSize, image.Row(to));
    copy.SetRow(to, copy.Row(from));
}

void EmptyChannel(ChannelWorkingCopy& copy, MemoryImage& image, int channel)
{
    std::fill_n(image.Row(channel), ChannelRecordSize, Unset);
    copy.SetRow(channel, ChannelTexts{});
}

}  // namespace

bool InsertChannel(ChannelWorkingCopy& copy, MemoryImage& image, int channel)
{
    if (!IsChannel(channel) || !copy.IsEmpty(ChannelCount))
        return false;
    // From the end upwards, so each channel is read before it is overwritten: inserting at 14
    // copies 15 to 16, then 14 to 15.
    for (int to = ChannelCount; to > channel; --to)
        MoveChannel(copy, image, to - 1, to);
    EmptyChannel(copy, image, channel);
    return true;
}

bool DeleteChannel(ChannelWorkingCopy& copy, MemoryImage& image, int channel)
{
    if (!IsChannel(channel))
        return false;
    // The opposite order, since each channel takes the one below it.
    for (int to = channel; to < ChannelCount; ++to)
        MoveChannel(copy, image, to + 1, to);
    EmptyChannel(copy, image, ChannelCount);
    return true;
}

bool SwapChannels(ChannelWorkingCopy& copy, MemoryImage& image, int a, int b)
{
    if (!IsChannel(a) || !IsChannel(b) || a == b)
        return false;
    std::swap_ranges(image.Row(a), image.Row(a) + ChannelRecordSize, image.Row(b));
    // A copy, because the next line overwrites row a.
    const ChannelTexts texts = copy.Row(a);
    copy.SetRow(a, copy.Row(b));
    copy.SetRow(b, texts);
    return true;
}

}  // namespace rp16
