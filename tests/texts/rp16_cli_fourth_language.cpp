// rp16-cli with one more row in the language registry, made before main()
// runs: what a build with a fourth language would be.
#include "fourth_language.h"

namespace {

const bool fourthLanguageAdded = rp16::AddLanguage(rp16::FourthLanguage());

}  // namespace
