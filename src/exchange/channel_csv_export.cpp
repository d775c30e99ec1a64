/*
 * Writes the channel table as CSV text in the given language: the caption line first, then a line
 * for each channel in order, its number put before the row's texts.
 */
#include "exchange/channel_csv.h"

#include "channels/channel_texts.h"
#include "exchange/csv_codec.h"

namespace rp16 {

QByteArray ChannelTableCsv(const MemoryImage& image, int languageIndex)
{
    const ChannelTable table = TableFromImage(image, languageIndex);
    QByteArray csv = CsvLine(GridCaptions(languageIndex));
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        QStringList fields{QString::number(channel)};
        for (const QString& text : table.rows[static_cast<std::size_t>(channel - 1)])
            fields.append(text);
        csv += CsvLine(fields);
    }
    return csv;
}

}  // namespace rp16
