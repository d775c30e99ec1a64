/*
 * Turns the reason a port would not open into lines for the user, in two steps that share one
 * PortOpenFailure. DiagnosePortOpenFailure first looks at the system and fills the lists the
 * reason calls for; PortOpenFailedMessage then only formats what it finds there. The advice that
 * differs between systems comes from the port_hints functions, which in turn use ProcessList from
 * here.
 */
#include "link/port_open_failure.h"

#include "link/diagnosis_texts.h"
#include "link/link_texts.h"
#include "link/port_hints.h"
#include "texts/printable_text.h"


namespace rp16 {

namespace {

// "/dev/ttyUSB0 (USB-Serial Controller, 067b:2303)".
QString PortWithIdentity(const PresentPort& port)
{
    QStringList facts;
    if (!port.description.isEmpty())
        facts.append(QuotedField(port.description));
    if (!port.UsbId().isEmpty())
        facts.append(port.UsbId());
    // With neither fact known the bare name is returned, so no empty brackets appear.
    return facts.isEmpty() ? port.name : port.name + QStringLiteral(" (") + facts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QStringList MissingPortLines(const PortOpenFailure& failure)
{
    QStringList ports;
    for (const PresentPort& port : failure.presentPorts)
        ports.append(PortWithIdentity(port));
    // Gives two lines in both cases: the ports found, or that there are none, then how a cable
    // shows up.
    return {ports.isEmpty() ? LinkText(NoPortsPresentText)
                            : LinkText(PresentPortsText).arg(ports.join(QStringLiteral(", "))),
            CableNamesHint()};
}

}  // namespace

// Has to run before PortOpenFailedMessage: with presentPorts left empty, the message would say
// that no ports are present.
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
    // The other reasons need no lookup; path, group, userName and systemText are enough for their
    // messages.
    default:
        break;
    }
}

QString ProcessList(const QList<PortHolder>& processes)
{
    QStringList names;
    for (const PortHolder& process : processes)
        names.append(LinkText(ProcessText).arg(QuotedField(process.name)).arg(process.pid));
    return names.join(QStringLiteral(", "));
}

// A busy port on Linux held by minicom gives four lines: the opening text, the busy text, the
// holder, and the advice to close the other program.
QString PortOpenFailedMessage(const PortOpenFailure& failure)
{
    QStringList lines{LinkText(PortOpenFailedText)};
    switch (failure.reason) {
    case PortOpenReason::NoPortNamed:
        lines.append(LinkText(NoPortNamedText));
        lines.append(MissingPortLines(failure));
        break;
    case PortOpenReason::NoSuchPort:
        lines.append(LinkText(NoSuchPortText).arg(failure.path));
        lines.append(MissingPortLines(failure));
        break;
    case PortOpenReason::NotATerminal:
        lines.append(LinkText(NotATerminalText).arg(failure.path));
        break;
    case PortOpenReason::OwnTerminal:
        lines.append(LinkText(ControllingTerminalText).arg(failure.path));
        break;
    case PortOpenReason::Busy:
        lines.append(LinkText(PortBusyText).arg(failure.path));
        lines.append(BusyPortHints(failure));
        break;
    case PortOpenReason::PermissionDenied: {
        QString reason = LinkText(PermissionDeniedText).arg(failure.path);
        // The hint continues the same line after a space; where the system has none, the sentence
        // ends without a trailing blank.
        if (const QString hint = PermissionHint(failure); !hint.isEmpty())
            reason += QLatin1Char(' ') + hint;
        lines.append(reason);
        break;
    }
    case PortOpenReason::Other:
        lines.append(LinkText(PortSystemReasonText).arg(failure.path, failure.systemText));
        break;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace rp16
