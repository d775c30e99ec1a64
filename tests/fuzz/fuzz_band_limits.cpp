// Band texts and the limits they give: each edge is its field's leading
// integer in whole MHz (as strtoll reads it), 0 when not positive and the
// largest count when beyond 32 bits; a typed frequency stays inside any band
// whose edges lie on the raster; the selector's bands are sound.
#include "fuzz_target.h"

#include "channels/channel_codec.h"
#include "channels/channel_table.h"

#include <cstdlib>
#include <limits>
#include <locale.h>

using namespace rp16;

namespace {

constexpr std::uint32_t kMaxCount = std::numeric_limits<std::uint32_t>::max();

std::uint32_t ExpectedEdge(const QString& field)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // The C library sees the characters beyond Latin-1 as a byte that is no digit.
    QByteArray bytes;
    for (QChar ch : field)
        bytes += ch.unicode() < 0x100 ? char(ch.unicode()) : '?';
    const long long mhz = strtoll_l(bytes.constData(), nullptr, 10, c);
    if (mhz <= 0)
        return 0;
    if (mhz > std::numeric_limits<long long>::max() / 100000 || mhz * 100000 > kMaxCount)
        return kMaxCount;
    return std::uint32_t(mhz * 100000);
}

bool OnRaster(std::uint32_t count)
{
    return count % 500 == 0 || count % 625 == 0;
}

void RequireSelectorBandsAreSound()
{
    static bool checked = false;
    if (checked)
        return;
    checked = true;
    for (const QString& band : BandSelectorEntries()) {
        const BandLimits limits = ParseBandLimits(band);
        FUZZ_REQUIRE(limits.lower > 0 && limits.lower < limits.upper && limits.upper <= 99999999u, band);
        FUZZ_REQUIRE(OnRaster(limits.lower) && OnRaster(limits.upper), band);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RequireSelectorBandsAreSound();
    fuzz::FuzzInput input(data, size);
    const QString band = input.Line();
    const BandLimits limits = ParseBandLimits(band);
    const qsizetype dash = band.indexOf(u'-');
    const std::uint32_t lower = ExpectedEdge(dash < 0 ? band : band.left(dash));
    const std::uint32_t upper = dash < 0 ? 0 : ExpectedEdge(band.mid(dash + 1));
    FUZZ_REQUIRE(limits.lower == lower && limits.upper == upper,
                 QStringLiteral("\"%1\" gave %2-%3, expected %4-%5")
                     .arg(band.left(200)).arg(limits.lower).arg(limits.upper).arg(lower).arg(upper));

    // A frequency typed into a band of this text.
    const QString typed = input.Line();
    const QString text = NormaliseFrequencyText(typed, limits);
    if (!text.isEmpty() && limits.lower <= limits.upper && OnRaster(limits.lower) && OnRaster(limits.upper)) {
        const std::uint32_t count = std::uint32_t(text.section(u'.', 0, 0).toULongLong() * 100000
                                                  + text.section(u'.', 1).toULongLong());
        FUZZ_REQUIRE(count >= limits.lower && count <= limits.upper && OnRaster(count),
                     QStringLiteral("\"%1\" in band \"%2\" gave %3").arg(typed.left(200), band.left(200), text));
    }

    // Any selector index names one of the selector's bands.
    ChannelTable table;
    table.bandSelector = int(std::int16_t(input.Byte() << 8 | input.Byte()));
    const BandLimits selected = BandLimitsOf(table);
    bool known = false;
    for (const QString& entry : BandSelectorEntries())
        known = known || ParseBandLimits(entry) == selected;
    FUZZ_REQUIRE(known, QString::number(table.bandSelector));
    return 0;
}
