/*
 * Names the three languages in the language of the given index, 1 for German, 2 for Chinese and
 * otherwise English, with each list in the order English, German, Chinese.
 */
#include "shell/language_names.h"

namespace rp16 {

QStringList LanguageNameTexts(int languageIndex)
{
    switch (languageIndex) {
    case 1:
        return {QStringLiteral("Englisch"), QStringLiteral("Deutsch"),
                QString::fromUtf8("Chinesisch (vereinfacht)")};
    case 2:
        return {QString::fromUtf8("英语"), QString::fromUtf8("德语"),
                QString::fromUtf8("简体中文")};
    default:
        return {QStringLiteral("English"), QStringLiteral("German"),
                QStringLiteral("Chinese (Simplified)")};
    }
}

}  // namespace rp16
