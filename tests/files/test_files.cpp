// Whole files on disk: a write ends with the new file or the old one as it
// was (on a really full file system too), only regular files are opened,
// symbolic links are followed and kept, and a writable file in a folder
// that takes no new files is written in place.
#include "file_test_support.h"
#include "test_language.h"

#include "files/lock_file.h"
#include "files/new_file.h"
#include "files/settings_file.h"
#include "files/whole_file.h"
#include "texts/languages.h"
#include "texts/parse_texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <sys/time.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace rp16;
using namespace rp16::test;

// QTest's data tables store their cells as QVariant, so an enum used as a column type has to be
// known to the meta-type system.
Q_DECLARE_METATYPE(rp16::FileKind)
Q_DECLARE_METATYPE(rp16::LockState)

namespace {

// Test content that can be computed again for comparison: byte i is i * 7 + seed, cut to 8 bits.
// Seed 1 gives 1, 8, 15 and so on, and at i = 37 the sum 260 becomes 4. Two neighbouring seeds
// differ at every position, so old content (seed 1) left anywhere in a new file (seed 2) shows up
// in a comparison.
QByteArray Pattern(int size, int seed)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 7 + seed) & 0xFF);
    return data;
}

// Goes past the code under test and uses plain QFile, so the set-up does not depend on what is
// being tested. WriteOnly cuts an existing file to nothing first, and a link at path is followed.
bool WriteRaw(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray ReadRaw(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The system's own wording for an errno value, which is what the tests expect to find in a
// FileResult's reason.
QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Everything in a folder but the given names: left-over temporary files.
QStringList Others(const QString& folder, const QStringList& expected)
{
    // Hidden brings in names that start with a dot, and System brings in FIFOs, sockets and
    // dangling links, which entryList would otherwise leave out.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : expected)
        names.removeAll(name);
    // The file by which FillFileSystem uses up the space; it belongs to the set-up and is not a
    // left-over.
    names.removeAll(QStringLiteral(".fill"));
    return names;
}

// Makes a non-regular file of the kind at path; false where this user cannot.
bool MakeSpecial(FileKind kind, const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case FileKind::Fifo: return mkfifo(native.constData(), 0644) == 0;
    // The folder gets something inside it, so that a test can later tell the same folder from one
    // that was removed and made again.
    case FileKind::Directory: return QDir().mkpath(path + QStringLiteral("/inside"));
    case FileKind::Device:  // the numbers of /dev/null, on a node of our own
        return geteuid() == 0 && mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    // bind makes the node in the file system, and the node stays after the descriptor is closed;
    // nobody listens on it.
    case FileKind::Socket: {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The name must be shorter than sun_path: the address was zeroed above, and the byte after
        // the copied name has to remain its terminating zero.
        if (fd < 0 || native.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
        const bool ok = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return ok;
    }
    default: return false;
    }
}

// Runs call on a thread of its own; true when it came back within seconds.
// A FIFO that blocks it is opened from the other side, so the test ends.
bool ReturnsAtOnce(const std::function<void()>& call, const QString& fifo)
{
    // launch::async forces a real thread; without it the call might be put off until wait and
    // would then block the test itself.
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
        return true;
    // On Linux, opening a FIFO for reading and writing does not wait for a partner and counts as
    // both sides, so it releases a thread stuck in open whichever way that thread opened it. The
    // descriptor stays open until the thread has finished.
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
    done.wait();
    if (fd >= 0)
        ::close(fd);
    return false;
}

}  // namespace

// The slots share no fields, and each one that needs files works in a fresh temporary folder, so
// they can run alone or in any order. A slot with a partner named _data runs once for each row
// which that partner adds. Checks that need a full disk or an ordinary user run in a child process
// and come back through RP16_EXPECT_CHILD.
class TestFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<FileKind>(); }

    void writeThenRead_data()
    {
        QTest::addColumn<int>("oldSize");  // -1: no file yet
        QTest::addColumn<int>("newSize");
        QTest::newRow("new file") << -1 << 1024;
        // The old file is far longer than the new one, so a write that did not cut it would leave
        // old bytes behind the first 1024.
        QTest::newRow("longer file replaced") << 2'000'000 << 1024;
        QTest::newRow("shorter file replaced") << 100 << 1024;
        // Zero bytes are valid content, and the result must be an existing, empty file.
        QTest::newRow("emptied on purpose") << 1024 << 0;
    }
    void writeThenRead()
    {
        QFETCH(int, oldSize);
        QFETCH(int, newSize);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.rp16"));
        if (oldSize >= 0)
            QVERIFY(WriteRaw(path, Pattern(oldSize, 1)));
        // The old content has seed 1 and the new seed 2, so a write that reports success but
        // changes nothing fails the comparison below.
        const FileResult written = WriteWholeFile(path, Pattern(newSize, 2));
        QVERIFY2(written.Ok(), qPrintable(FileMessage(written)));
        QCOMPARE(ReadRaw(path), Pattern(newSize, 2));
        QByteArray data;
        QVERIFY(ReadWholeFile(path, 1024, data).Ok());
        // The read is limited to 1024 bytes. No row writes more than that, so left(1024) is the
        // whole content here.
        QCOMPARE(data, Pattern(newSize, 2).left(1024));
        QCOMPARE(Others(dir.path(), {QStringLiteral("a.rp16")}), QStringList());
    }

    void permissionsStay()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.rp16"));
        QVERIFY(WriteRaw(path, Pattern(1024, 1)));
        // 0640 differs from the 0644 that a new file gets under the common umask 022, so a
        // replacement file that did not take over the old mode would be noticed.
        QVERIFY(chmod(QFile::encodeName(path).constData(), 0640) == 0);
        QVERIFY(WriteWholeFile(path, Pattern(1024, 2)).Ok());
        struct stat st{};
        QVERIFY(stat(QFile::encodeName(path).constData(), &st) == 0);
        // st_mode also holds the file type; the mask leaves the permission bits together with
        // set-uid, set-gid and sticky.
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
    }

    // A full file system: the write fails with the system's reason and the
    // old file, byte for byte, is still there, with nothing left beside it.
    void fullFileSystemKeepsTheOldFile()
    {
        // The lambda runs in the forked child, where a QVERIFY would record its failure in the
        // child's copy of the test state and be lost. It therefore returns a text, and the macro
        // turns that into the verdict in the parent.
        RP16_EXPECT_CHILD(InSmallFileSystem([](const QString& folder) -> QString {
            const QString path = folder + QStringLiteral("/a.rp16");
            // The old file must be written before the space is used up; the other way round there
            // would be no room for its 1024 bytes.
            if (!WriteRaw(path, Pattern(1024, 1)) || !FillFileSystem(folder))
                return QStringLiteral("could not set up the full file system");
            const FileResult r = WriteWholeFile(path, Pattern(1024, 2));
            if (r.status != FileStatus::CannotWrite)
                return QStringLiteral("status %1, not CannotWrite").arg(int(r.status));
            if (r.reason != SystemText(ENOSPC))
                return QStringLiteral("reason \"%1\"").arg(r.reason);
            // The message shown to the user has to carry both the file's name and the system's
            // reason; if one is absent, the message itself becomes the failure text.
            if (!FileMessage(r).contains(path) || !FileMessage(r).contains(r.reason))
                return FileMessage(r);
            if (ReadRaw(path) != Pattern(1024, 1))
                return QStringLiteral("the old file changed: %1 bytes").arg(ReadRaw(path).size());
            const QStringList others = Others(folder, {QStringLiteral("a.rp16")});
            if (!others.isEmpty())
                return QStringLiteral("left beside it: ") + others.join(u' ');
            return {};
        }));
    }

    // Refused at once, before anything opens it, and left as it was.
    void nonRegularFilesRefused_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<bool>("throughLink");
        // Four kinds, each directly and through a link, give eight rows, for example "FIFO" and
        // "FIFO, through a link".
        for (bool link : {false, true}) {
            const char* how = link ? ", through a link" : "";
            QTest::addRow("FIFO%s", how) << FileKind::Fifo << link;
            QTest::addRow("directory%s", how) << FileKind::Directory << link;
            QTest::addRow("socket%s", how) << FileKind::Socket << link;
            QTest::addRow("device%s", how) << FileKind::Device << link;
        }
    }
    void nonRegularFilesRefused()
    {
        QFETCH(FileKind, kind);
        QFETCH(bool, throughLink);
        QTemporaryDir dir;
        const QString special = dir.filePath(QStringLiteral("special"));
        if (!MakeSpecial(kind, special))
            QSKIP("this user cannot make such a file here");
        const QString path = throughLink ? dir.filePath(QStringLiteral("link.rp16")) : special;
        if (throughLink)
            QVERIFY(QFile::link(special, path));

        FileResult read, check, write;
        // A refused read must leave the caller's buffer alone, so it starts with a content that is
        // compared again at the end.
        QByteArray data = "untouched";
        // Each call gets a thread of its own, because opening a FIFO without a partner would hang
        // the test. The helper is given special rather than path, as that is the FIFO a stuck call
        // would wait on.
        QVERIFY2(ReturnsAtOnce([&] { read = ReadWholeFile(path, 1024, data); }, special), "reading blocked");
        QVERIFY2(ReturnsAtOnce([&] { check = CheckWritable(path); }, special), "checking blocked");
        QVERIFY2(ReturnsAtOnce([&] { write = WriteWholeFile(path, Pattern(1024, 2)); }, special), "writing blocked");
        for (const FileResult& r : {read, check, write}) {
            QCOMPARE(r.status, FileStatus::NotRegular);
            // With a link in between, the kind reported is that of the file it leads to, not of
            // the link.
            QCOMPARE(r.kind, kind);
            for (int language = 0; language < LanguageCount(); ++language) {
                const TestLanguage inLanguage(language);
                QVERIFY(FileMessage(r).contains(path));
            }
        }
        QCOMPARE(data, QByteArray("untouched"));
        // Looked at again after the write attempt: a write that renamed a new file into place
        // would have left a regular file here.
        QCOMPARE(KindOf(special), kind);
        // In rows without a link the second name is simply absent, which Others does not mind.
        QCOMPARE(Others(dir.path(), {QStringLiteral("special"), QStringLiteral("link.rp16")}), QStringList());
        if (throughLink)
            QVERIFY(QFileInfo(path).isSymLink());
        if (kind == FileKind::Directory)
            QVERIFY(QFileInfo::exists(special + QStringLiteral("/inside")));
    }

    void linksAreFollowedAndKept_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("link to a file") << true;
        QTest::newRow("link to a file yet to be made") << false;
    }
    void linksAreFollowedAndKept()
    {
        QFETCH(bool, targetExists);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("images")));
        const QString target = dir.filePath(QStringLiteral("images/radio.rp16"));
        const QString link = dir.filePath(QStringLiteral("radio.rp16"));
        if (targetExists)
            QVERIFY(WriteRaw(target, Pattern(1024, 1)));
        // The link's text is relative and counts from the folder the link lies in, not from the
        // current folder of the process. Code that opened the text as it stands would miss the
        // target.
        QVERIFY(::symlink("images/radio.rp16", QFile::encodeName(link).constData()) == 0);
        // Asked before any write, so in the second row the link still dangles; it counts as
        // writable because its target could be made.
        QVERIFY(CheckWritable(link).Ok());
        QVERIFY(WriteWholeFile(link, Pattern(1024, 2)).Ok());
        // Together these two checks show that the data went to the target. A rename onto the
        // link's own name would have put a regular file in its place and left images/radio.rp16
        // old or absent.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(ReadRaw(target), Pattern(1024, 2));
        QByteArray data;
        QVERIFY(ReadWholeFile(link, 1024, data).Ok());
        QCOMPARE(data, Pattern(1024, 2));
    }

    void linkLoopIsRefused()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.rp16"));
        const QString b = dir.filePath(QStringLiteral("b.rp16"));
        // The first argument of QFile::link is what the link points to, so a leads to b and b back
        // to a; neither ever reaches a file.
        QVERIFY(QFile::link(b, a) && QFile::link(a, b));
        const FileResult r = WriteWholeFile(a, Pattern(1024, 2));
        QCOMPARE(r.status, FileStatus::CannotWrite);
        // ELOOP is the system's own error for too many links in a row; the test wants that reason
        // passed on, and both links left standing.
        QCOMPARE(r.reason, SystemText(ELOOP));
        QVERIFY(QFileInfo(a).isSymLink() && QFileInfo(b).isSymLink());
    }

    void emptyNameRefused()
    {
        QByteArray data = "untouched";
        const FileResult read = ReadWholeFile(QString(), 1024, data);
        const FileResult check = CheckWritable(QString());
        const FileResult write = WriteWholeFile(QString(), data);
        for (const FileResult& r : {read, check, write}) {
            QCOMPARE(r.status, FileStatus::NoName);
            QStringList texts;
            for (int language = 0; language < LanguageCount(); ++language) {
                const TestLanguage inLanguage(language);
                texts.append(FileMessage(r));
            }
            texts.removeDuplicates();
            // The count after removing duplicates equals LanguageCount only if no two languages
            // share a text, so a message left untranslated in one of them fails here.
            QCOMPARE(texts.size(), LanguageCount());
            QVERIFY(!texts.contains(QString()));
        }
        QCOMPARE(data, QByteArray("untouched"));
        QCOMPARE(KindOf(QString()), FileKind::Missing);
    }

    // A folder that takes no new files: a writable file in it is written in
    // place; otherwise the message names the folder and the file.
    void folderThatTakesNoNewFiles()
    {
        RP16_EXPECT_CHILD(AsOrdinaryUser([](const QString& home) -> QString {
            const QString folder = home + QStringLiteral("/locked");
            const QString writable = folder + QStringLiteral("/mine.rp16");
            const QString readOnly = folder + QStringLiteral("/theirs.rp16");
            const QString absent = folder + QStringLiteral("/new.rp16");
            // The order is needed: both files are written while the folder still takes them, and
            // the folder is closed last. Its 0555 allows listing and entering but no new names,
            // and 0444 leaves the second file readable only.
            if (!QDir().mkpath(folder) || !WriteRaw(writable, Pattern(2000, 1)) || !WriteRaw(readOnly, Pattern(1024, 1))
                || chmod(QFile::encodeName(readOnly).constData(), 0444) != 0
                || chmod(QFile::encodeName(folder).constData(), 0555) != 0)
                return QStringLiteral("set-up failed");
            // Guards the premise of the test: a user whom the mode bits do not bind would make the
            // checks below say nothing about a locked folder.
            if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
                return QStringLiteral("the folder is writable after all");

            if (!CheckWritable(writable).Ok())
                return QStringLiteral("check: ") + FileMessage(CheckWritable(writable));
            // The file shrinks from 2000 to 1024 bytes, so writing in place must also cut off the
            // old end; the comparison below would see the 976 bytes left over.
            const FileResult inPlace = WriteWholeFile(writable, Pattern(1024, 2));
            if (!inPlace.Ok())
                return QStringLiteral("in place: ") + FileMessage(inPlace);
            if (ReadRaw(writable) != Pattern(1024, 2))
                return QStringLiteral("written in place: %1 bytes, not the new ones").arg(ReadRaw(writable).size());

            const FileResult refused = WriteWholeFile(readOnly, Pattern(1024, 2));
            const QString message = FileMessage(refused);
            // The content is compared before the status is looked at, so a changed file is
            // reported as such even when the call claimed to have refused.
            if (ReadRaw(readOnly) != Pattern(1024, 1))
                return QStringLiteral("the read-only file changed");
            if (refused.Ok() || !message.contains(readOnly) || !message.contains(SystemText(EACCES)))
                return QStringLiteral("read-only file: ") + message;
            const FileResult checkRefused = CheckWritable(readOnly);
            // The check names the folder as the obstacle here, while readOnlyFileStaysForEveryUser
            // expects CannotWrite for the same file mode in a folder that does take new files.
            if (checkRefused.status != FileStatus::FolderNotWritable)
                return QStringLiteral("check of the read-only file: ") + FileMessage(checkRefused);
            for (int language = 0; language < LanguageCount(); ++language) {
                const TestLanguage inLanguage(language);
                const QString text = FileMessage(checkRefused);
                if (!text.contains(readOnly) || !text.contains(folder))
                    return QStringLiteral("names neither folder nor file: ") + text;
            }

            // Nothing stands at this name, so writing in place is no way out: the call must fail
            // with the system's EACCES and must not leave a file behind.
            const FileResult created = WriteWholeFile(absent, Pattern(1024, 2));
            if (created.status != FileStatus::CannotWrite || created.reason != SystemText(EACCES)
                || QFileInfo::exists(absent))
                return QStringLiteral("new file: ") + FileMessage(created);
            if (CheckWritable(absent).Ok())
                return QStringLiteral("a new file in the locked folder checks as writable");
            // Removing a file needs write permission on its folder, and AsOrdinaryUser clears the
            // whole tree away after the child has ended.
            chmod(QFile::encodeName(folder).constData(), 0755);
            return {};
        }));
    }

    // A file nobody may write (0444) stays as it is for whoever runs the
    // program, root included, whom the system itself would let write it.
    void readOnlyFileStaysForEveryUser()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.rp16"));
        QVERIFY(WriteRaw(path, Pattern(1024, 1)));
        QCOMPARE(chmod(QFile::encodeName(path).constData(), 0444), 0);
        // Runs in the test process itself, with whatever rights it has. For root the system would
        // not refuse the write, so the refusal and its EACCES have to come from looking at the
        // file's mode.
        const FileResult check = CheckWritable(path);
        const FileResult write = WriteWholeFile(path, Pattern(1024, 2));
        QCOMPARE(check.status, FileStatus::CannotWrite);
        QCOMPARE(write.status, FileStatus::CannotWrite);
        QCOMPARE(write.reason, SystemText(EACCES));
        QCOMPARE(ReadRaw(path), Pattern(1024, 1));
        // The folder is writable, so a temporary file could have been made before the refusal;
        // none may remain.
        QCOMPARE(Others(dir.path(), {QStringLiteral("kept.rp16")}), QStringList());
    }

    // Names so long that ".name.xxxx.tmp" beside them would pass the file
    // system's limit of 255 bytes can be written, new and over an old file.
    void longFileNames_data()
    {
        QTest::addColumn<QString>("name");
        // The character takes three bytes in UTF-8, so the name has 80 * 3 + 5 = 245 bytes. The
        // limit counts bytes, not characters, and a name of only 85 characters comes close to it.
        QTest::newRow("80 Chinese characters, 245 bytes")
            << QString(80, QChar(0x9891)) + QStringLiteral(".rp16");
        QTest::newRow("244 bytes") << QString(239, u'a') + QStringLiteral(".rp16");
        // 250 letters and the five bytes of ".rp16" make exactly 255, which leaves no room for
        // even one more byte in a name derived from it.
        QTest::newRow("255 bytes, the longest") << QString(250, u'b') + QStringLiteral(".rp16");
    }
    void longFileNames()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        FileResult r = WriteWholeFile(path, Pattern(1024, 1));
        QVERIFY2(r.Ok(), qPrintable(FileMessage(r)));
        // The first write made the file and this one replaces it, so both ways through
        // WriteWholeFile meet the long name.
        r = WriteWholeFile(path, Pattern(1024, 2));
        QVERIFY2(r.Ok(), qPrintable(FileMessage(r)));
        QCOMPARE(ReadRaw(path), Pattern(1024, 2));
        QCOMPARE(Others(dir.path(), {name}), QStringList());
    }

    void numberedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("numbered");
        // Number 1 stands for the plain name; the numbering becomes visible from 2 on.
        QTest::newRow("first") << "trace.log" << 1 << "trace.log";
        QTest::newRow("before the extension") << "trace.log" << 2 << "trace-2.log";
        // The number goes before the last dot only, so "a.tar.gz" with 12 becomes "a.tar-12.gz"
        // and the file keeps the ending that tells its type.
        QTest::newRow("the last extension") << "a.tar.gz" << 12 << "a.tar-12.gz";
        QTest::newRow("no extension") << "trace" << 3 << "trace-3";
        // A dot at the very start opens a hidden name and no extension; otherwise the result would
        // be "-2.trace".
        QTest::newRow("a name that starts with a dot") << ".trace" << 2 << ".trace-2";
    }
    void numberedNames()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QFETCH(QString, numbered);
        QCOMPARE(NumberedName(name, number), numbered);
        // SeriesOf returns a function from number to path. Only the last part of the path takes
        // the number, and the folder before it is left alone; the next line asks the same for a
        // name without a folder.
        QCOMPARE(SeriesOf(QStringLiteral("/logs/") + name)(number), QStringLiteral("/logs/") + numbered);
        QCOMPARE(SeriesOf(name)(number), numbered);
    }

    // A new file never takes the place of whatever stands at its name, and
    // never follows a link there (a dangling one would lead it out of its
    // folder): it takes the next free name.
    void newFilesTakeTheNextFreeName_data()
    {
        QTest::addColumn<QString>("standing");  // what stands at the first name
        QTest::addColumn<bool>("whole");        // WriteNewFile, else CreateNewFile
        // Six things that may stand at the name, each met by both ways of making a file, give
        // twelve rows.
        for (bool whole : {true, false}) {
            const char* how = whole ? "written whole" : "created for a log";
            QTest::addRow("nothing, %s", how) << "nothing" << whole;
            QTest::addRow("a file, %s", how) << "file" << whole;
            QTest::addRow("a dangling link, %s", how) << "dangling link" << whole;
            QTest::addRow("a link to a file, %s", how) << "link" << whole;
            QTest::addRow("a FIFO, %s", how) << "fifo" << whole;
            QTest::addRow("a folder, %s", how) << "folder" << whole;
        }
    }
    void newFilesTakeTheNextFreeName()
    {
        QFETCH(QString, standing);
        QFETCH(bool, whole);
        QTemporaryDir dir;
        // A second folder as the target of the links: a file made by following one would appear
        // there, where a look at dir alone would miss it.
        QTemporaryDir elsewhere;
        const QString first = dir.filePath(QStringLiteral("b.rp16"));
        const QString outside = elsewhere.filePath(QStringLiteral("outside.rp16"));
        const QByteArray native = QFile::encodeName(first);
        if (standing == QLatin1String("file"))
            QVERIFY(WriteRaw(first, "keep"));
        else if (standing == QLatin1String("dangling link"))
            QVERIFY(QFile::link(outside, first));
        else if (standing == QLatin1String("link")) {
            QVERIFY(WriteRaw(outside, "keep"));
            QVERIFY(QFile::link(outside, first));
        } else if (standing == QLatin1String("fifo"))
            QVERIFY(MakeSpecial(FileKind::Fifo, first));
        else if (standing == QLatin1String("folder"))
            QVERIFY(MakeSpecial(FileKind::Directory, first));

        FileResult r;
        QFile log;
        QVERIFY2(ReturnsAtOnce([&] {
                     // Both calls get the same series, in which number 1 is b.rp16 and number 2 is
                     // b-2.rp16. They run under ReturnsAtOnce because opening the FIFO in one of
                     // the rows could wait for ever.
                     r = whole ? WriteNewFile(SeriesOf(first), Pattern(1024, 3)) : CreateNewFile(SeriesOf(first), log);
                 }, first),
                 "blocked");
        QVERIFY2(r.Ok(), qPrintable(FileMessage(r)));
        // If the first name is free it is taken; in the other five cases the series moves on by
        // one, and the result has to name the file that was really made.
        const QString expected = standing == QLatin1String("nothing") ? first : dir.filePath(QStringLiteral("b-2.rp16"));
        QCOMPARE(r.path, expected);
        if (!whole) {
            QVERIFY(log.isOpen());
            // CreateNewFile hands back the file open for writing, and the nine bytes prove it;
            // closing it brings buffered bytes to the disk before ReadRaw looks.
            QCOMPARE(log.write("log line\n"), qint64(9));
            log.close();
        }
        QCOMPARE(ReadRaw(expected), whole ? Pattern(1024, 3) : QByteArray("log line\n"));

        // What stood there stands as it stood.
        struct stat st{};
        // lstat looks at the entry itself. stat would follow a link, and would fail for the
        // dangling one. In the row "nothing" the entry is the new file.
        QCOMPARE(lstat(native.constData(), &st), 0);
        if (standing == QLatin1String("file"))
            QCOMPARE(ReadRaw(first), QByteArray("keep"));
        // contains matches both "link" and "dangling link".
        if (standing.contains(QLatin1String("link")))
            QVERIFY(S_ISLNK(st.st_mode));
        // exists is true only in the row where the target was written beforehand; in the dangling
        // case a file here would mean that the link was followed.
        QCOMPARE(QFileInfo::exists(outside), standing == QLatin1String("link"));
        if (standing == QLatin1String("link"))
            QCOMPARE(ReadRaw(outside), QByteArray("keep"));
        QCOMPARE(Others(dir.path(), {QStringLiteral("b.rp16"), QStringLiteral("b-2.rp16")}), QStringList());
    }

    // Locks: one a running copy holds, one its copy left behind, one that is
    // not ours at all; none is opened in a way that could wait.
    void lockStates_data()
    {
        QTest::addColumn<QString>("standing");
        QTest::addColumn<bool>("old");  // older than a few seconds
        QTest::addColumn<LockState>("state");
        QTest::newRow("nothing") << "nothing" << false << LockState::Missing;
        // The file is made a minute old and still counts as held: its owner is alive, and age does
        // not matter then.
        QTest::newRow("held by this copy") << "held" << true << LockState::Held;
        // The opposite case: the file is fresh, but the process that made it has ended, so it is
        // left behind without any waiting period.
        QTest::newRow("of a copy that is gone") << "gone" << false << LockState::LeftBehind;
        // A file that names no owner is judged by age alone: young it counts as held, old as left
        // behind. The same goes for the empty file and the FIFO in the rows below.
        QTest::newRow("garbage, just made") << "garbage" << false << LockState::Held;
        QTest::newRow("garbage, old") << "garbage" << true << LockState::LeftBehind;
        QTest::newRow("empty, old") << "empty" << true << LockState::LeftBehind;
        QTest::newRow("a FIFO, just made") << "fifo" << false << LockState::Held;
        QTest::newRow("a FIFO, old") << "fifo" << true << LockState::LeftBehind;
    }
    void lockStates()
    {
        QFETCH(QString, standing);
        QFETCH(bool, old);
        QFETCH(LockState, state);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.lock"));
        LockFile held(path);
        if (standing == QLatin1String("held")) {
            QVERIFY(held.TryLock());
        } else if (standing == QLatin1String("gone")) {
            const pid_t child = fork();
            if (child == 0) {
                LockFile mine(path);
                mine.TryLock();
                _exit(0);  // no unlock: a copy that was killed
            }
            int status = 0;
            // Until the child is reaped its process id still exists, and the lock's owner could
            // pass for a running one; waiting here makes it truly gone.
            QCOMPARE(waitpid(child, &status, 0), child);
        } else if (standing == QLatin1String("garbage")) {
            // 300 bytes of pattern are no lock content that could name an owner.
            QVERIFY(WriteRaw(path, Pattern(300, 9)));
        } else if (standing == QLatin1String("empty")) {
            QVERIFY(WriteRaw(path, QByteArray()));
        } else if (standing == QLatin1String("fifo")) {
            QVERIFY(MakeSpecial(FileKind::Fifo, path));
        }
        if (old && standing != QLatin1String("nothing")) {
            // Access and modification time both go back 60 seconds. lutimes sets them on the entry
            // by name without opening it, so it works on the FIFO as well.
            const struct timeval times[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
            QCOMPARE(lutimes(QFile::encodeName(path).constData(), times), 0);
        }
        LockState seen = LockState::Missing;
        QVERIFY2(ReturnsAtOnce([&] { seen = LockStateOf(path); }, path), "looking blocked");
        QCOMPARE(seen, state);

        // A second copy takes it only when it is not held, without waiting
        // on anything, and then holds it itself.
        LockFile second(path);
        bool taken = false;
        QVERIFY2(ReturnsAtOnce([&] { taken = second.TryLock(0); }, path), "locking blocked");
        // Missing and left-behind locks can be taken, a held one cannot. In the row "held" the
        // owner is another LockFile in this same process, and that must be refused too.
        QCOMPARE(taken, state != LockState::Held);
        if (taken) {
            QCOMPARE(LockStateOf(path), LockState::Held);
            second.Unlock();
            // Unlock removes the lock file, also where it had taken the place of garbage or a
            // FIFO.
            QCOMPARE(LockStateOf(path), LockState::Missing);
        }
    }

    // A writable folder does not make a read-only file writable.
    void readOnlyFileStays()
    {
        // Replacing a file by rename needs rights on the folder only, so here the system would let
        // an ordinary user swap out the 0444 file; the refusal has to come from WriteWholeFile.
        RP16_EXPECT_CHILD(AsOrdinaryUser([](const QString& home) -> QString {
            const QString path = home + QStringLiteral("/kept.rp16");
            if (!WriteRaw(path, Pattern(1024, 1)) || chmod(QFile::encodeName(path).constData(), 0444) != 0)
                return QStringLiteral("set-up failed");
            const FileResult r = WriteWholeFile(path, Pattern(1024, 2));
            if (r.status != FileStatus::CannotWrite || ReadRaw(path) != Pattern(1024, 1))
                return QStringLiteral("read-only file: ") + FileMessage(r);
            return {};
        }));
    }

    void stampsTellChanges()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.rp16"));
        // A file that does not exist has the null stamp, so its later appearance is a change like
        // any other.
        QVERIFY(StampOf(path).IsNull());
        QVERIFY(WriteRaw(path, Pattern(1024, 1)));
        const FileStamp first = StampOf(path);
        QCOMPARE(first.size, qint64(1024));
        QVERIFY(StampOf(path) == first);
        // The new size, 1000 instead of 1024, makes the stamps differ even if both writes fall
        // within one tick of the file system's clock.
        QVERIFY(WriteRaw(path, Pattern(1000, 1)));
        QVERIFY(!(StampOf(path) == first));
    }

    void settingsFileUpdated()
    {
        QTemporaryDir dir;
        // Neither of the two folders exists yet: the check must accept that, and the first update
        // has to make them.
        const QString path = dir.filePath(QStringLiteral("new/folder/rp16.ini"));
        QVERIFY(CheckSettingsFile(path).Ok());
        QVERIFY(UpdateSettingsFile(path, [](QSettings& s) { s.setValue(QStringLiteral("Port/Port"), QStringLiteral("/dev/ttyUSB0")); }).Ok());
        // The second update sets another key; the first one's value must come through, so an
        // update has to start from what the file already holds.
        QVERIFY(UpdateSettingsFile(path, [](QSettings& s) { s.setValue(QStringLiteral("Language/Language"), QStringLiteral("de")); }).Ok());
        const QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Port/Port")).toString(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(settings.value(QStringLiteral("Language/Language")).toString(), QStringLiteral("de"));
        // Any lock or temporary file made beside the settings must be gone once the updates have
        // returned.
        QCOMPARE(Others(QFileInfo(path).absolutePath(), {QStringLiteral("rp16.ini")}), QStringList());
    }

    // Two copies of the program storing their values at the same time (both
    // windows closed at once, say): each update starts from the other's
    // result, so no value is lost.
    void settingsUpdatedByTwoCopiesAtOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rp16.ini"));
        constexpr int kUpdates = 30;
        // Threads play the two copies. The captures are by value, so each thread has its own path
        // and section, and the sections keep the keys apart: First/Key0 to First/Key29 and the
        // same under Second.
        auto copy = [&](const QString& section) {
            return std::async(std::launch::async, [=] {
                for (int i = 0; i < kUpdates; ++i) {
                    const FileResult r = UpdateSettingsFile(path, [&](QSettings& s) {
                        s.setValue(QStringLiteral("%1/Key%2").arg(section).arg(i), i);
                    });
                    if (!r.Ok())
                        return false;
                }
                return true;
            });
        };
        // Both are started before either result is fetched; calling get in between would run them
        // one after the other and test nothing.
        auto first = copy(QStringLiteral("First"));
        auto second = copy(QStringLiteral("Second"));
        QVERIFY(first.get());
        QVERIFY(second.get());
        QStringList keys;
        QVERIFY(ReadSettingsFile(path, [&](const QSettings& s) { keys = s.allKeys(); }).Ok());
        // 2 * 30 = 60 keys. An update that started from a stale copy of the file would have
        // dropped a key of the other thread and lowered the count.
        QCOMPARE(keys.size(), 2 * kUpdates);
        QCOMPARE(Others(dir.path(), {QStringLiteral("rp16.ini")}), QStringList());
    }

    // An unchanged value leaves the file alone, byte for byte and in time.
    void unchangedSettingsAreNotWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rp16.ini"));
        // QSettings drops comment lines when it writes an INI file, so the note on top would
        // vanish in a rewrite even though the value is the same.
        const QByteArray text = "; my own notes\n[Port]\nPort=/dev/ttyUSB0\n";
        QVERIFY(WriteRaw(path, text));
        // A day back, so that any write, even one with identical bytes, would show in the
        // modification time.
        const QDateTime old = QDateTime::currentDateTime().addDays(-1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(old, QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(UpdateSettingsFile(path, [](QSettings& s) { s.setValue(QStringLiteral("Port/Port"), QStringLiteral("/dev/ttyUSB0")); }).Ok());
        QCOMPARE(ReadRaw(path), text);
        QCOMPARE(QFileInfo(path).lastModified(), old);
    }

    // Lines that QSettings cannot read (it says FormatError) stop no update:
    // every value it did read is kept and the new one is stored.
    void settingsFileWithLinesQSettingsCannotRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[Language]\nLanguage=de\n[Port]\nPort=COM1\n");
        // "my note" is neither a section nor a key with a value. It stands between two good
        // sections, so the test also covers values that follow the bad line.
        QTest::newRow("line without =") << QByteArray("[Language]\nLanguage=de\nmy note\n[Port]\nPort=COM1\n");
    }
    void settingsFileWithLinesQSettingsCannotRead()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rp16.ini"));
        QVERIFY(WriteRaw(path, text));
        const FileResult r = UpdateSettingsFile(path, [](QSettings& s) {
            s.setValue(QStringLiteral("Port/Port"), QStringLiteral("/dev/ttyACM0"));
        });
        QVERIFY2(r.Ok(), qPrintable(FileMessage(r)));
        QString port, language;
        QVERIFY(ReadSettingsFile(path, [&](const QSettings& s) {
                    port = s.value(QStringLiteral("Port/Port")).toString();
                    language = s.value(QStringLiteral("Language/Language")).toString();
                }).Ok());
        // Port was COM1 in the file and must be the new value; the language was not touched by the
        // update and has to come through from before the line in question.
        QCOMPARE(port, QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(language, QStringLiteral("de"));
    }

    void settingsFileOnAFullDisk()
    {
        RP16_EXPECT_CHILD(InSmallFileSystem([](const QString& folder) -> QString {
            const QString path = folder + QStringLiteral("/rp16.ini");
            const QByteArray text = "[Language]\nLanguage=de\n[Port]\nPort=/dev/ttyUSB0\n";
            // FillFileSystem comes second for the same reason as in fullFileSystemKeepsTheOldFile:
            // the settings need room first.
            if (!WriteRaw(path, text) || !FillFileSystem(folder))
                return QStringLiteral("could not set up the full file system");
            const FileResult r = UpdateSettingsFile(path, [](QSettings& s) {
                s.setValue(QStringLiteral("Port/Port"), QStringLiteral("/dev/ttyACM0"));
            });
            // The reason must be the full disk itself; a failure for some other cause, such as the
            // lock, does not count as passing.
            if (r.Ok() || r.reason != SystemText(ENOSPC))
                return QStringLiteral("not refused for the full disk: ") + FileMessage(r);
            if (ReadRaw(path) != text)
                return QStringLiteral("the settings file changed: ") + QString::fromUtf8(ReadRaw(path));
            return {};
        }));
    }

    // A settings file far larger than ours is not read in part, and never
    // replaced by a shortened copy: what lies beyond the cut would be lost.
    void settingsFileTooLargeToBeOurs()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rp16.ini"));
        QByteArray text;
        // Each line has 25 characters of text, one to five digits and a line end, together
        // 1,228,890 bytes, which is above the 1,048,576 checked below. The real settings follow
        // after that, so reading only the first megabyte would miss them.
        for (int i = 0; i < 40000; ++i)
            text += "; a note of my own, line " + QByteArray::number(i) + "\n";
        text += "[Language]\nLanguage=de\n[Port]\nPort=/dev/ttyUSB1\n";
        QVERIFY(text.size() > (1 << 20));
        QVERIFY(WriteRaw(path, text));

        const FileResult check = CheckSettingsFile(path);
        QCOMPARE(check.status, FileStatus::TooLarge);
        // The callback must not run at all: a caller shown part of the settings could take the
        // absent values for unset ones.
        bool read = false;
        QCOMPARE(ReadSettingsFile(path, [&](const QSettings&) { read = true; }).status, FileStatus::TooLarge);
        QVERIFY(!read);
        const FileResult update = UpdateSettingsFile(path, [](QSettings& s) {
            s.setValue(QStringLiteral("Link/Backup"), QStringLiteral("1"));
        });
        QCOMPARE(update.status, FileStatus::TooLarge);
        // The comparison covers the whole file, including the sections at its very end.
        QCOMPARE(ReadRaw(path), text);
        for (int language = 0; language < LanguageCount(); ++language) {
            const TestLanguage inLanguage(language);
            QVERIFY(FileMessage(check).contains(path));
        }
    }

    // A lock beside the settings file that is not ours: a FIFO must not
    // hang the update, garbage left there must not hold every update up.
    void settingsLockThatIsNotOurs_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::newRow("FIFO") << FileKind::Fifo;
        QTest::newRow("garbage") << FileKind::Regular;
    }
    void settingsLockThatIsNotOurs()
    {
        QFETCH(FileKind, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rp16.ini"));
        const QString lock = path + QStringLiteral(".lock");
        // Either way something stands at the lock's name that holds no owner; the 64 bytes are
        // plain pattern.
        QVERIFY(kind == FileKind::Fifo ? MakeSpecial(kind, lock) : WriteRaw(lock, Pattern(64, 5)));
        // Older than a few seconds, though not as old as a lock QLockFile gives up on.
        const struct timeval times[2] = {{time(nullptr) - 10, 0}, {time(nullptr) - 10, 0}};
        QCOMPARE(lutimes(QFile::encodeName(lock).constData(), times), 0);
        FileResult r;
        // Here the lock is the FIFO a stuck call would wait on, so its path goes to ReturnsAtOnce
        // and not that of the settings.
        QVERIFY2(ReturnsAtOnce([&] {
                     r = UpdateSettingsFile(path, [](QSettings& s) { s.setValue(QStringLiteral("Port/Port"), QStringLiteral("x")); });
                 }, lock),
                 "the update blocked");
        QVERIFY2(r.Ok(), qPrintable(FileMessage(r)));
        // Taken over as left behind, and gone with the update.
        QCOMPARE(LockStateOf(lock), LockState::Missing);
    }

    void settingsFileThatIsNoFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rp16.ini"));
        // The settings file itself is the FIFO this time, unlike in settingsLockThatIsNotOurs, and
        // there is nothing to take over: both calls have to refuse it.
        QVERIFY(MakeSpecial(FileKind::Fifo, path));
        FileResult check, update;
        QVERIFY(ReturnsAtOnce([&] { check = CheckSettingsFile(path); }, path));
        QVERIFY(ReturnsAtOnce([&] {
            update = UpdateSettingsFile(path, [](QSettings& s) { s.setValue(QStringLiteral("Port/Port"), QStringLiteral("x")); });
        }, path));
        QCOMPARE(check.status, FileStatus::NotRegular);
        QCOMPARE(update.status, FileStatus::NotRegular);
        // The update was refused before it put a regular file in the FIFO's place.
        QCOMPARE(KindOf(path), FileKind::Fifo);
    }

    void messagesInEveryLanguage()
    {
        // Filled in by hand, because FileMessage works from the result alone and the path need not
        // exist.
        FileResult r;
        r.status = FileStatus::CannotWrite;
        r.path = QStringLiteral("/x/a.rp16");
        r.reason = SystemText(ENOSPC);
        QStringList texts;
        for (int language = 0; language < LanguageCount(); ++language) {
            const TestLanguage inLanguage(language);
            const QString text = FileMessage(r);
            QVERIFY(text.contains(r.path));
            QVERIFY(text.contains(r.reason));
            texts.append(text);
        }
        texts.removeDuplicates();
        // As in emptyNameRefused, equal counts mean that each language has a wording of its own
        // around the same path and reason.
        QCOMPARE(texts.size(), LanguageCount());
    }
};

// A main with a QCoreApplication only, so the tests need no display. The moc file has to be
// included below because the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestFiles)
#include "test_files.moc"
