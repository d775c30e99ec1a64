#include "link/port_hints.h"

#include "link/diagnosis_texts.h"
#include "link/link_texts.h"

namespace rp16 {

QString CableNamesHint()
{
    return LinkText(UsbCableNamesText);
}

QStringList BusyPortHints(const PortOpenFailure& failure)
{
    QStringList lines;
    if (!failure.holders.isEmpty()) {
        lines.append(LinkText(HeldByText).arg(ProcessList(failure.holders)));
        const QStringList fixes = GrabberFixes(failure.holders);
        lines.append(fixes.isEmpty() ? QStringList{LinkText(CloseOtherProgramText)} : fixes);
        return lines;
    }
    // The holder may belong to another user, whose descriptors are hidden;
    // a port-taking service that runs is then the likely one.
    if (!failure.grabbers.isEmpty()) {
        lines.append(LinkText(MayHoldText).arg(ProcessList(failure.grabbers)));
        lines.append(GrabberFixes(failure.grabbers));
        return lines;
    }
    lines.append(LinkText(CloseOtherProgramText));
    return lines;
}

QString PermissionHint(const PortOpenFailure& failure)
{
    // Serial devices belong to a group (dialout on Debian); membership is
    // what grants access.
    if (failure.group.isEmpty())
        return {};
    const QString user = failure.userName.isEmpty() ? QStringLiteral("$USER") : failure.userName;
    return LinkText(JoinGroupText).arg(failure.group, user);
}

QStringList GrabberFixes(const QList<PortHolder>& processes)
{
    bool modemManager = false;
    bool brltty = false;
    for (const PortHolder& process : processes) {
        modemManager = modemManager || process.name == QLatin1String("ModemManager");
        brltty = brltty || process.name == QLatin1String("brltty");
    }
    QStringList fixes;
    if (modemManager)
        fixes.append(LinkText(ModemManagerFixText));
    if (brltty)
        fixes.append(LinkText(BrlttyFixText));
    return fixes;
}

}  // namespace rp16
