// Commands on whole channels: insert an empty one, delete one, swap two.
// The texts of the working copy and the 16 bytes of each record in the image
// move together, so that bytes no column shows stay with their channel.
#pragma once

#include "channels/channel_working_copy.h"
#include "image/memory_image.h"

namespace rp16 {

// An empty channel at channel (1..16); the channels from there down move one
// down. False, and nothing changes, when channel 16 is in use: it would fall
// off the end.
bool InsertChannel(ChannelWorkingCopy& copy, MemoryImage& image, int channel);

// The channels below move one up; channel 16 becomes empty. False when
// channel is out of range.
bool DeleteChannel(ChannelWorkingCopy& copy, MemoryImage& image, int channel);

// Channels a and b trade places. False when either is out of range or they
// are the same.
bool SwapChannels(ChannelWorkingCopy& copy, MemoryImage& image, int a, int b);

}  // namespace rp16
