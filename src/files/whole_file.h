// Whole files read and written safely; every file the program keeps for the
// user (images, settings, PDF, backups, CSV) goes through here.
//
// - Only regular files are opened. A symbolic link is followed: its target is
//   read or written and the link stays. A FIFO, socket, directory or device
//   is refused at once, before anything opens it (opening a FIFO would wait
//   forever, and replacing a device node would break the system).
// - WriteWholeFile ends with either the complete new file or the old file
//   exactly as it was: the data goes into a temporary file beside the target,
//   reaches the disk (write, fsync, close, every result checked) and only
//   then replaces the target. On a full disk the old file stays.
// - A writable file in a folder that takes no new files (so no temporary
//   file can stand beside it) is written in place, after checking that it
//   exists and is a writable regular file; should that fail half-way, the
//   old bytes are put back.
// - Failures carry the system's reason; FileMessage words them for the user,
//   naming the file and, where the folder is the cause, the folder.
#pragma once

#include <QByteArray>
#include <QString>

namespace rp16 {

enum class FileStatus {
    Ok,
    NoName,             // the file name is empty
    NotRegular,         // something other than a regular file stands there
    CannotRead,         // missing, or opening or reading failed
    CannotWrite,        // the new file could not be written whole; the old one is as it was
    FolderNotWritable,  // the folder takes no new file, and the file cannot be written in place
    TooLarge,           // longer than the reader takes (limit); nothing of it is used
};

// What stands at a path that is not a regular file.
enum class FileKind { Regular, Missing, Directory, Fifo, Socket, Device, Other };

struct FileResult {
    FileStatus status = FileStatus::Ok;
    QString path;        // as given
    FileKind kind = FileKind::Regular;  // for NotRegular
    QString folder;      // for FolderNotWritable
    QString reason;      // the system's reason (for FolderNotWritable: the folder's)
    QString fileReason;  // for FolderNotWritable: why the file itself cannot be written
    qint64 limit = 0;    // for TooLarge: the most bytes such a file may hold

    bool Ok() const { return status == FileStatus::Ok; }
};

// What stands at path, symbolic links followed; never opens it.
FileKind KindOf(const QString& path);

// Reads at most maxBytes from the start of the regular file at path.
FileResult ReadWholeFile(const QString& path, qint64 maxBytes, QByteArray& data);

// Whether WriteWholeFile could write path, without writing anything: a
// regular file (or nothing yet) in an existing folder, and a way to write it.
FileResult CheckWritable(const QString& path);

// Replaces the file at path (or creates it) with data; see above.
FileResult WriteWholeFile(const QString& path, const QByteArray& data);

// Size, modification time and identity of the file at path (links
// followed); null when there is none, so that a file changed by someone else
// can be told from one left alone.
struct FileStamp {
    qint64 size = -1;
    qint64 modifiedNs = 0;  // since the epoch
    quint64 inode = 0;      // a file put in its place is another file

    bool IsNull() const { return size < 0; }
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const QString& path);

// The user's message for a failure, in the language of the translations in
// force; empty for Ok.
QString FileMessage(const FileResult& result);

}  // namespace rp16
