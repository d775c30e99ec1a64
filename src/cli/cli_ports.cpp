// rp16-cli ports [--tsv]: the serial ports the system has now, with what
// tells one cable from another.
#include "cli/cli_commands.h"
#include "link/diagnosis_texts.h"
#include "ports/port_listing.h"

namespace rp16::cli {

namespace {

constexpr Texts3 kPortHeader{"Port", "Schnittstelle", "端口"};
constexpr Texts3 kDescriptionHeader{"Description", "Beschreibung", "描述"};
constexpr Texts3 kManufacturerHeader{"Manufacturer", "Hersteller", "制造商"};
constexpr Texts3 kUsbIdHeader{"USB ID", "USB-ID", "USB ID"};
constexpr Texts3 kSerialHeader{"Serial number", "Seriennummer", "序列号"};
constexpr Texts3 kByIdHeader{"Stable name", "Fester Name", "固定名称"};

QStringList Fields(const PresentPort& port)
{
    return {port.name, port.description, port.manufacturer, port.UsbId(), port.serialNumber, port.byIdName};
}

int RunPorts(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, {QStringLiteral("--tsv")}, 0, parsed, context))
        return ExitUsage;
    const QList<PresentPort> ports = ListPresentPorts();
    if (parsed.Has("--tsv")) {
        for (const PresentPort& port : ports)
            context.out << Fields(port).join(QLatin1Char('\t')) << '\n';
        return ExitOk;
    }
    if (ports.isEmpty()) {
        context.out << Tr(NoPortsPresentText, context) << '\n' << Tr(UsbCableNamesText, context) << '\n';
        return ExitOk;
    }
    QList<QStringList> rows{{Tr(kPortHeader, context), Tr(kDescriptionHeader, context),
                             Tr(kManufacturerHeader, context), Tr(kUsbIdHeader, context),
                             Tr(kSerialHeader, context), Tr(kByIdHeader, context)}};
    for (const PresentPort& port : ports)
        rows.append(Fields(port));
    for (const QString& line : AlignColumns(rows))
        context.out << line << '\n';
    return ExitOk;
}

}  // namespace

const CliCommand PortsCommand{
    "ports",
    {"[--tsv]", "[--tsv]", "[--tsv]"},
    {"list the serial ports present, with the cable each belongs to",
     "die vorhandenen seriellen Schnittstellen zeigen, mit dem Kabel dazu",
     "列出现有的串口及其所属的数据线"},
    {"Lists the serial ports the system has now: the port, the product's\n"
     "description, its manufacturer, the USB vendor and product id, the serial\n"
     "number and the stable name under /dev/serial/by-id. That name stays with\n"
     "the cable when it is plugged in again, or into another USB socket, and\n"
     "works as PORT like any other.\n\n"
     "  --tsv  one line per port, the six fields separated by tabs (an empty\n"
     "         field for what a port does not have), without a header\n\n"
     "Example:\n"
     "  rp16-cli ports",
     "Zeigt die seriellen Schnittstellen, die das System jetzt hat: die\n"
     "Schnittstelle, die Beschreibung des Geräts, seinen Hersteller, die\n"
     "USB-Hersteller- und Produktkennung, die Seriennummer und den festen Namen\n"
     "unter /dev/serial/by-id. Dieser Name bleibt dem Kabel, wenn es wieder oder\n"
     "in eine andere USB-Buchse gesteckt wird, und taugt wie jeder andere als\n"
     "ANSCHLUSS.\n\n"
     "  --tsv  eine Zeile je Schnittstelle, die sechs Felder durch Tabulatoren\n"
     "         getrennt (ein leeres Feld für das, was eine nicht hat), ohne Kopf\n\n"
     "Beispiel:\n"
     "  rp16-cli ports",
     "列出系统当前的串口：端口、产品描述、制造商、USB 厂商和产品 ID、序列号以及\n"
     "/dev/serial/by-id 下的固定名称。数据线重新插入或插到其他 USB 插口时，这个\n"
     "名称保持不变，也可以像其他名称一样用作端口。\n\n"
     "  --tsv  每个端口一行，六个字段用制表符分隔（端口没有的项为空字段），\n"
     "         不输出表头\n\n"
     "示例：\n"
     "  rp16-cli ports"},
    RunPorts,
};

}  // namespace rp16::cli
