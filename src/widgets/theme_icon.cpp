/*
 * Asks the theme first and the style only on a miss.
 */
#include "widgets/theme_icon.h"

namespace rp16 {

QIcon ThemeIcon(const QString& name, QStyle::StandardPixmap fallback, const QStyle* style)
{
    // Without a style, a missing name gives a null icon.
    if (QIcon::hasThemeIcon(name) || !style)
        return QIcon::fromTheme(name);
    return style->standardIcon(fallback);
}

}  // namespace rp16
