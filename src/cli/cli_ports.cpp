// rp16-cli ports [--tsv]: the serial ports the system has now, with what
// tells one cable from another.
#include "cli/cli_commands.h"
#include "cli/cli_json.h"
#include "link/diagnosis_texts.h"
#include "link/port_hints.h"
#include "ports/port_listing.h"
#include "texts/printable_text.h"

namespace rp16::cli {

namespace {

// The captions of the table, one for each field of Fields() and in the same order.
constexpr const char* kPortHeader = QT_TRANSLATE_NOOP("cli", "Port");
constexpr const char* kDescriptionHeader = QT_TRANSLATE_NOOP("cli", "Description");
constexpr const char* kManufacturerHeader = QT_TRANSLATE_NOOP("cli", "Manufacturer");
constexpr const char* kUsbIdHeader = QT_TRANSLATE_NOOP("cli", "USB ID");
constexpr const char* kSerialHeader = QT_TRANSLATE_NOOP("cli", "Serial number");
constexpr const char* kByIdHeader = QT_TRANSLATE_NOOP("cli", "Stable name");

// What a cable's own descriptors say (its product text, its maker) is shown
// as text, never as commands to the terminal.
QStringList Fields(const PresentPort& port)
{
    // This order is the order of the columns in the table and in the --tsv lines. A script reads
    // the --tsv fields by position, so a field moved or put in between changes what it gets.
    QStringList fields{port.name, port.description, port.manufacturer, port.UsbId(), port.serialNumber, port.byIdName};
    for (QString& field : fields)
        field = PrintableText(field);
    return fields;
}

// Settles the form of the output before it asks for the ports, so a wrong command line costs no
// search. Each form then prints and returns by itself, and finding no port is a success in all of
// them.
int RunPorts(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, 0, parsed, context))
        return ExitUsage;
    bool refused = false;
    const bool json = WantsJson(command, parsed, context, &refused);
    if (refused)
        return ExitUsage;
    const QList<PresentPort> ports = ListPresentPorts();
    // Without ports this prints an empty array, so a script still gets a whole JSON document.
    if (json) {
        context.out << JsonText(PortsJson(ports));
        return ExitOk;
    }
    // Without ports this prints nothing at all: no line means no port.
    if (parsed.Has("tsv")) {
        for (const PresentPort& port : ports)
            context.out << Fields(port).join(QLatin1Char('\t')) << '\n';
        return ExitOk;
    }
    // Comes after both script forms, so that this text for people never gets into output that a
    // program parses.
    if (ports.isEmpty()) {
        context.out << LinkText(NoPortsPresentText) << '\n' << CableNamesHint() << '\n';
        return ExitOk;
    }
    // The captions are the first row, so AlignColumns() lines them up together with the ports'
    // fields.
    QList<QStringList> rows{{CliText(kPortHeader), CliText(kDescriptionHeader),
                             CliText(kManufacturerHeader), CliText(kUsbIdHeader),
                             CliText(kSerialHeader), CliText(kByIdHeader)}};
    for (const PresentPort& port : ports)
        rows.append(Fields(port));
    for (const QString& line : AlignColumns(rows))
        context.out << line << '\n';
    return ExitOk;
}

}  // namespace

// RunPorts() and WantsJson() look these options up by name, so a new name here needs the same
// change there.
constexpr CommandOption kPortsOptions[] = {
    {"tsv", 0, nullptr, QT_TRANSLATE_NOOP("cli",
         "one line per port, the six fields separated by tabs (an empty\n"
         "field for what a port does not have), without a header")},
    {"json", 0, nullptr, QT_TRANSLATE_NOOP("cli",
         "a JSON array instead (empty when there is none), one object per\n"
         "port: \"port\", \"description\", \"manufacturer\", \"usb_id\",\n"
         "\"serial_number\", \"stable_name\" (the empty text for what a port\n"
         "does not have)")},
};

// The null in second place means no arguments to name in the help, in step with the 0 positional
// arguments RunPorts() accepts.
const CliCommand PortsCommand{
    "ports",
    nullptr,
    kPortsOptions,
    QT_TRANSLATE_NOOP("cli", "list the serial ports present, with the cable each belongs to"),
    QT_TRANSLATE_NOOP("cli",
     "Lists the serial ports the system has now: the port, the product's\n"
     "description, its manufacturer, the USB vendor and product id, the serial\n"
     "number and the stable name under /dev/serial/by-id. That name stays with\n"
     "the cable when it is plugged in again, or into another USB socket, and\n"
     "works as PORT like any other."),
    QT_TRANSLATE_NOOP("cli",
     "Examples:\n"
     "  rp16-cli ports\n"
     "  rp16-cli ports --json"),
    RunPorts,
};

}  // namespace rp16::cli
