/*
 * Builds the names of a numbered series on demand: SeriesOf returns a function that holds its own
 * copies of the path's parts, so it can outlive path, and NumberedName puts in the counter.
 */
#include "files/new_file.h"

#include <QFileInfo>

namespace rp16 {

QString NumberedName(const QString& name, int number)
{
    if (number <= 1)
        return name;
    const QString counter = QStringLiteral("-%1").arg(number);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // With number 2, ".profile" becomes ".profile-2" and "a.tar.gz" becomes "a.tar-2.gz".
    if (dot <= 0)  // no extension, or a name that only starts with a dot
        return name + counter;
    return name.left(dot) + counter + name.mid(dot);
}

SeriesName SeriesOf(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = info.path();
    const QString name = info.fileName();
    return [=](int number) {
        if (number <= 1)
            return path;
        const QString numbered = NumberedName(name, number);
        if (folder == QLatin1String(".") && !path.startsWith(QLatin1String("./")))
            return numbered;  // a bare name stays bare
        // A root folder already ends in a slash: "/x" gives "/x-2", not "//x-2".
        return folder.endsWith(QLatin1Char('/')) ? folder + numbered : folder + QLatin1Char('/') + numbered;
    };
}

}  // namespace rp16
