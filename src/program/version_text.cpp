/*
 * Joins the given name, the compile-time RP16_VERSION and a licence line translated at call time,
 * so translators must be installed beforehand.
 */
#include "program/version_text.h"

#include <QCoreApplication>

namespace rp16 {

QString VersionText(const QString& program)
{
    return QStringLiteral("%1 %2\n").arg(program, QStringLiteral(RP16_VERSION))
           + QCoreApplication::translate("program",
                                         "Licence GPLv3+: GNU GPL version 3 or later "
                                         "<https://gnu.org/licenses/gpl.html>.")
           + QLatin1Char('\n');
}

}  // namespace rp16
