#include "cli/cli_transfer.h"

#include "image/image_file.h"
#include "link/port_open_failure.h"
#include "link/serial_port.h"
#include "link/transfer_exchange.h"

#include <QSaveFile>

#include <cstdio>

#include <unistd.h>

namespace rp16::cli {

namespace {

constexpr Texts3 kReading{"Reading from the radio", "Lesen aus dem Funkgerät", "正在从电台读取"};
constexpr Texts3 kWriting{"Writing to the radio", "Schreiben in das Funkgerät", "正在写入电台"};
constexpr Texts3 kReadDone{
    "The radio's memory is in %1.",
    "Der Speicher des Funkgeräts steht in %1.",
    "电台的存储内容已保存到 %1。",
};
constexpr Texts3 kWriteDone{
    "%1 is in the radio.",
    "%1 ist im Funkgerät.",
    "%1 已写入电台。",
};

// Progress on stderr: a bar redrawn in place on a terminal; otherwise a
// plain line at every tenth, which a log or a pipe can take.
class ProgressReport {
public:
    ProgressReport(const Texts3& label, CliContext& context)
        : label_(Tr(label, context)), context_(context), terminal_(isatty(fileno(stderr)) == 1)
    {
    }

    void Step(int done, int count)
    {
        const int percent = done * 100 / count;  // as the transfer dialog shows it
        if (terminal_) {
            constexpr int width = 32;
            const int filled = done * width / count;
            context_.err << '\r' << label_ << " [" << QString(filled, QLatin1Char('#'))
                         << QString(width - filled, QLatin1Char('-')) << "] "
                         << QString::number(percent).rightJustified(3) << " %";
            drawn_ = true;
        } else if (percent / 10 != lastTenth_) {
            lastTenth_ = percent / 10;
            context_.err << label_ << ": " << percent << " %\n";
        }
        context_.err.flush();
    }

    // Ends the bar's line, so that what follows starts on a line of its own.
    void Finish()
    {
        if (drawn_)
            context_.err << '\n';
        drawn_ = false;
        context_.err.flush();
    }

private:
    QString label_;
    CliContext& context_;
    bool terminal_;
    bool drawn_ = false;
    int lastTenth_ = -1;
};

// Runs one transfer on the named port: opened, configured, closed on every path.
int Transfer(const CliCommand& command, TransferDirection direction, const QString& portName, MemoryImage& image,
             CliContext& context)
{
    PortOpenResult opened = OpenSerialPort(portName);
    if (!opened.Ok())
        return Failure(command, PortOpenFailedMessage(opened.failure, context.languageIndex), context);
    opened.port->Configure();
    ProgressReport progress(direction == TransferDirection::Read ? kReading : kWriting, context);
    const TransferResult result = RunTransfer(direction, *opened.port, image,
                                              [&](int done, int count) { progress.Step(done, count); });
    progress.Finish();
    opened.port.reset();
    if (result != TransferResult::Succeeded)
        return Failure(command, TransferResultText(result, context.languageIndex), context);
    return ExitOk;
}

int RunRead(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, {}, 2, parsed, context))
        return ExitUsage;
    const QString& portName = parsed.positional[0];
    const QString& path = parsed.positional[1];

    // A file that cannot be written is found out before the radio is
    // bothered, not after its memory has come in.
    {
        QSaveFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            ImageFileResult cannot;
            cannot.status = ImageFileStatus::CannotWrite;
            cannot.path = path;
            cannot.reason = probe.errorString();
            return Failure(command, ImageFileMessage(cannot, context.languageIndex), context);
        }
        probe.cancelWriting();
    }

    MemoryImage image = DefaultImage();
    if (const int status = Transfer(command, TransferDirection::Read, portName, image, context); status != ExitOk)
        return status;
    const ImageFileResult written = WriteImageFile(path, image);
    if (!written.Ok())
        return Failure(command, ImageFileMessage(written, context.languageIndex), context);
    context.err << Tr(kReadDone, context).arg(path) << '\n';
    context.err.flush();
    return ExitOk;
}

int RunWrite(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, {}, 2, parsed, context))
        return ExitUsage;
    const QString& portName = parsed.positional[0];
    const QString& path = parsed.positional[1];

    // The file must be a whole image before the port is even opened.
    MemoryImage image;
    const ImageFileResult read = ReadImageFile(path, image);
    if (!read.Ok())
        return Failure(command, ImageFileMessage(read, context.languageIndex), context);
    if (const int status = Transfer(command, TransferDirection::Write, portName, image, context); status != ExitOk)
        return status;
    context.err << Tr(kWriteDone, context).arg(path) << '\n';
    context.err.flush();
    return ExitOk;
}

}  // namespace

