// rp16-cli new FILE: the image that saving a new, unedited document gives.
#include "cli/cli_commands.h"

#include "channels/channel_table.h"
#include "image/image_file.h"
#include "image/memory_image.h"

#include <QFileInfo>

namespace rp16::cli {

namespace {

constexpr Texts3 kExists{
    "%1 exists already; add --force to replace it.",
    "%1 gibt es schon; mit --force wird sie ersetzt.",
    "%1 已存在；加上 --force 可替换它。",
};

int RunNew(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, {QStringLiteral("--force")}, 1, parsed, context))
        return ExitUsage;
    const QString path = parsed.positional[0];
    // An existing image may be the only copy of a radio's memory.
    if (QFileInfo::exists(path) && !parsed.Has("--force"))
        return Failure(command, Tr(kExists, context).arg(path), context);

    MemoryImage image = DefaultImage();
    StoreTableInImage(ChannelTable{}, image);  // empty rows, both selectors on entry 0
    const ImageFileResult written = WriteImageFile(path, image);
    if (!written.Ok())
        return Failure(command, ImageFileMessage(written), context);
    return ExitOk;
}

}  // namespace

const CliCommand NewCommand{
    "new",
    {"FILE [--force]", "DATEI [--force]", "文件 [--force]"},
    {"write the image of a new document to FILE",
     "das Abbild eines neuen Dokuments in DATEI schreiben",
     "将新文档的映像写入文件"},
    {"Writes FILE as saving a new, unedited document would: the default image\n"
     "with 16 empty channels and both selectors on their first entry.\n\n"
     "  --force  replace FILE if it exists (without it, an existing FILE is kept\n"
     "           and the command fails)\n\n"
     "Example:\n"
     "  rp16-cli new radio.rp16",
     "Schreibt DATEI so, wie das Speichern eines neuen, unbearbeiteten Dokuments\n"
     "es täte: das Standardabbild mit 16 leeren Kanälen und beiden Auswahllisten\n"
     "auf ihrem ersten Eintrag.\n\n"
     "  --force  DATEI ersetzen, wenn es sie gibt (ohne bleibt eine vorhandene\n"
     "           DATEI erhalten und der Befehl schlägt fehl)\n\n"
     "Beispiel:\n"
     "  rp16-cli new funk.rp16",
     "按保存一个未编辑的新文档的方式写入文件：默认映像，16 个空信道，\n"
     "两个选择框都在第一项。\n\n"
     "  --force  文件已存在时替换它（不加此选项时保留已有文件，命令失败）\n\n"
     "示例：\n"
     "  rp16-cli new radio.rp16"},
    RunNew,
};

}  // namespace rp16::cli
