// The parts of what `rp16-cli show` prints. Each section adds its lines, for
// people or as tab-separated fields; cli_show.cpp lists them in order, so a
// further section is one function and one line there.
#pragma once

#include "cli/cli_common.h"
#include "image/memory_image.h"

namespace rp16::cli {

struct ShowContext {
    const MemoryImage& image;
    int languageIndex;
    bool tsv;  // tab-separated fields instead of aligned text
};

using ShowSection = void (*)(const ShowContext& show, QStringList& lines);

// The channel table as the grid shows it.
void ShowChannelTable(const ShowContext& show, QStringList& lines);
// The first selector and the band selector.
void ShowSelectors(const ShowContext& show, QStringList& lines);
// The twenty function options, the DTMF code and the digit code, one
// tab-separated line each in both forms (cli_show_settings.cpp).
void ShowFunctionSettings(const ShowContext& show, QStringList& lines);

// The aligned table of the given channels (1..16) under the grid captions.
QStringList ChannelTableLines(const MemoryImage& image, int languageIndex, const QList<int>& channels);

}  // namespace rp16::cli
