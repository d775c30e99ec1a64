#include "link/port_open_failure.h"

#include "link/diagnosis_texts.h"
#include "link/link_texts.h"


namespace rp16 {

namespace {

// "/dev/ttyUSB0 (USB-Serial Controller, 067b:2303)".
QString PortWithIdentity(const PresentPort& port)
{
    QStringList facts;
    if (!port.description.isEmpty())
        facts.append(port.description);
    if (!port.UsbId().isEmpty())
        facts.append(port.UsbId());
    return facts.isEmpty() ? port.name : port.name + QStringLiteral(" (") + facts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QStringList MissingPortLines(const PortOpenFailure& failure, int languageIndex)
{
    QStringList ports;
    for (const PresentPort& port : failure.presentPorts)
        ports.append(PortWithIdentity(port));
    return {ports.isEmpty() ? TextFor(NoPortsPresentText, languageIndex)
                            : TextFor(PresentPortsText, languageIndex).arg(ports.join(QStringLiteral(", "))),
            TextFor(UsbCableNamesText, languageIndex)};
}

QStringList BusyPortLines(const PortOpenFailure& failure, int languageIndex)
{
    QStringList lines;
    if (!failure.holders.isEmpty()) {
        lines.append(TextFor(HeldByText, languageIndex).arg(ProcessList(failure.holders, languageIndex)));
        const QStringList fixes = GrabberFixes(failure.holders, languageIndex);
        lines.append(fixes.isEmpty() ? QStringList{TextFor(CloseOtherProgramText, languageIndex)} : fixes);
        return lines;
    }
    // The holder may belong to another user, whose descriptors are hidden;
    // a port-taking service that runs is then the likely one.
    if (!failure.grabbers.isEmpty()) {
        lines.append(TextFor(MayHoldText, languageIndex).arg(ProcessList(failure.grabbers, languageIndex)));
        lines.append(GrabberFixes(failure.grabbers, languageIndex));
        return lines;
    }
    lines.append(TextFor(CloseOtherProgramText, languageIndex));
    return lines;
}

}  // namespace

void DiagnosePortOpenFailure(PortOpenFailure& failure, long long ownPid, const PortRoots& roots)
{
    switch (failure.reason) {
    case PortOpenReason::NoPortNamed:
    case PortOpenReason::NoSuchPort:
        failure.presentPorts = ListPresentPorts(roots);
        break;
    case PortOpenReason::Busy:
        failure.holders = FindPortHolders(DevicePathFor(failure.path), ownPid, roots);
        failure.grabbers = RunningPortGrabbers(roots);
        break;
    default:
        break;
    }
}

QString ProcessList(const QList<PortHolder>& processes, int languageIndex)
{
    QStringList names;
    for (const PortHolder& process : processes)
        names.append(TextFor(ProcessText, languageIndex).arg(process.name).arg(process.pid));
    return names.join(QStringLiteral(", "));
}

QStringList GrabberFixes(const QList<PortHolder>& processes, int languageIndex)
{
    bool modemManager = false;
    bool brltty = false;
    for (const PortHolder& process : processes) {
        modemManager = modemManager || process.name == QLatin1String("ModemManager");
        brltty = brltty || process.name == QLatin1String("brltty");
    }
    QStringList fixes;
    if (modemManager)
        fixes.append(TextFor(ModemManagerFixText, languageIndex));
    if (brltty)
        fixes.append(TextFor(BrlttyFixText, languageIndex));
    return fixes;
}

QString PortOpenFailedMessage(const PortOpenFailure& failure, int languageIndex)
{
    QStringList lines{TextFor(PortOpenFailedText, languageIndex)};
    switch (failure.reason) {
    case PortOpenReason::NoPortNamed:
        lines.append(TextFor(NoPortNamedText, languageIndex));
        lines.append(MissingPortLines(failure, languageIndex));
        break;
    case PortOpenReason::NoSuchPort:
        lines.append(TextFor(NoSuchPortText, languageIndex).arg(failure.path));
        lines.append(MissingPortLines(failure, languageIndex));
        break;
    case PortOpenReason::NotATerminal:
        lines.append(TextFor(NotATerminalText, languageIndex).arg(failure.path));
        break;
    case PortOpenReason::OwnTerminal:
        lines.append(TextFor(ControllingTerminalText, languageIndex).arg(failure.path));
        break;
    case PortOpenReason::Busy:
        lines.append(TextFor(PortBusyText, languageIndex).arg(failure.path));
        lines.append(BusyPortLines(failure, languageIndex));
        break;
    case PortOpenReason::PermissionDenied: {
        QString reason = TextFor(PermissionDeniedText, languageIndex).arg(failure.path);
        if (!failure.group.isEmpty()) {
            const QString user = failure.userName.isEmpty() ? QStringLiteral("$USER") : failure.userName;
            reason += QLatin1Char(' ') + TextFor(JoinGroupText, languageIndex).arg(failure.group, user);
        }
        lines.append(reason);
        break;
    }
    case PortOpenReason::Other:
        lines.append(TextFor(PortSystemReasonText, languageIndex).arg(failure.path, failure.systemText));
        break;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace rp16
