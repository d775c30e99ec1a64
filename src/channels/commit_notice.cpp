/*
 * Puts the outcome of a frequency commit and the result of a band check into translated sentences.
 * IsFrequencyMove and FrequencyMoveText divide the outcomes in the same way, so an outcome added
 * later has to be placed in both. No function keeps state; each looks up its translation when
 * called, so a change of language shows in the next text built.
 */
#include "channels/commit_notice.h"

#include "channels/channel_columns.h"
#include "texts/languages.h"

#include <QCoreApplication>
#include <QStringList>

namespace rp16 {

bool IsFrequencyMove(FrequencyOutcome outcome)
{
    switch (outcome) {
    case FrequencyOutcome::MovedToLowerEdge:
    case FrequencyOutcome::MovedToUpperEdge:
    case FrequencyOutcome::MovedToRaster:
        return true;
    case FrequencyOutcome::AsTyped:
    case FrequencyOutcome::Emptied:
        break;
    }
    return false;
}

QString FrequencyMoveText(const QString& typed, FrequencyOutcome outcome, const QString& taken)
{
    // Blanks typed around the number would otherwise show up inside the sentence.
    const QString written = typed.trimmed();
    switch (outcome) {
    case FrequencyOutcome::MovedToLowerEdge:
        // Both values go into one arg call, which fills the markers in a single pass: a "%2"
        // within the typed text stays as it is.
        return QCoreApplication::translate("channels", "%1 is below the band: set to the band edge %2")
            .arg(written, taken);
    case FrequencyOutcome::MovedToUpperEdge:
        return QCoreApplication::translate("channels", "%1 is above the band: set to the band edge %2")
            .arg(written, taken);
    case FrequencyOutcome::MovedToRaster:
        return QCoreApplication::translate("channels", "%1 moved to %2, the channel step below").arg(written, taken);
    case FrequencyOutcome::AsTyped:
    case FrequencyOutcome::Emptied:
        break;
    }
    return QString();
}

QString CellLineText(int channel, int column, const QString& what)
{
    // The number goes in first and the two texts together after it, so percent signs in what are
    // not taken for markers.
    return QCoreApplication::translate("channels", "Channel %1, %2: %3")
        .arg(channel)
        .arg(ColumnCaption(column, CurrentLanguage()), what);
}

QString OutsideBandText(const QString& frequencyText, const QString& bandText)
{
    return QCoreApplication::translate("channels", "%1 MHz lies outside the band %2 MHz").arg(frequencyText, bandText);
}

QString OutsideBandRemark(const QString& bandText)
{
    return QCoreApplication::translate("channels", "outside the band %1 MHz").arg(bandText);
}

QString ChannelsOutsideBandText(const QList<int>& channels, const QString& bandText)
{
    if (channels.isEmpty())
        return QString();
    QStringList numbers;
    for (int channel : channels)
        numbers.append(QString::number(channel));
    // translate itself fills %n and picks the plural form by it; arg then fills %1 and %2.
    // Channels 3 and 5 give the count 2 and the list "3, 5".
    return QCoreApplication::translate("channels", "%n channel(s) outside the band %1 MHz, marked in the grid: %2",
                                       nullptr, int(channels.size()))
        .arg(bandText, numbers.join(QStringLiteral(", ")));
}

}  // namespace rp16
