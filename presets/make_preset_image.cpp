// Builds a preset image file from its readable source (see *.txt here): the
// image of a new document with the listed channels, each entered as typing
// its frequency into column 1 would, and the two selector bytes.
//   rp16-make-preset SOURCE.txt OUTPUT
// A frequency that the grid would move (off the raster, outside the band) or
// any other fault in the source fails the build.
#include "channels/cell_commit.h"
#include "channels/channel_table.h"
#include "image/image_file.h"
#include "image/memory_image.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

using namespace rp16;

namespace {

int Fail(const QString& source, int line, const QString& what)
{
    QTextStream(stderr) << source << ':' << line << ": " << what << '\n';
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: rp16-make-preset SOURCE.txt OUTPUT\n";
        return 2;
    }
    const QString source = args[1];
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Fail(source, 0, file.errorString());

    ChannelTable table;
    bool haveSelector = false;
    bool haveBand = false;
    int lineNumber = 0;
    QTextStream in(&file);
    while (!in.atEnd()) {
        ++lineNumber;
        QString line = in.readLine();
        line = line.left(line.indexOf(u'#')).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() != 2)
            return Fail(source, lineNumber, QStringLiteral("expected two fields"));
        if (fields[0] == QLatin1String("first-selector")) {
            table.firstSelector = int(FirstSelectorEntries().indexOf(fields[1]));
            if (table.firstSelector < 0)
                return Fail(source, lineNumber, QStringLiteral("unknown first-selector entry"));
            haveSelector = true;
        } else if (fields[0] == QLatin1String("band")) {
            table.bandSelector = int(BandSelectorEntries().indexOf(fields[1]));
            if (table.bandSelector < 0)
                return Fail(source, lineNumber, QStringLiteral("unknown band"));
            haveBand = true;
        } else {
            bool ok = false;
            const int channel = fields[0].toInt(&ok);
            if (!ok || channel < 1 || channel > ChannelCount)
                return Fail(source, lineNumber, QStringLiteral("channel must be 1 to 16"));
            if (!haveBand)
                return Fail(source, lineNumber, QStringLiteral("the band must come before the channels"));
            ChannelTexts& row = table.rows[static_cast<std::size_t>(channel - 1)];
            if (!row[0].isEmpty())
                return Fail(source, lineNumber, QStringLiteral("channel listed twice"));
            CommitFrequencyText(row, 1, fields[1], BandLimitsOf(table), 0);
            // The grid must show exactly the listed frequency.
            if (row[0].isEmpty() || NormaliseFrequencyText(fields[1], BandLimitsOf(table)) != row[0]
                || CountFromNumber(fields[1].toDouble(), 100000)
                       != CountFromNumber(row[0].toDouble(), 100000))
                return Fail(source, lineNumber,
                            QStringLiteral("%1 would be stored as %2").arg(fields[1], row[0]));
        }
    }
    if (!haveSelector || !haveBand)
        return Fail(source, lineNumber, QStringLiteral("first-selector and band are required"));

    MemoryImage image = DefaultImage();
    StoreTableInImage(table, image);
    const ImageFileResult written = WriteImageFile(args[2], image);
    if (!written.Ok())
        return Fail(args[2], 0, ImageFileMessage(written));
    return 0;
}
