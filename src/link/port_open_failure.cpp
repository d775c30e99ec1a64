#include "link/port_open_failure.h"

#include "link/link_texts.h"

namespace rp16 {

QString PortOpenFailedMessage(const PortOpenFailure& failure, int languageIndex)
{
    QString reason;
    switch (failure.reason) {
    case PortOpenReason::NoPortNamed:
        reason = TextFor(NoPortNamedText, languageIndex);
        break;
    case PortOpenReason::NoSuchPort:
        reason = TextFor(NoSuchPortText, languageIndex).arg(failure.path);
        break;
    case PortOpenReason::NotATerminal:
        reason = TextFor(NotATerminalText, languageIndex).arg(failure.path);
        break;
    case PortOpenReason::OwnTerminal:
        reason = TextFor(ControllingTerminalText, languageIndex).arg(failure.path);
        break;
    case PortOpenReason::Busy:
        reason = TextFor(PortBusyText, languageIndex).arg(failure.path);
        break;
    case PortOpenReason::PermissionDenied:
        reason = TextFor(PermissionDeniedText, languageIndex).arg(failure.path);
        if (!failure.group.isEmpty()) {
            const QString user = failure.userName.isEmpty() ? QStringLiteral("$USER") : failure.userName;
            reason += QLatin1Char(' ') + TextFor(JoinGroupText, languageIndex).arg(failure.group, user);
        }
        break;
    case PortOpenReason::Other:
        reason = TextFor(PortSystemReasonText, languageIndex).arg(failure.path, failure.systemText);
        break;
    }
    QString message = TextFor(PortOpenFailedText, languageIndex);
    if (!reason.isEmpty())
        message += QLatin1Char('\n') + reason;
    return message;
}

}  // namespace rp16
