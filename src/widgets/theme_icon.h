// An icon of the desktop's icon theme, with one of the style's own icons
// where the theme has none.
#pragma once

#include <QIcon>
#include <QString>
#include <QStyle>

namespace rp16 {

// The style's icon is made only when the theme lacks the name: making it
// decodes all of its images at once, a cost the start-up need not pay on
// desktops whose theme has the icon.
QIcon ThemeIcon(const QString& name, QStyle::StandardPixmap fallback, const QStyle* style);

}  // namespace rp16
