// What taking a text did to a cell, in words, when it was not taken as
// written: a frequency moved into the band or onto the channel steps, and
// frequencies that lie outside the band chosen now. Paste, typing and the
// grid's marks show these in the translations in force.
#pragma once

#include "channels/channel_codec.h"

#include <QList>
#include <QString>

namespace rp16 {

// "9 is below the band: set to the band edge 400.00000", "446.008 moved to
// 446.00625, the channel step below"; empty when outcome moved nothing.
QString FrequencyMoveText(const QString& typed, FrequencyOutcome outcome, const QString& taken);

// Whether outcome moved the value somewhere else than typed.
bool IsFrequencyMove(FrequencyOutcome outcome);

// "Channel 3, Frequency 1: what": a line about one cell, for a message that
// lists several (each language puts its own colon).
QString CellLineText(int channel, int column, const QString& what);

// A cell's tooltip: "462.56250 MHz lies outside the band 136-174 MHz".
QString OutsideBandText(const QString& frequencyText, const QString& bandText);
// What a screen reader adds to the cell's text: "outside the band 136-174 MHz".
QString OutsideBandRemark(const QString& bandText);
// After a change of band: "Channels 3 and 5 lie outside the band 136-174
// MHz", or one channel; empty for none.
QString ChannelsOutsideBandText(const QList<int>& channels, const QString& bandText);

}  // namespace rp16
