// Typed frequency texts: their normalisation and their commit into a channel
// row. Whatever is typed, a committed frequency is empty or a frequency text
// inside the band and on the 5 kHz or 6.25 kHz raster; an empty first
// frequency means an empty row, an emptied second one shows its zero; normalising twice changes nothing; and the
// count follows the number the text begins with.
#include "fuzz_target.h"

#include "channels/cell_commit.h"
#include "channels/channel_codec.h"
#include "channels/channel_table.h"
#include "channels/channel_texts.h"
#include "channels/leading_number.h"

#include <QRegularExpression>

#include <cmath>

using namespace rp16;

namespace {

// The count a frequency text shows, or nothing for a text of another form.
std::optional<std::uint32_t> CountOfFrequencyText(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,5})\\.([0-9]{5})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return std::uint32_t(m.captured(1).toUInt() * 100000u + m.captured(2).toUInt());
}

void RequireCommitted(const QString& text, BandLimits limits, const QString& typed)
{
    if (text.isEmpty())
        return;
    const std::optional<std::uint32_t> count = CountOfFrequencyText(text);
    const QString detail = QStringLiteral("typed \"%1\" gave \"%2\"").arg(typed.left(200), text);
    FUZZ_REQUIRE(count.has_value(), detail);
    FUZZ_REQUIRE(*count >= limits.lower && *count <= limits.upper, detail);
    FUZZ_REQUIRE(*count % 500 == 0 || *count % 625 == 0, detail);
}

// What the count of the normalised text must be, from the number alone.
void RequireFollowsTheNumber(const QString& typed, const QString& text, BandLimits limits)
{
    const double product = std::trunc(DecimalProduct(LeadingNumber(typed), 100000));
    const QString detail = QStringLiteral("typed \"%1\" gave \"%2\"").arg(typed.left(200), text);
    if (product == 0.0) {
        FUZZ_REQUIRE(text.isEmpty(), detail);
        return;
    }
    const std::uint32_t count = CountOfFrequencyText(text).value_or(0);
    if (product < 0.0) {
        FUZZ_REQUIRE(count == limits.lower, detail);
    } else if (product > double(limits.upper)) {
        FUZZ_REQUIRE(count == limits.upper, detail);
    } else if (product < double(limits.lower)) {
        FUZZ_REQUIRE(count == limits.lower, detail);
    } else {
        // Inside the band: at most one raster step below, never above.
        FUZZ_REQUIRE(double(count) <= product && product - double(count) < 625.0, detail);
    }
}

void RequireRowInvariants(const ChannelTexts& row, BandLimits limits, const QString& typed)
{
    if (row[0].isEmpty()) {
        for (const QString& cell : row)
            FUZZ_REQUIRE(cell.isEmpty(), QStringLiteral("an empty channel kept \"%1\" after \"%2\"").arg(cell, typed.left(200)));
        return;
    }
    RequireCommitted(row[0], limits, typed);
    // An unused second frequency shows the zero it is stored as.
    FUZZ_REQUIRE(!row[1].isEmpty(), QStringLiteral("an empty Frequency 2 after \"%1\"").arg(typed.left(200)));
    if (row[1] != FrequencyText(0))
        RequireCommitted(row[1], limits, typed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const QStringList bands = BandSelectorEntries();
    const BandLimits limits = ParseBandLimits(bands[input.Below(int(bands.size()))]);
    const int language = input.Below(3);
    const QStringList tones = ToneTable(language);

    // A row edited by a run of commits, as the grid and rp16-cli set do.
    ChannelTexts row;
    while (!input.Empty()) {
        const int column = 1 + input.Below(ChannelTextCount);
        if (column <= 2) {
            const QString typed = input.Line();
            const QString text = NormaliseFrequencyText(typed, limits);
            RequireCommitted(text, limits, typed);
            RequireFollowsTheNumber(typed, text, limits);
            FUZZ_REQUIRE(NormaliseFrequencyText(text, limits) == text,
                         QStringLiteral("\"%1\" normalised again changed").arg(text));
            CommitFrequencyText(row, column, typed, limits, language);
            RequireRowInvariants(row, limits, typed);
        } else {
            const QStringList entries = column <= 4 ? tones : OptionEditorEntries(column, language);
            const QString text = entries[input.Below(int(entries.size()))];
            CommitListText(row, column, text);
            RequireRowInvariants(row, limits, text);
            FUZZ_REQUIRE(row[std::size_t(column - 1)] == (row[0].isEmpty() ? QString() : text), text);
        }
    }
    return 0;
}
