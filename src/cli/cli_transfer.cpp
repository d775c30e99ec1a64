#include "cli/cli_transfer.h"

#include "backup/backup_folder.h"
#include "cli/cli_progress.h"
#include "cli/cli_repeat.h"
#include "cli/cli_trace.h"
#include "image/image_file.h"
#include "link/backed_up_read.h"
#include "link/safe_write_job.h"
#include "link/traced_port.h"

namespace rp16::cli {

namespace {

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

const QString kBackupDirOption = QStringLiteral("--backup-dir");
const QString kNoBackupFlag = QStringLiteral("--no-backup");
const QString kNoVerifyFlag = QStringLiteral("--no-verify");
const QString kRepeatFlag = QStringLiteral("--repeat");

// --backup-dir DIR out of args; false after a usage error.
bool TakeBackupFolder(const CliCommand& command, QStringList& args, QString& folder, CliContext& context)
{
    QString given;
    if (!TakeValueOption(command, args, kBackupDirOption, given, context))
        return false;
    folder = BackupFolder(given);
    return true;
}

int RunRead(const CliCommand& command, const QStringList& arguments, CliContext& context)
{
    QStringList args = arguments;
    QString folder;
    if (!TakeBackupFolder(command, args, folder, context))
        return ExitUsage;
    ProtocolTrace trace(QLatin1String(command.name));
    if (const int status = TakeTraceOption(command, args, trace, context); status != ExitOk)
        return status;
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, {kNoBackupFlag}, 2, parsed, context))
        return ExitUsage;
    const QString& portName = parsed.positional[0];
    const QString& path = parsed.positional[1];

    // A file that cannot be written is found out before the radio is
    // bothered, not after its memory has come in.
    if (const FileResult writable = CheckWritable(path); !writable.Ok())
        return Failure(command, FileMessage(writable), context);

    const BackedUpReadRequest request{portName, parsed.Has("--no-backup") ? QString() : folder,
                                      context.languageIndex};
    MemoryImage image = DefaultImage();
    JobOutcome outcome;
    {
        ProgressReport progress(context);
        outcome = ReadRadioWithBackup(request, image, TracingOpener(trace, context.languageIndex),
                                      [&](const JobStep& step) { progress.Step(step); });
    }
    NoteResult(trace, outcome.succeeded ? Tr(kReadDone, context).arg(path) : outcome.message);
    if (!outcome.succeeded)
        return Failure(command, outcome.message, context);
    const ImageFileResult written = WriteImageFile(path, image);
    if (!written.Ok())
        return Failure(command, ImageFileMessage(written), context);
    if (!outcome.backupPath.isEmpty())
        PrintBackupPath(outcome.backupPath, context);
    context.err << Tr(kReadDone, context).arg(path) << '\n';
    context.err.flush();
    if (!outcome.warning.isEmpty())
        return Failure(command, outcome.warning, context);
    return ExitOk;
}

int RunWrite(const CliCommand& command, const QStringList& arguments, CliContext& context)
{
    QStringList args = arguments;
    QString folder;
    if (!TakeBackupFolder(command, args, folder, context))
        return ExitUsage;
    ProtocolTrace trace(QLatin1String(command.name));
    if (const int status = TakeTraceOption(command, args, trace, context); status != ExitOk)
        return status;
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, {kNoBackupFlag, kNoVerifyFlag, kRepeatFlag}, 2, parsed, context))
        return ExitUsage;

    SafeWriteRequest request;
    request.portName = parsed.positional[0];
    const QString& path = parsed.positional[1];
    request.backup = !parsed.Has("--no-backup");
    request.verify = !parsed.Has("--no-verify");
    request.backupFolder = folder;
    request.languageIndex = context.languageIndex;

    // The file must be a whole image before the port is even opened.
    const ImageFileResult read = ReadImageFile(path, request.image);
    if (!read.Ok())
        return Failure(command, ImageFileMessage(read), context);
    const PortOpener openPort = TracingOpener(trace, context.languageIndex);
    if (parsed.Has("--repeat"))
        return RunRepeatedWrite(request, openPort, context);

    const JobOutcome outcome = RunWriteJob(request, openPort, context);
    NoteResult(trace, outcome.succeeded ? Tr(kWriteDone, context).arg(path) : outcome.message);
    if (!outcome.succeeded)
        return Failure(command, outcome.message, context);
    context.err << Tr(kWriteDone, context).arg(path) << '\n';
    context.err.flush();
    return ExitOk;
}

}  // namespace

