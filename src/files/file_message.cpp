/*
 * Turns the result of a file operation into translated text for the user. FileMessage picks the
 * wording by status and fills in the path with the system's own separators, plus the details that
 * status needs; KindText supplies the noun for something that is not an ordinary file. Success
 * gives an empty string.
 */
#include "files/whole_file.h"

#include <QCoreApplication>
#include <QDir>

namespace rp16 {

namespace {

QString KindText(FileKind kind)
{
    switch (kind) {
    case FileKind::Directory: return QCoreApplication::translate("files", "a folder");
    case FileKind::Fifo: return QCoreApplication::translate("files", "a named pipe (FIFO)");
    case FileKind::Socket: return QCoreApplication::translate("files", "a socket");
    case FileKind::Device: return QCoreApplication::translate("files", "a device");
    // These share the general wording below. Without a default label, a compiler can warn when a
    // new kind is not listed.
    case FileKind::Regular:
    case FileKind::Missing:
    case FileKind::Other: break;
    }
    return QCoreApplication::translate("files", "a special file");
}

}  // namespace

QString FileMessage(const FileResult& result)
{
    const QString shown = QDir::toNativeSeparators(result.path);
    switch (result.status) {
    case FileStatus::Ok: return QString();
    case FileStatus::NoName: return QCoreApplication::translate("files", "No file name was given.");
    case FileStatus::NotRegular:
        // Both texts go into one arg call, so a path that itself contains %2 is not filled in
        // again.
        return QCoreApplication::translate(
                   "files", "%1 is %2, not an ordinary file; rp16 reads and writes only ordinary files.")
            .arg(shown, KindText(result.kind));
    case FileStatus::CannotRead:
        return QCoreApplication::translate("files", "The file %1 cannot be opened: %2").arg(shown, result.reason);
    case FileStatus::CannotWrite:
        return QCoreApplication::translate("files", "The file %1 cannot be written: %2").arg(shown, result.reason);
    case FileStatus::FolderNotWritable:
        // Two attempts failed, so two reasons are given: reason belongs to the folder, fileReason
        // to the file itself.
        return QCoreApplication::translate("files",
                                           "The file %1 cannot be written: the folder %2 takes no new file (%3), "
                                           "and the file itself cannot be written in its place (%4).")
            .arg(shown, QDir::toNativeSeparators(result.folder), result.reason, result.fileReason);
    case FileStatus::TooLarge:
        // The limit is in bytes: 65536 shows as 64 KiB.
        return QCoreApplication::translate(
                   "files", "The file %1 is larger than %2 KiB, more than such a file of rp16 ever holds; "
                            "rp16 does not use it.")
            .arg(shown)
            .arg(result.limit / 1024);
    }
    return QString();
}

}  // namespace rp16
