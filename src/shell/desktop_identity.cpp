#include "shell/desktop_identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

namespace rp16 {

void SetDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(RP16_APP_ID));
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // Every size drawn at build time (one PNG each, the small ones drawn for
    // their pixel grid), so that no window manager scales a large one down.
    const QString folder = QStringLiteral(":/icons");
    QIcon icon;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        icon.addFile(folder + QLatin1Char('/') + name);
    QGuiApplication::setWindowIcon(icon);
}

}  // namespace rp16