const CliCommand ReadCommand{
    "read",
    {"PORT FILE [--backup-dir DIR] [--no-backup] [--trace LOG]",
     "ANSCHLUSS DATEI [--backup-dir ORDNER] [--no-backup] [--trace PROTOKOLL]",
     "端口 文件 [--backup-dir 文件夹] [--no-backup] [--trace 日志]"},
    {"read the radio's memory over PORT into the image file FILE",
     "den Speicher des Funkgeräts über ANSCHLUSS in die Abbilddatei DATEI lesen",
     "通过端口读取电台的存储内容，保存为映像文件"},
    {"Reads all 1024 bytes of the radio's memory over the serial port PORT and\n"
     "writes them to FILE. FILE is written only when every block has arrived; a\n"
     "failed read leaves it as it was. Progress is shown on stderr.\n\n"
     "A copy is kept in the backup folder as YYYYMMDD-HHMMSS-PORT-read.rp16 and\n"
     "named on stdout (\"Backup: PATH\"). The folder is --backup-dir DIR when given,\n"
     "else RP16_BACKUP_DIR, else ~/.local/share/rp16/backups ($XDG_DATA_HOME).\n"
     "--no-backup keeps no copy. --trace LOG writes every byte both ways into LOG.\n\n"
     "PORT is a device such as /dev/ttyUSB0; a bare name such as ttyUSB0 is\n"
     "looked for under /dev. The port printed by rp16-sim works as well.\n\n"
     "Example:\n"
     "  rp16-cli read ttyUSB0 radio.img",
     "Liest alle 1024 Bytes des Funkgerätespeichers über die serielle Schnittstelle\n"
     "ANSCHLUSS und schreibt sie in DATEI. DATEI wird erst geschrieben, wenn jeder\n"
     "Block angekommen ist; ein fehlgeschlagenes Lesen lässt sie, wie sie war.\n"
     "Der Fortschritt erscheint auf stderr.\n\n"
     "Eine Kopie bleibt im Sicherungsordner als JJJJMMTT-HHMMSS-ANSCHLUSS-read.rp16\n"
     "und wird auf stdout genannt („Sicherung: PFAD“). Der Ordner ist --backup-dir\n"
     "ORDNER, wenn angegeben, sonst RP16_BACKUP_DIR, sonst ~/.local/share/rp16/backups\n"
     "($XDG_DATA_HOME). Mit --no-backup bleibt keine Kopie. --trace PROTOKOLL\n"
     "schreibt jedes Byte in beide Richtungen in PROTOKOLL.\n\n"
     "ANSCHLUSS ist ein Gerät wie /dev/ttyUSB0; ein bloßer Name wie ttyUSB0 wird\n"
     "unter /dev gesucht. Auch der von rp16-sim ausgegebene Anschluss geht.\n\n"
     "Beispiel:\n"
     "  rp16-cli read ttyUSB0 funk.img",
     "通过串口读取电台存储器的全部 1024 字节并写入文件。只有在所有数据块都\n"
     "收到之后才写入文件；读取失败时文件保持不变。进度显示在 stderr 上。\n\n"
     "读取的内容另存一份到备份文件夹，名为 YYYYMMDD-HHMMSS-端口-read.rp16，\n"
     "并在 stdout 上给出（“备份：路径”）。备份文件夹为 --backup-dir 文件夹（如已给出），\n"
     "否则为 RP16_BACKUP_DIR，否则为 ~/.local/share/rp16/backups（$XDG_DATA_HOME）。\n"
     "--no-backup 不保存副本。--trace 日志 将双向的每个字节写入日志文件。\n\n"
     "端口是 /dev/ttyUSB0 这样的设备；只写 ttyUSB0 这样的名称时在 /dev 下查找。\n"
     "rp16-sim 输出的端口也可以使用。\n\n"
     "示例：\n"
     "  rp16-cli read ttyUSB0 radio.img"},
    RunRead,
};

