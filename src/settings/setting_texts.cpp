#include "settings/setting_texts.h"

#include <QCoreApplication>

#include <span>

namespace rp16 {

namespace {

// What each option does is the radio's business, so the fixed entries name
// the value they store rather than guess at a meaning.
constexpr const char* kValue0 = QT_TRANSLATE_NOOP("settings", "Value 0");
constexpr const char* kValue1 = QT_TRANSLATE_NOOP("settings", "Value 1");
constexpr const char* kValue2 = QT_TRANSLATE_NOOP("settings", "Value 2");
constexpr const char* kValue3 = QT_TRANSLATE_NOOP("settings", "Value 3");

constexpr const char* kSetThenClear[] = {kValue1, kValue0};
constexpr const char* kClearThenSet[] = {kValue0, kValue1};
constexpr const char* kTwoBitSkip[] = {kValue0, kValue1, kValue3};
constexpr const char* kThreeValues[] = {kValue0, kValue1, kValue2};
constexpr const char* kFourValues[] = {kValue0, kValue1, kValue2, kValue3};
constexpr const char* kLeadingValue0[] = {kValue0};

// Number formats: %1 is the number, printed without regard to the locale.
constexpr const char* kPlainNumber = nullptr;
constexpr const char* kSeconds = QT_TRANSLATE_NOOP("settings", "%1 s");

QStringList FixedTexts(std::span<const char* const> texts)
{
    QStringList list;
    for (const char* t : texts)
        list.append(QCoreApplication::translate("settings", t));
    return list;
}

// count numbers first, first + step, ... in the given format.
void AppendNumbers(QStringList& list, const char* format, int count, int first, int step)
{
    const QString f = format ? QCoreApplication::translate("settings", format) : QStringLiteral("%1");
    for (int i = 0; i < count; ++i)
        list.append(f.arg(QString::number(first + i * step)));
}

}  // namespace

QStringList OptionEntryTexts(int id)
{
    QStringList list;
    switch (id) {
    case 1084: case 1086: case 1088: case 1094: case 1096: case 1099: case 1100:
        return FixedTexts(kSetThenClear);
    case 1098:
        return FixedTexts(kClearThenSet);
    case 1095:
        return FixedTexts(kTwoBitSkip);
    case 1087:
        return FixedTexts(kThreeValues);
    case 1090: case 1097:
        return FixedTexts(kFourValues);
    case 1081:
        AppendNumbers(list, kPlainNumber, 10, 0, 1);
        return list;
    case 1082:
        AppendNumbers(list, kPlainNumber, 9, 1, 1);
        return list;
    case 1083:
        list = FixedTexts(kLeadingValue0);
        AppendNumbers(list, kSeconds, 20, 30, 30);
        return list;
    case 1085:
        list = FixedTexts(kLeadingValue0);
        AppendNumbers(list, kPlainNumber, 16, 1, 1);
        return list;
    case 1080:
        // One decimal always, so the six entries line up; 0.5 multiples are
        // exact in binary, and QString::number ignores the locale.
        for (int k = 0; k < 6; ++k)
            list.append(QString::number((k + 1) * Option1080Step, 'f', 1));
        return list;
    case 1089:
        AppendNumbers(list, kPlainNumber, 90, 50, 50);
        return list;
    case 1091: case 1093:
        AppendNumbers(list, kPlainNumber, 256, 25, 25);
        return list;
    default:
        return list;
    }
}

QString OptionEntryText(int id, int entry)
{
    const QStringList list = OptionEntryTexts(id);
    if (entry < 0 || entry >= list.size())
        return QString();
    return list.at(entry);
}

}  // namespace rp16
