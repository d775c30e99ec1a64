#include "link/transfer_failure.h"

#include "link/diagnosis_texts.h"
#include "link/link_texts.h"
#include "link/port_open_failure.h"
#include "ports/port_holders.h"
#include "ports/port_listing.h"

#include <QCoreApplication>

#include <algorithm>

namespace rp16 {

namespace {

bool IsRequestByte(char byte)
{
    return std::find(ProgrammingRequest.cbegin(), ProgrammingRequest.cend(), std::uint8_t(byte))
        != ProgrammingRequest.cend();
}

}  // namespace

long long OwnPid()
{
    return QCoreApplication::applicationPid();
}

QByteArray AnswersToRequest(const QList<TraceBurst>& bursts)
{
    // The request goes out a byte at a time and each attempt reads one byte
    // after it; anything else ends the stretch that belongs to it. A byte
    // read counts once the request bytes before it are seen.
    QByteArray answers;
    QByteArray pending;
    int attempts = 0;
    for (auto burst = bursts.crbegin(); burst != bursts.crend(); ++burst) {
        if (burst->bytes.size() != 1)
            break;
        if (!burst->sent) {
            pending.prepend(burst->bytes);
            continue;
        }
        if (!IsRequestByte(burst->bytes[0]))
            break;
        answers.prepend(pending);
        pending.clear();
        if (std::uint8_t(burst->bytes[0]) == ProgrammingRequest[0] && ++attempts == RequestAttempts)
            break;
    }
    return answers;
}

QString TransferFailureText(TransferResult result, const SerialPort& port, long long ownPid, const PortRoots& roots)
{
    const QString text = TransferResultText(result);
    const ProtocolTrace* trace = port.Trace();
    if (result != TransferResult::NoAnswer || !trace)
        return text;
    // What the line showed comes first, the checklist last.
    QStringList lines{LinkText(NoAnswerText)};
    // Bytes came back, but none the protocol takes for an answer.
    const QByteArray answers = AnswersToRequest(trace->RecentBursts());
    if (!answers.isEmpty())
        lines.append(LinkText(ForeignAnswerText).arg(trace->PortName(), HexBytes(answers)));
    // A program that opens the port without locking it (ModemManager
    // probing it) does not keep rp16 out, but takes the radio's answers.
    const QList<PortHolder> others = FindPortHolders(DevicePathFor(trace->PortName()), ownPid, roots);
    if (!others.isEmpty()) {
        lines.append(LinkText(AlsoOpenText).arg(trace->PortName(), ProcessList(others)));
        lines.append(GrabberFixes(others));
    }
    lines.append(LinkText(NoAnswerChecklistText));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace rp16
