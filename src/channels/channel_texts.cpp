/*
 * Gives the tone-off and option texts in a chosen language and recognises them in any. The Text
 * functions turn a language index into one wording; the Is functions accept each wording, so a
 * text written under another language can still be matched. ToneTable and OptionEditorEntries
 * assemble these texts into the lists that the editors offer.
 */
#include "channels/channel_texts.h"

#include "channels/channel_columns.h"
#include "channels/tone_code.h"
#include "texts/parse_texts.h"

namespace rp16 {

namespace {

constexpr ParseTexts kToneOffText{"Off", "Aus", "关闭"};

// What each option does is the radio's business; the texts only say whether
// its bit is clear or set.
constexpr ParseTexts kOptionClearText{"Off", "Aus", "关"};
constexpr ParseTexts kOptionSetText{"On", "Ein", "开"};

}  // namespace

QString ToneOffText(int languageIndex)
{
    return TextFor(kToneOffText, languageIndex);
}

bool IsToneOffText(const QString& text)
{
    return MatchesAnyVariant(kToneOffText, text);
}

QStringList ToneTable(int languageIndex)
{
    QStringList table;
    table.reserve(1 + FixedToneCount);
    table.append(ToneOffText(languageIndex));
    table.append(FixedToneTexts());
    return table;
}

QString OptionClearText(int option, int languageIndex)
{
    Q_UNUSED(option);
    return TextFor(kOptionClearText, languageIndex);
}

QString OptionSetText(int option, int languageIndex)
{
    Q_UNUSED(option);
    return TextFor(kOptionSetText, languageIndex);
}

bool IsOptionClearText(int option, const QString& text)
{
    Q_UNUSED(option);
    return MatchesAnyVariant(kOptionClearText, text);
}

bool IsOptionSetText(int option, const QString& text)
{
    Q_UNUSED(option);
    return MatchesAnyVariant(kOptionSetText, text);
}

QStringList OptionEditorEntries(int column, int languageIndex)
{
    const int option = OptionOfColumn(column);
    // Clear comes first and set second, so an entry's index equals the state of the bit, 0 or 1.
    return {OptionClearText(option, languageIndex), OptionSetText(option, languageIndex)};
}

}  // namespace rp16