const CliCommand WriteCommand{
    "write",
    {"PORT FILE [--no-backup] [--no-verify] [--backup-dir DIR] [--repeat] [--trace LOG]",
     "ANSCHLUSS DATEI [--no-backup] [--no-verify] [--backup-dir ORDNER] [--repeat] [--trace PROTOKOLL]",
     "端口 文件 [--no-backup] [--no-verify] [--backup-dir 文件夹] [--repeat] [--trace 日志]"},
    {"write the image file FILE to the radio over PORT, with backup and check",
     "die Abbilddatei DATEI über ANSCHLUSS in das Funkgerät schreiben, mit Sicherung und Prüfung",
     "通过端口将映像文件写入电台，先备份，后校验"},
    {"Sends the image in FILE, unchanged, to the radio over the serial port PORT:\n"
     "bytes 0 to 991; the radio keeps its own last two rows (992 to 1023). FILE\n"
     "must hold a whole image of 1024 bytes; otherwise nothing is sent.\n\n"
     "A write runs in three stages, each with its progress on stderr:\n"
     "  1. Backing up: the radio's memory is read and saved in the backup folder\n"
     "     as YYYYMMDD-HHMMSS-PORT-before-write.rp16; \"Backup: PATH\" on stdout.\n"
     "  2. Writing: the image goes to the radio.\n"
     "  3. Verifying: the radio is read again (a radio that restarts after a\n"
     "     write is given 5 s) and bytes 0 to 991 are compared; \"Verified.\" on\n"
     "     stdout. A difference names the first channel and column or setting.\n"
     "Any failure says which stage failed; after the backup it names the backup\n"
     "and the command that writes it back, an ordinary write:\n"
     "  rp16-cli write PORT BACKUP\n\n"
     "  --no-backup       leave out stage 1\n"
     "  --no-verify       leave out stage 3\n"
     "  --backup-dir DIR  the backup folder (before RP16_BACKUP_DIR);\n"
     "                    by default ~/.local/share/rp16/backups ($XDG_DATA_HOME)\n"
     "  --repeat          write a row of radios on one cable: after each radio,\n"
     "                    switch it off or unplug it and connect the next one;\n"
     "                    it is written as soon as it answers. Ctrl+C ends with\n"
     "                    a summary.\n"
     "  --trace LOG       write every byte both ways into LOG\n\n"
     "PORT is a device such as /dev/ttyUSB0; a bare name such as ttyUSB0 is\n"
     "looked for under /dev. The port printed by rp16-sim works as well.\n\n"
     "Examples:\n"
     "  rp16-cli write ttyUSB0 radio.img\n"
     "  rp16-cli write --repeat ttyUSB0 club.img",
     "Sendet das Abbild aus DATEI unverändert über die serielle Schnittstelle\n"
     "ANSCHLUSS an das Funkgerät: die Bytes 0 bis 991; die letzten beiden Zeilen\n"
     "(992 bis 1023) behält das Funkgerät. DATEI muss ein ganzes Abbild von\n"
     "1024 Bytes enthalten, sonst wird nichts gesendet.\n\n"
     "Ein Schreiben läuft in drei Schritten, jeder mit Fortschritt auf stderr:\n"
     "  1. Sichern: der Speicher des Funkgeräts wird gelesen und im Sicherungsordner\n"
     "     als JJJJMMTT-HHMMSS-ANSCHLUSS-before-write.rp16 gespeichert;\n"
     "     „Sicherung: PFAD“ auf stdout.\n"
     "  2. Schreiben: das Abbild geht in das Funkgerät.\n"
     "  3. Prüfen: das Funkgerät wird erneut gelesen (einem Gerät, das nach dem\n"
     "     Schreiben neu startet, bleiben 5 s) und die Bytes 0 bis 991 werden\n"
     "     verglichen; „Geprüft.“ auf stdout. Eine Abweichung nennt den ersten\n"
     "     Kanal mit Spalte oder die Einstellung.\n"
     "Jeder Fehler nennt den Schritt; nach dem Sichern nennt er die Sicherung und\n"
     "den Befehl, der sie zurückschreibt, ein gewöhnliches Schreiben:\n"
     "  rp16-cli write ANSCHLUSS SICHERUNG\n\n"
     "  --no-backup          Schritt 1 auslassen\n"
     "  --no-verify          Schritt 3 auslassen\n"
     "  --backup-dir ORDNER  der Sicherungsordner (vor RP16_BACKUP_DIR);\n"
     "                       sonst ~/.local/share/rp16/backups ($XDG_DATA_HOME)\n"
     "  --repeat             eine Reihe von Funkgeräten an einem Kabel schreiben: nach\n"
     "                       jedem Gerät dieses ausschalten oder abziehen und das\n"
     "                       nächste anschließen; es wird geschrieben, sobald es\n"
     "                       antwortet. Strg+C beendet mit einer Zusammenfassung.\n"
     "  --trace PROTOKOLL    jedes Byte in beide Richtungen in PROTOKOLL schreiben\n\n"
     "ANSCHLUSS ist ein Gerät wie /dev/ttyUSB0; ein bloßer Name wie ttyUSB0 wird\n"
     "unter /dev gesucht. Auch der von rp16-sim ausgegebene Anschluss geht.\n\n"
     "Beispiele:\n"
     "  rp16-cli write ttyUSB0 funk.img\n"
     "  rp16-cli write --repeat ttyUSB0 verein.img",
     "通过串口将文件中的映像原样发送到电台：第 0 至 991 字节；最后两行\n"
     "（992 至 1023）保留电台自己的内容。文件必须是完整的 1024 字节映像，\n"
     "否则不发送任何内容。\n\n"
     "写入分三步进行，每一步的进度都显示在 stderr 上：\n"
     "  1. 备份：读取电台的存储内容，保存到备份文件夹，\n"
     "     名为 YYYYMMDD-HHMMSS-端口-before-write.rp16；stdout 上显示“备份：路径”。\n"
     "  2. 写入：将映像写入电台。\n"
     "  3. 校验：再次读取电台（写入后重启的电台有 5 秒时间），比较第 0 至 991\n"
     "     字节；stdout 上显示“已校验。”。如有不同，指出第一个不同的信道和列或设置。\n"
     "任何失败都会说明是哪一步；备份之后的失败会给出备份文件以及写回它的命令\n"
     "（普通的写入）：\n"
     "  rp16-cli write 端口 备份\n\n"
     "  --no-backup           省略第 1 步\n"
     "  --no-verify           省略第 3 步\n"
     "  --backup-dir 文件夹   备份文件夹（优先于 RP16_BACKUP_DIR）；\n"
     "                        默认为 ~/.local/share/rp16/backups（$XDG_DATA_HOME）\n"
     "  --repeat              用一根数据线依次写入多台电台：每台完成后将其关机或\n"
     "                        拔下，再连接下一台；下一台一应答就开始写入。\n"
     "                        按 Ctrl+C 结束并显示汇总。\n"
     "  --trace 日志          将双向的每个字节写入日志文件\n\n"
     "端口是 /dev/ttyUSB0 这样的设备；只写 ttyUSB0 这样的名称时在 /dev 下查找。\n"
     "rp16-sim 输出的端口也可以使用。\n\n"
     "示例：\n"
     "  rp16-cli write ttyUSB0 radio.img\n"
     "  rp16-cli write --repeat ttyUSB0 club.img"},
    RunWrite,
};

}  // namespace rp16::cli
