/*
 * Escapes control characters and backslashes, and shortens long fields for messages.
 */
#include "texts/printable_text.h"

namespace rp16 {

QString PrintableText(const QString& text)
{
    QString out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\')
            out += QStringLiteral("\\\\");
        else if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString QuotedField(const QString& text)
{
    if (text.size() <= MaxQuotedLength)
        return PrintableText(text);
    // Not between the halves of a character outside the BMP.
    qsizetype cut = MaxQuotedLength;
    // If a pair fills units 59 and 60, only 59 units are kept.
    if (text[cut - 1].isHighSurrogate())
        --cut;
    // Cutting before escaping splits no escape, but the result may exceed MaxQuotedLength.
    return PrintableText(text.left(cut)) + QChar(0x2026);
}

}  // namespace rp16
