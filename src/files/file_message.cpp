#include "files/whole_file.h"

#include "texts/program_texts.h"

#include <QDir>

namespace rp16 {

namespace {

constexpr Texts3 kNoNameText{
    "No file name was given.",
    "Es wurde kein Dateiname angegeben.",
    "未指定文件名。",
};
constexpr Texts3 kCannotReadText{
    "The file %1 cannot be opened: %2",
    "Die Datei %1 kann nicht geöffnet werden: %2",
    "无法打开文件 %1：%2",
};
constexpr Texts3 kCannotWriteText{
    "The file %1 cannot be written: %2",
    "Die Datei %1 kann nicht geschrieben werden: %2",
    "无法写入文件 %1：%2",
};
constexpr Texts3 kNotRegularText{
    "%1 is %2, not an ordinary file; rp16 reads and writes only ordinary files.",
    "%1 ist %2, keine gewöhnliche Datei; rp16 liest und schreibt nur gewöhnliche Dateien.",
    "%1 是%2，不是普通文件；rp16 只读写普通文件。",
};
constexpr Texts3 kFolderKind{"a folder", "ein Ordner", "文件夹"};
constexpr Texts3 kFifoKind{"a named pipe (FIFO)", "eine benannte Pipe (FIFO)", "命名管道（FIFO）"};
constexpr Texts3 kSocketKind{"a socket", "ein Socket", "套接字"};
constexpr Texts3 kDeviceKind{"a device", "ein Gerät", "设备文件"};
constexpr Texts3 kOtherKind{"a special file", "eine Sonderdatei", "特殊文件"};
constexpr Texts3 kFolderNotWritableText{
    "The file %1 cannot be written: the folder %2 takes no new file (%3), "
    "and the file itself cannot be written in its place (%4).",
    "Die Datei %1 kann nicht geschrieben werden: Der Ordner %2 nimmt keine neue Datei an (%3), "
    "und die Datei selbst lässt sich nicht an ihrer Stelle schreiben (%4).",
    "无法写入文件 %1：文件夹 %2 不允许新建文件（%3），文件本身也无法原地写入（%4）。",
};

QString KindText(FileKind kind, int languageIndex)
{
    switch (kind) {
    case FileKind::Directory: return TextFor(kFolderKind, languageIndex);
    case FileKind::Fifo: return TextFor(kFifoKind, languageIndex);
    case FileKind::Socket: return TextFor(kSocketKind, languageIndex);
    case FileKind::Device: return TextFor(kDeviceKind, languageIndex);
    case FileKind::Regular:
    case FileKind::Missing:
    case FileKind::Other: break;
    }
    return TextFor(kOtherKind, languageIndex);
}

}  // namespace

QString FileMessage(const FileResult& result, int languageIndex)
{
    const QString shown = QDir::toNativeSeparators(result.path);
    switch (result.status) {
    case FileStatus::Ok: return QString();
    case FileStatus::NoName: return TextFor(kNoNameText, languageIndex);
    case FileStatus::NotRegular:
        return TextFor(kNotRegularText, languageIndex).arg(shown, KindText(result.kind, languageIndex));
    case FileStatus::CannotRead: return TextFor(kCannotReadText, languageIndex).arg(shown, result.reason);
    case FileStatus::CannotWrite: return TextFor(kCannotWriteText, languageIndex).arg(shown, result.reason);
    case FileStatus::FolderNotWritable:
        return TextFor(kFolderNotWritableText, languageIndex)
            .arg(shown, QDir::toNativeSeparators(result.folder), result.reason, result.fileReason);
    }
    return QString();
}

}  // namespace rp16
