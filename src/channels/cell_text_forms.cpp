/*
 * Turns text written elsewhere into the forms the table's lists use. CellTextOfField() picks the
 * reader by column kind; a reader returns nothing for text it does not recognise, and the trimmed
 * field then passes through unchanged.
 */
#include "channels/cell_text_forms.h"

#include "channels/channel_columns.h"
#include "channels/channel_texts.h"
#include "channels/tone_code.h"
#include "texts/languages.h"

#include <QStringList>

namespace rp16 {

// Works on the characters alone, so no rounding enters: "0462,56250" splits into "0462" and
// "56250" and gives "462.5625", while ",50" gives "0.5". A sign, an exponent or a second
// separator, as in "1.234,5", makes the whole text fail.
std::optional<QString> CanonicalDecimal(const QString& text)
{
    const QString trimmed = text.trimmed();
    QString whole;
    QString fraction;
    bool seenPoint = false;
    for (QChar c : trimmed) {
        if (c == u'.' || c == u',') {
            if (seenPoint)
                return std::nullopt;
            seenPoint = true;
        } else if (c >= u'0' && c <= u'9') {
            (seenPoint ? fraction : whole) += c;
        } else {
            return std::nullopt;
        }
    }
    // A lone point or an empty text has no digits and is no number.
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // The last digit stays, so "000" becomes "0".
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return fraction.isEmpty() ? whole : whole + u'.' + fraction;
}

std::optional<QString> ToneListText(const QString& text, int languageIndex)
{
    const QString trimmed = text.trimmed();
    for (int language = 0; language < LanguageCount(); ++language)
        if (trimmed.compare(ToneOffText(language), Qt::CaseInsensitive) == 0)
            return ToneOffText(languageIndex);
    const QStringList& fixed = FixedToneTexts();
    const std::optional<QString> number = CanonicalDecimal(trimmed);
    for (qsizetype i = 0; i < fixed.size(); ++i) {
        // The CTCSS tones come first in the list and are compared as canonical numbers, so "67"
        // finds "67.0". The entries after them are compared as text.
        if (i < CtcssToneCount ? number && CanonicalDecimal(fixed[i]) == number
                               : trimmed.compare(fixed[i], Qt::CaseInsensitive) == 0)
            return fixed[i];
    }
    return std::nullopt;
}

std::optional<QString> OptionListText(int option, const QString& text, int languageIndex)
{
    const QString trimmed = text.trimmed();
    for (int language = 0; language < LanguageCount(); ++language) {
        if (trimmed.compare(OptionClearText(option, language), Qt::CaseInsensitive) == 0)
            return OptionClearText(option, languageIndex);
        if (trimmed.compare(OptionSetText(option, language), Qt::CaseInsensitive) == 0)
            return OptionSetText(option, languageIndex);
    }
    return std::nullopt;
}

QString CellTextOfField(int column, const QString& field, int languageIndex)
{
    std::optional<QString> taken;
    switch (ColumnKindOf(column)) {
    case ColumnKind::Frequency: taken = CanonicalDecimal(field); break;
    case ColumnKind::Tone: taken = ToneListText(field, languageIndex); break;
    case ColumnKind::Option: taken = OptionListText(OptionOfColumn(column), field, languageIndex); break;
    case ColumnKind::Channel: break;
    }
    // The channel column has no reader, so its field is just trimmed.
    return taken.value_or(field.trimmed());
}

}  // namespace rp16