const CliCommand ReadCommand{
    "read",
    {"PORT FILE", "ANSCHLUSS DATEI", "端口 文件"},
    {"read the radio's memory over PORT into the image file FILE",
     "den Speicher des Funkgeräts über ANSCHLUSS in die Abbilddatei DATEI lesen",
     "通过端口读取电台的存储内容，保存为映像文件"},
    {"Reads all 1024 bytes of the radio's memory over the serial port PORT and\n"
     "writes them to FILE. FILE is written only when every block has arrived; a\n"
     "failed read leaves it as it was. Progress is shown on stderr.\n\n"
     "PORT is a device such as /dev/ttyUSB0; a bare name such as ttyUSB0 is\n"
     "looked for under /dev. The port printed by rp16-sim works as well.\n\n"
     "Example:\n"
     "  rp16-cli read ttyUSB0 radio.img",
     "Liest alle 1024 Bytes des Funkgerätespeichers über die serielle Schnittstelle\n"
     "ANSCHLUSS und schreibt sie in DATEI. DATEI wird erst geschrieben, wenn jeder\n"
     "Block angekommen ist; ein fehlgeschlagenes Lesen lässt sie, wie sie war.\n"
     "Der Fortschritt erscheint auf stderr.\n\n"
     "ANSCHLUSS ist ein Gerät wie /dev/ttyUSB0; ein bloßer Name wie ttyUSB0 wird\n"
     "unter /dev gesucht. Auch der von rp16-sim ausgegebene Anschluss geht.\n\n"
     "Beispiel:\n"
     "  rp16-cli read ttyUSB0 funk.img",
     "通过串口读取电台存储器的全部 1024 字节并写入文件。只有在所有数据块都\n"
     "收到之后才写入文件；读取失败时文件保持不变。进度显示在 stderr 上。\n\n"
     "端口是 /dev/ttyUSB0 这样的设备；只写 ttyUSB0 这样的名称时在 /dev 下查找。\n"
     "rp16-sim 输出的端口也可以使用。\n\n"
     "示例：\n"
     "  rp16-cli read ttyUSB0 radio.img"},
    RunRead,
};

const CliCommand WriteCommand{
    "write",
    {"PORT FILE", "ANSCHLUSS DATEI", "端口 文件"},
    {"write the image file FILE to the radio over PORT",
     "die Abbilddatei DATEI über ANSCHLUSS in das Funkgerät schreiben",
     "通过端口将映像文件写入电台"},
    {"Sends the image in FILE, unchanged, to the radio over the serial port PORT:\n"
     "bytes 0 to 991; the radio keeps its own last two rows (992 to 1023). FILE\n"
     "must hold a whole image of 1024 bytes; otherwise nothing is sent. Progress\n"
     "is shown on stderr.\n\n"
     "PORT is a device such as /dev/ttyUSB0; a bare name such as ttyUSB0 is\n"
     "looked for under /dev. The port printed by rp16-sim works as well.\n\n"
     "Example:\n"
     "  rp16-cli write ttyUSB0 radio.img",
     "Sendet das Abbild aus DATEI unverändert über die serielle Schnittstelle\n"
     "ANSCHLUSS an das Funkgerät: die Bytes 0 bis 991; die letzten beiden Zeilen\n"
     "(992 bis 1023) behält das Funkgerät. DATEI muss ein ganzes Abbild von\n"
     "1024 Bytes enthalten, sonst wird nichts gesendet. Der Fortschritt erscheint\n"
     "auf stderr.\n\n"
     "ANSCHLUSS ist ein Gerät wie /dev/ttyUSB0; ein bloßer Name wie ttyUSB0 wird\n"
     "unter /dev gesucht. Auch der von rp16-sim ausgegebene Anschluss geht.\n\n"
     "Beispiel:\n"
     "  rp16-cli write ttyUSB0 funk.img",
     "通过串口将文件中的映像原样发送到电台：第 0 至 991 字节；最后两行\n"
     "（992 至 1023）保留电台自己的内容。文件必须是完整的 1024 字节映像，\n"
     "否则不发送任何内容。进度显示在 stderr 上。\n\n"
     "端口是 /dev/ttyUSB0 这样的设备；只写 ttyUSB0 这样的名称时在 /dev 下查找。\n"
     "rp16-sim 输出的端口也可以使用。\n\n"
     "示例：\n"
     "  rp16-cli write ttyUSB0 radio.img"},
    RunWrite,
};

}  // namespace rp16::cli
