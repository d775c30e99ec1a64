// Tone texts and ToneCodes both ways: every text of the ToneTable in every
// language gives its own code back; bytes in the codec's own form give the
// same bytes back; any other text or pair of bytes is read without harm into
// a text of one of the tone forms.
#include "fuzz_target.h"

#include "canonical_bytes.h"

#include "channels/channel_texts.h"
#include "channels/tone_code.h"

#include <QRegularExpression>

using namespace rp16;

namespace {

QString Hex(std::uint8_t low, std::uint8_t high)
{
    return QStringLiteral("L %1 H %2").arg(low, 2, 16, QLatin1Char('0')).arg(high, 2, 16, QLatin1Char('0'));
}

bool HasToneForm(const QString& text, int language)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]+\\.[0-9]|D[0-9]{3,}[NI])$"));
    return text == ToneOffText(language) || form.match(text).hasMatch();
}

void RequireTheTableRoundTrips()
{
    static bool checked = false;
    if (checked)
        return;
    checked = true;
    for (int language = 0; language < 3; ++language) {
        for (const QString& text : ToneTable(language)) {
            std::uint8_t low = 0, high = 0;
            EncodeToneText(text, low, high);
            FUZZ_REQUIRE(fuzz::IsCanonicalTone(low, high), text);
            FUZZ_REQUIRE(ToneText(low, high, language) == text, text);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RequireTheTableRoundTrips();
    fuzz::FuzzInput input(data, size);
    const std::uint8_t low = input.Byte();
    const std::uint8_t high = input.Byte();
    const int language = input.Below(3);

    // Bytes to text and back.
    const QString text = ToneText(low, high, language);
    FUZZ_REQUIRE(HasToneForm(text, language), Hex(low, high) + QStringLiteral(": ") + text);
    std::uint8_t low2 = 0, high2 = 0;
    EncodeToneText(text, low2, high2);
    if (fuzz::IsCanonicalTone(low, high)) {
        const std::uint8_t expectedLow = high == 0xFF ? 0xFF : low;
        FUZZ_REQUIRE(low2 == expectedLow && high2 == high, Hex(low, high) + QStringLiteral(" became ") + Hex(low2, high2));
    }
    // The text does not depend on the language, except the tone-off text.
    for (int other = 0; other < 3; ++other) {
        std::uint8_t l = 0, h = 0;
        EncodeToneText(ToneText(low, high, other), l, h);
        FUZZ_REQUIRE(l == low2 && h == high2, Hex(low, high) + QStringLiteral(" in language %1").arg(other));
    }

    // Any text: a tone-off text of any language is off; anything else gives
    // bytes that decode to a text of a tone form.
    const QString typed = input.Line();
    std::uint8_t low3 = 0, high3 = 0;
    EncodeToneText(typed, low3, high3);
    if (IsToneOffText(typed))
        FUZZ_REQUIRE(low3 == 0xFF && high3 == 0xFF, typed);
    FUZZ_REQUIRE(HasToneForm(ToneText(low3, high3, language), language), typed.left(200));
    return 0;
}
