#include "settings/setting_texts.h"

#include "texts/program_texts.h"

#include <span>

namespace rp16 {

namespace {

// What each option does is the radio's business, so the fixed entries name
// the value they store rather than guess at a meaning.
constexpr Texts3 kValue0{"Value 0", "Wert 0", "值 0"};
constexpr Texts3 kValue1{"Value 1", "Wert 1", "值 1"};
constexpr Texts3 kValue2{"Value 2", "Wert 2", "值 2"};
constexpr Texts3 kValue3{"Value 3", "Wert 3", "值 3"};

constexpr Texts3 kSetThenClear[] = {kValue1, kValue0};
constexpr Texts3 kClearThenSet[] = {kValue0, kValue1};
constexpr Texts3 kTwoBitSkip[] = {kValue0, kValue1, kValue3};
constexpr Texts3 kThreeValues[] = {kValue0, kValue1, kValue2};
constexpr Texts3 kFourValues[] = {kValue0, kValue1, kValue2, kValue3};
constexpr Texts3 kLeadingValue0[] = {kValue0};

// Number formats: %1 is the number, printed without regard to the locale.
constexpr Texts3 kPlainNumber{"%1", "%1", "%1"};
constexpr Texts3 kSeconds{"%1 s", "%1 s", "%1 秒"};

QStringList FixedTexts(std::span<const Texts3> texts, int languageIndex)
{
    QStringList list;
    for (const Texts3& t : texts)
        list.append(TextFor(t, languageIndex));
    return list;
}

// count numbers first, first + step, ... in the given format.
void AppendNumbers(QStringList& list, const Texts3& format, int languageIndex, int count, int first, int step)
{
    const QString f = TextFor(format, languageIndex);
    for (int i = 0; i < count; ++i)
        list.append(f.arg(QString::number(first + i * step)));
}

}  // namespace

QStringList OptionEntryTexts(int id, int languageIndex)
{
    QStringList list;
    switch (id) {
    case 1084: case 1086: case 1088: case 1094: case 1096: case 1099: case 1100:
        return FixedTexts(kSetThenClear, languageIndex);
    case 1098:
        return FixedTexts(kClearThenSet, languageIndex);
    case 1095:
        return FixedTexts(kTwoBitSkip, languageIndex);
    case 1087:
        return FixedTexts(kThreeValues, languageIndex);
    case 1090: case 1097:
        return FixedTexts(kFourValues, languageIndex);
    case 1081:
        AppendNumbers(list, kPlainNumber, languageIndex, 10, 0, 1);
        return list;
    case 1082:
        AppendNumbers(list, kPlainNumber, languageIndex, 9, 1, 1);
        return list;
    case 1083:
        list = FixedTexts(kLeadingValue0, languageIndex);
        AppendNumbers(list, kSeconds, languageIndex, 20, 30, 30);
        return list;
    case 1085:
        list = FixedTexts(kLeadingValue0, languageIndex);
        AppendNumbers(list, kPlainNumber, languageIndex, 16, 1, 1);
        return list;
    case 1080:
        // One decimal always, so the six entries line up; 0.5 multiples are
        // exact in binary, and QString::number ignores the locale.
        for (int k = 0; k < 6; ++k)
            list.append(TextFor(kPlainNumber, languageIndex)
                            .arg(QString::number((k + 1) * Option1080Step, 'f', 1)));
        return list;
    case 1089:
        AppendNumbers(list, kPlainNumber, languageIndex, 90, 50, 50);
        return list;
    case 1091: case 1093:
        AppendNumbers(list, kPlainNumber, languageIndex, 256, 25, 25);
        return list;
    default:
        return list;
    }
}

QString OptionEntryText(int id, int entry, int languageIndex)
{
    const QStringList list = OptionEntryTexts(id, languageIndex);
    if (entry < 0 || entry >= list.size())
        return QString();
    return list.at(entry);
}

}  // namespace rp16
