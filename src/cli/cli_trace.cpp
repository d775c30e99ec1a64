#include "cli/cli_trace.h"

#include "cli/cli_image_output.h"

namespace rp16::cli {

namespace {

constexpr Texts3 kTraceNotCreated{
    "the protocol log %1 cannot be created: %2",
    "das Protokoll %1 kann nicht angelegt werden: %2",
    "无法创建协议日志 %1：%2",
};

}  // namespace

int TakeTraceOption(const CliCommand& command, const ParsedArgs& parsed, ProtocolTrace& trace, CliContext& context)
{
    const QString path = parsed.Value("trace");
    if (path.isEmpty())
        return ExitOk;
    if (const int status = RefuseStandardStream(command, path, QStringLiteral("--trace"), context); status != ExitOk)
        return status;
    QString error;
    if (!trace.WriteTo(path, &error))
        return Failure(command, Tr(kTraceNotCreated, context).arg(path, error), context);
    return ExitOk;
}

void NoteResult(ProtocolTrace& trace, const QString& message)
{
    trace.Note(QStringLiteral("result: ") + message);
}

}  // namespace rp16::cli
