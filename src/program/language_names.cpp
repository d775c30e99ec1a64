/*
 * Picks one column of a small table: the language names, all written in the language asked for.
 */
#include "program/language_names.h"

#include "texts/program_texts.h"

namespace rp16 {

namespace {

// Rows run in language index order.
constexpr Texts3 kLanguageNames[LanguageCount]{
    {"English", "Englisch", "英语"},
    {"German", "Deutsch", "德语"},
    {"Chinese (Simplified)", "Chinesisch (vereinfacht)", "简体中文"},
};

}  // namespace

QStringList LanguageNameTexts(int languageIndex)
{
    QStringList names;
    for (const Texts3& name : kLanguageNames)
        names.append(TextFor(name, languageIndex));
    return names;
}

}  // namespace rp16
