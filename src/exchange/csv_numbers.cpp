/*
 * Normalises a decimal typed in a cell by text alone: digits are split at the point or comma, then
 * trimmed, with no rounding through floating point.
 */
#include "exchange/csv_numbers.h"

namespace rp16 {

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
    // A lone point is no number.
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // "0462,56250" is split into "0462" and "56250" and ends as "462.5625"; ",50" ends as "0.5".
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return fraction.isEmpty() ? whole : whole + u'.' + fraction;
}

}  // namespace rp16
