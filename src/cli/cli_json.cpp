/*
 * Builds JSON values for an image, a list of differences and a list of ports, and turns a finished
 * value into bytes as a separate last step. An image and a difference name a cell by the same
 * ColumnKey(), so a script can look one up in the other. A command asks WantsJson() for the form
 * first and stops if it refuses. QJsonObject keeps its keys sorted, so the order of the inserts
 * does not decide the order in the output.
 */
#include "cli/cli_json.h"

#include "channels/channel_columns.h"
#include "channels/channel_table.h"
#include "settings/digit_code.h"
#include "settings/dtmf_code.h"
#include "settings/function_settings.h"
#include "settings/setting_texts.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace rp16::cli {

namespace {

QJsonObject Selector(int index, const QString& text)
{
    return {{QStringLiteral("index"), index}, {QStringLiteral("text"), text}};
}

// The kind of a difference as the --tsv lines name it, with "_" for "-".
QString KindKey(DifferenceKind kind)
{
    switch (kind) {
    case DifferenceKind::ChannelCell: return QStringLiteral("channel");
    case DifferenceKind::FirstSelector: return QStringLiteral("first_selector");
    case DifferenceKind::BandSelector: return QStringLiteral("band");
    case DifferenceKind::Option: return QStringLiteral("option");
    case DifferenceKind::DtmfCode: return QStringLiteral("dtmf");
    case DifferenceKind::DigitCode: return QStringLiteral("digits");
    case DifferenceKind::Byte: return QStringLiteral("byte");
    }
    // Reached only by a value outside the cases above; the difference then has an empty "kind".
    return QString();
}

}  // namespace

QString ColumnKey(int column)
{
    // Language 0 is fixed here, whatever language the cells are in, so the keys do not change with
    // --lang. A changed caption changes the key that scripts look for.
    return ColumnCaption(column, 0).toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
}

QJsonObject ImageJson(const MemoryImage& image, int languageIndex)
{
    const ChannelTable table = TableFromImage(image, languageIndex);
    QJsonArray channels;
    // Channels count from 1 and rows from 0: channel 16 is rows[15].
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        QJsonObject row{{ColumnKey(0), channel}};
        const ChannelTexts& texts = table.rows[static_cast<std::size_t>(channel - 1)];
        // Column 0 is the channel number, already in the row as a JSON number. The texts start at
        // column 1, so column 1 is texts[0].
        for (int column = 1; column < ChannelColumnCount; ++column)
            row.insert(ColumnKey(column), texts[static_cast<std::size_t>(column - 1)]);
        channels.append(row);
    }
    QJsonArray options;
    for (const OptionLayout& option : FunctionOptions()) {
        const int entry = ReadOptionEntry(image, option);
        options.append(QJsonObject{{QStringLiteral("id"), option.id},
                                   {QStringLiteral("entry"), entry},
                                   {QStringLiteral("text"), OptionEntryText(option.id, entry)}});
    }
    // Both selector values index their entry lists directly, so they must be positions inside
    // those lists.
    return {
        {QStringLiteral("channels"), channels},
        {QStringLiteral("first_selector"),
         Selector(table.firstSelector, FirstSelectorEntries()[table.firstSelector])},
        {QStringLiteral("band"), Selector(table.bandSelector, BandSelectorEntries()[table.bandSelector])},
        {QStringLiteral("options"), options},
        {QStringLiteral("dtmf"), ReadDtmfCode(image)},
        {QStringLiteral("digits"), PrintableDigitCode(ReadDigitCode(image))},
    };
}

QJsonArray DifferencesJson(const QList<ImageDifference>& differences)
{
    QJsonArray list;
    for (const ImageDifference& d : differences) {
        QJsonObject entry{{QStringLiteral("kind"), KindKey(d.kind)}};
        // Only these three kinds need a place beside the kind. The selectors and the two codes
        // exist once in an image, so their kind alone says where the difference is.
        if (d.kind == DifferenceKind::ChannelCell) {
            entry.insert(QStringLiteral("channel"), d.channel);
            entry.insert(QStringLiteral("column"), ColumnKey(d.column));
        } else if (d.kind == DifferenceKind::Option) {
            entry.insert(QStringLiteral("id"), d.optionId);
        } else if (d.kind == DifferenceKind::Byte) {
            entry.insert(QStringLiteral("offset"), d.offset);
        }
        entry.insert(QStringLiteral("a"), d.a);
        entry.insert(QStringLiteral("b"), d.b);
        list.append(entry);
    }
    return list;
}

QJsonArray PortsJson(const QList<PresentPort>& ports)
{
    QJsonArray list;
    // The texts go in without PrintableText(), unlike in the table of ports: the JSON writer
    // escapes quotes, backslashes and control characters below U+0020 itself.
    for (const PresentPort& port : ports)
        list.append(QJsonObject{{QStringLiteral("port"), port.name},
                                {QStringLiteral("description"), port.description},
                                {QStringLiteral("manufacturer"), port.manufacturer},
                                {QStringLiteral("usb_id"), port.UsbId()},
                                {QStringLiteral("serial_number"), port.serialNumber},
                                {QStringLiteral("stable_name"), port.byIdName}});
    return list;
}

// Sets *refused on every path. With both options given the result is still true, so a caller must
// look at *refused before it uses the result.
bool WantsJson(const CliCommand& command, const ParsedArgs& parsed, CliContext& context, bool* refused)
{
    *refused = parsed.Has("json") && parsed.Has("tsv");
    if (*refused)
        UsageError(command, QCoreApplication::translate("cli", "--json and --tsv are two forms of one output: give one"),
                   context);
    return parsed.Has("json");
}

QByteArray JsonText(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray JsonText(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

}  // namespace rp16::cli
