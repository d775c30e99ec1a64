// An icon drawn at build time in a few sizes, one file each among the
// program's resources, of which a size is read only when it is first drawn.
#pragma once

#include <QIcon>
#include <QList>
#include <QString>

namespace rp16 {

// pathPattern names the file of a size with %1 (":/icons/rp16-%1.png");
// sizes are the sides drawn, smallest first.
QIcon ResourceIcon(const QString& pathPattern, const QList<int>& sizes);

}  // namespace rp16
