// rp16-cli test PORT: is a radio there? The programming request and the
// inquiry, nothing more; "The radio answered." or what went wrong.
#include "cli/cli_commands.h"
#include "cli/cli_trace.h"
#include "link/diagnosis_texts.h"
#include "link/traced_port.h"
#include "link/transfer_exchange.h"
#include "link/transfer_failure.h"

namespace rp16::cli {

namespace {

int RunTest(const CliCommand& command, const QStringList& arguments, CliContext& context)
{
    QStringList args = arguments;
    ProtocolTrace trace(QLatin1String(command.name));
    if (const int status = TakeTraceOption(command, args, trace, context); status != ExitOk)
        return status;
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, {}, 1, parsed, context))
        return ExitUsage;

    PortOpenResult opened = OpenTracedPort(parsed.positional[0], trace, context.languageIndex);
    if (!opened.Ok())
        return Failure(command, PortOpenFailedMessage(opened.failure, context.languageIndex), context);
    opened.port->Configure();
    const TransferResult result = TestConnection(*opened.port);
    if (result != TransferResult::Succeeded) {
        const QString message = TransferFailureText(result, *opened.port, context.languageIndex, OwnPid());
        NoteResult(trace, message);
        return Failure(command, message, context);
    }
    opened.port.reset();
    NoteResult(trace, Tr(RadioAnsweredText, context));
    context.out << Tr(RadioAnsweredText, context) << '\n';
    context.out.flush();
    return ExitOk;
}

}  // namespace

const CliCommand TestCommand{
    "test",
    {"PORT [--trace FILE]", "ANSCHLUSS [--trace DATEI]", "端口 [--trace 文件]"},
    {"check that the radio answers on PORT, without reading or writing",
     "prüfen, ob das Funkgerät an ANSCHLUSS antwortet, ohne zu lesen oder zu schreiben",
     "检查电台是否在端口上应答，不读也不写"},
    {"Sends the radio the programming request and the inquiry, the first two\n"
     "steps of every read and write, and stops there, as a failed transfer does:\n"
     "nothing is read or written. Prints \"The radio answered.\" and exits with 0,\n"
     "or says what went wrong (no such port, in use and by whom, no permission,\n"
     "no answer and what to check) and exits with 1.\n\n"
     "  --trace FILE  write every byte both ways into FILE\n\n"
     "PORT is a device such as /dev/ttyUSB0; a bare name such as ttyUSB0 is\n"
     "looked for under /dev. rp16-cli ports lists the ports present.\n\n"
     "Example:\n"
     "  rp16-cli test ttyUSB0",
     "Sendet dem Funkgerät die Programmieranfrage und die Abfrage, die ersten\n"
     "beiden Schritte jedes Lesens und Schreibens, und hört dort auf, wie ein\n"
     "fehlgeschlagener Transfer: es wird nichts gelesen oder geschrieben. Gibt\n"
     "„Das Funkgerät hat geantwortet.“ aus und endet mit 0, oder sagt, was nicht\n"
     "stimmt (keine solche Schnittstelle, belegt und von wem, keine Berechtigung,\n"
     "keine Antwort und was zu prüfen ist), und endet mit 1.\n\n"
     "  --trace DATEI  jedes Byte in beide Richtungen in DATEI schreiben\n\n"
     "ANSCHLUSS ist ein Gerät wie /dev/ttyUSB0; ein bloßer Name wie ttyUSB0 wird\n"
     "unter /dev gesucht. rp16-cli ports zeigt die vorhandenen Schnittstellen.\n\n"
     "Beispiel:\n"
     "  rp16-cli test ttyUSB0",
     "向电台发送编程请求和查询（每次读取和写入的前两步），然后像传输失败时\n"
     "一样停止：不读也不写。成功时输出“电台已应答。”并以 0 退出；否则说明\n"
     "出了什么问题（端口不存在、被谁占用、没有权限、没有应答以及应检查什么），\n"
     "并以 1 退出。\n\n"
     "  --trace 文件  将双向的每个字节写入文件\n\n"
     "端口是 /dev/ttyUSB0 这样的设备；只写 ttyUSB0 这样的名称时在 /dev 下查找。\n"
     "rp16-cli ports 列出现有的端口。\n\n"
     "示例：\n"
     "  rp16-cli test ttyUSB0"},
    RunTest,
};

}  // namespace rp16::cli
