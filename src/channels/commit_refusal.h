// Why a text was not taken into a cell, in words, for the CLI, paste and
// import to show.
#pragma once

#include "channels/channel_working_copy.h"

#include <QString>

namespace rp16 {

// The reason that refusal gives for text in channel and column (1..7), in
// the translations in force.
QString CommitRefusalText(CommitRefusal refusal, int channel, int column, const QString& text);

}  // namespace rp16
