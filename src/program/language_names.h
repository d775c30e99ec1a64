// The names of the three languages as the language dialog lists them, each
// set written in one of the languages.
#pragma once

#include <QStringList>

namespace rp16 {

// The names of languages 0, 1 and 2, written in the language of
// languageIndex; any index but 1 and 2 gives set 0.
QStringList LanguageNameTexts(int languageIndex);

}  // namespace rp16
