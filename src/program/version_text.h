// What --version prints, the same in all three programs: the name and the
// version, then one line on the licence, as GNU tools print them.
#pragma once

#include <QString>

namespace rp16 {

// "rp16-cli 0.1.0\nLicence GPLv3+: GNU GPL version 3 or later <…>.\n", the
// licence line in the current language.
QString VersionText(const QString& program);

}  // namespace rp16
