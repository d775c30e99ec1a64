// Whole files on Windows: the same guarantees as on Linux, on Win32 calls
// (a complete new file or the old one as it was; only files on a disk,
// never a device or a pipe; read-only and locked files kept), names in any
// script and beyond MAX_PATH, and where the settings file lives.
#include "files/lock_file.h"
#include "files/new_file.h"
#include "files/settings_file.h"
#include "files/whole_file.h"
#include "image/image_recovery.h"
#include "program/startup_settings.h"
#include "test_language.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

using namespace rp16;

// Lets a FileKind be a column of test data, which nonFilesRefused_data() adds and QFETCH reads
// back.
Q_DECLARE_METATYPE(rp16::FileKind)

namespace {

// Repeatable test bytes. Seeds 1 and 2 differ at every position: they begin 7, 38 and 14, 45,
// always 7 apart modulo 256. A file that mixes old and new content therefore equals neither
// pattern. A shorter pattern is the beginning of a longer one with the same seed.
QByteArray Pattern(int size, int seed)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + seed * 7) & 0xFF);
    return data;
}

// Puts a file in place with plain QFile, so that the starting state does not depend on the
// functions under test. The file is closed again on return, which matters on Windows, where an
// open handle can block a later replacement.
bool WriteRaw(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// An empty result stands for an empty file and for one that cannot be opened alike; the callers
// compare it with content that is not empty.
QByteArray ReadRaw(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What else stands in the folder: a write leaves no temporary file behind.
QStringList Others(const QString& folder, const QStringList& expected)
{
    // Hidden and system entries are listed as well, since a temporary file with such an attribute
    // would otherwise go unnoticed. Folders count too.
    QStringList others = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : expected)
        others.removeAll(name);
    return others;
}

// A named pipe that exists for as long as this lives.
struct PipeServer {
    // Creates the pipe with room for one instance and never waits for a client. On failure handle
    // is INVALID_HANDLE_VALUE, which the destructor checks for.
    explicit PipeServer(const QString& path)
        : handle(CreateNamedPipeW(path.toStdWString().c_str(), PIPE_ACCESS_DUPLEX, 0, 1, 512, 512, 0, nullptr))
    {
    }
    ~PipeServer()
    {
        // Closing the server's only handle makes the pipe's name vanish, so the next data row can
        // create it anew.
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
    HANDLE handle;
};

}  // namespace

// Each test makes its own QTemporaryDir, so the tests share no files and do not depend on their
// order. Where a test changes something that outlives it, such as an environment variable, a file
// attribute or an open handle, it undoes that before the checks that follow, because a failing
// QVERIFY or QCOMPARE returns at once.
class TestWinFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<FileKind>(); }

    void writeThenRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("oldSize");  // -1: no file yet
        QTest::addColumn<int>("newSize");
        QTest::newRow("new file") << "a.rp16" << -1 << 1024;
        // The old file is far longer than the new content, so a write that did not cut the rest
        // off would show.
        QTest::newRow("longer file replaced") << "a.rp16" << 2'000'000 << 1024;
        QTest::newRow("shorter file replaced") << "a.rp16" << 100 << 1024;
        QTest::newRow("emptied on purpose") << "a.rp16" << 1024 << 0;
        QTest::newRow("Chinese name") << QStringLiteral("信道表 – Funkgerät.rp16") << 1024 << 1024;
        // The relative name alone has 40 + 90 + 90 + 60 characters, three slashes and ".rp16", 288
        // in all, which is over the 260 of MAX_PATH before the temporary folder is added. Each
        // part stays below the 255 characters a single name may have.
        QTest::newRow("beyond MAX_PATH") << QString(40, u'd') + u'/' + QString(90, u'e') + u'/' + QString(90, u'f')
                + u'/' + QString(60, u'g') + QStringLiteral(".rp16") << -1 << 1024;
    }
    void writeThenRead()
    {
        QFETCH(QString, name);
        QFETCH(int, oldSize);
        QFETCH(int, newSize);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // Needed for the long name, whose three folders do not exist yet; for the plain names the
        // folder is already there and mkpath() succeeds without doing anything.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (oldSize >= 0)
            QVERIFY(WriteRaw(path, Pattern(oldSize, 1)));
        const FileResult written = WriteWholeFile(path, Pattern(newSize, 2));
        QVERIFY2(written.Ok(), qPrintable(FileMessage(written)));
        QByteArray data;
        const FileResult read = ReadWholeFile(path, 1024, data);
        QVERIFY2(read.Ok(), qPrintable(FileMessage(read)));
        // No row writes more than 1024 bytes, so left(1024) cuts nothing here and the whole
        // content is compared. The emptied file must read back as an empty array with an Ok
        // result.
        QCOMPARE(data, Pattern(newSize, 2).left(1024));
        QCOMPARE(Others(QFileInfo(path).absolutePath(), {QFileInfo(path).fileName()}), QStringList());
        QCOMPARE(KindOf(path), FileKind::Regular);
    }

    // Names that open a device or a pipe wherever they stand are refused
    // before anything opens them, so nothing waits and nothing is sent.
    void nonFilesRefused_data()
    {
        QTest::addColumn<QString>("name");  // relative to a new folder, or absolute
        QTest::addColumn<FileKind>("kind");
        QTest::newRow("a folder") << "folder" << FileKind::Directory;
        QTest::newRow("NUL") << "NUL" << FileKind::Device;
        // Lower case keeps this row apart from the one before: nonFilesRefused() compares with
        // "NUL" exactly, so "nul" is placed inside the temporary folder and must be recognised
        // there too.
        QTest::newRow("nul in a folder") << "nul" << FileKind::Device;
        QTest::newRow("a COM port") << "COM1" << FileKind::Device;
        QTest::newRow("the console") << "CONOUT$" << FileKind::Device;
        QTest::newRow("the device namespace") << "\\\\.\\COM1" << FileKind::Device;
        QTest::newRow("a named pipe") << "\\\\.\\pipe\\rp16-test" << FileKind::Fifo;
    }
    void nonFilesRefused()
    {
        QFETCH(QString, name);
        QFETCH(FileKind, kind);
        QTemporaryDir dir;
        // The folder is given something inside, so that the check at the end can show that a
        // refused write has not removed or replaced it.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder/inside")));
        // Lives until the test returns, so the pipe row names a pipe that exists during all three
        // calls.
        const PipeServer pipe(QStringLiteral("\\\\.\\pipe\\rp16-test"));
        // Names that begin with a backslash or a capital C, and "NUL" itself, are used as they
        // stand; "folder" and "nul" are put into the temporary folder. A new row with a relative
        // name beginning with C would be taken as it stands too.
        const QString path = name.startsWith(u'\\') || name == QLatin1String("NUL") || name.startsWith(u'C')
            ? name
            : dir.filePath(name);

        // A marker rather than an empty array: a refused read must leave the caller's data alone,
        // and clearing it would show.
        QByteArray data = "untouched";
        const FileResult read = ReadWholeFile(path, 1024, data);
        const FileResult check = CheckWritable(path);
        const FileResult write = WriteWholeFile(path, Pattern(1024, 2));
        // Reading, checking and writing must agree on the status and on the kind, so that the user
        // is told the same whichever comes first.
        for (const FileResult& r : {read, check, write}) {
            QCOMPARE(r.status, FileStatus::NotRegular);
            QCOMPARE(r.kind, kind);
            for (int language = 0; language < LanguageCount(); ++language) {
                // Installed for one pass of the loop only and gone before the next language. The
                // path must appear in the message in every language, written with backslashes.
                const TestLanguage inForce(language);
                QVERIFY(FileMessage(r).contains(QDir::toNativeSeparators(path)));
            }
        }
        QCOMPARE(data, QByteArray("untouched"));
        QCOMPARE(KindOf(path), kind);
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("folder/inside"))));
        QCOMPARE(Others(dir.path(), {QStringLiteral("folder")}), QStringList());
    }

    void readOnlyFileStays()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.rp16"));
        QVERIFY(WriteRaw(path, Pattern(1024, 1)));
        // Set through Win32 on the native form of the path; the attribute has to be there before
        // both calls below.
        QVERIFY(SetFileAttributesW(QDir::toNativeSeparators(path).toStdWString().c_str(), FILE_ATTRIBUTE_READONLY));
        const FileResult check = CheckWritable(path);
        const FileResult write = WriteWholeFile(path, Pattern(1024, 2));
        // Lifted before the first check, since a failing check would leave the function with the
        // file still read-only. The two results are already taken and are not affected.
        SetFileAttributesW(QDir::toNativeSeparators(path).toStdWString().c_str(), FILE_ATTRIBUTE_NORMAL);
        QCOMPARE(check.status, FileStatus::CannotWrite);
        QCOMPARE(write.status, FileStatus::CannotWrite);
        QVERIFY(!write.reason.isEmpty());
        QCOMPARE(ReadRaw(path), Pattern(1024, 1));
        QCOMPARE(Others(dir.path(), {QStringLiteral("kept.rp16")}), QStringList());
    }

    // A spreadsheet program holds its file open and lets nobody replace it:
    // the write fails with the system's reason, and the file is as it was.
    void fileHeldByAnotherProgramStays()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("held.csv"));
        QVERIFY(WriteRaw(path, Pattern(1024, 1)));
        // FILE_SHARE_READ alone lets others open the file for reading, but not for writing,
        // deleting or renaming, for as long as the handle is open.
        const HANDLE held = CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_READ,
                                        FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        const FileResult write = WriteWholeFile(path, Pattern(1024, 2));
        // Released before the checks, so that an early return does not leave the file locked when
        // the temporary folder is removed.
        CloseHandle(held);
        QVERIFY(!write.Ok());
        QVERIFY(!write.reason.isEmpty());
        QCOMPARE(ReadRaw(path), Pattern(1024, 1));
        QCOMPARE(Others(dir.path(), {QStringLiteral("held.csv")}), QStringList());
        // Once it lets go, the write goes through.
        QVERIFY(WriteWholeFile(path, Pattern(1024, 2)).Ok());
        // The same path and content as in the refused write, so only the closed handle can have
        // made the difference.
        QCOMPARE(ReadRaw(path), Pattern(1024, 2));
    }

    void missingFolderAndEmptyName()
    {
        QTemporaryDir dir;
        // The missing folders are not created for the caller: the write reports CannotWrite with a
        // reason.
        const FileResult r = WriteWholeFile(dir.filePath(QStringLiteral("no/such/folder/x.rp16")), Pattern(8, 1));
        QCOMPARE(r.status, FileStatus::CannotWrite);
        QVERIFY(!r.reason.isEmpty());
        QByteArray data;
        // A name without a file is CannotRead, while an empty name is NoName for reading and
        // writing alike, so the user can be told which it was.
        QCOMPARE(ReadWholeFile(dir.filePath(QStringLiteral("none.rp16")), 1024, data).status, FileStatus::CannotRead);
        QCOMPARE(ReadWholeFile(QString(), 1024, data).status, FileStatus::NoName);
        QCOMPARE(WriteWholeFile(QString(), data).status, FileStatus::NoName);
    }

    // Another program's replacement is another file, even of the same size.
    void stampsTellChanges()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.rp16"));
        // A path without a file has a null stamp, as has a device below, so a null stamp never
        // stands for a file that was seen.
        QVERIFY(StampOf(path).IsNull());
        QVERIFY(WriteRaw(path, Pattern(1024, 1)));
        const FileStamp first = StampOf(path);
        QCOMPARE(first.size, qint64(1024));
        QVERIFY(StampOf(path) == first);
        QVERIFY(WriteWholeFile(path, Pattern(1024, 2)).Ok());
        // Both contents are 1024 bytes long, so the size alone could not tell them apart; the
        // stamp has to differ in something else.
        QVERIFY(!(StampOf(path) == first));
        QVERIFY(StampOf(QStringLiteral("NUL")).IsNull());
    }

    // A backup or a log takes the first free name of its series and never
    // replaces what stands there.
    void newFilesTakeTheNextFreeName()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("20250101-COM5-read.rp16"));
        QVERIFY(WriteRaw(first, Pattern(1024, 1)));
        // The first name is taken, so the number goes in before the suffix: "-read.rp16" leads to
        // "-read-2.rp16". The name really used comes back in the result's path, and callers must
        // read it there.
        const FileResult second = WriteNewFile(SeriesOf(first), Pattern(1024, 2));
        QVERIFY2(second.Ok(), qPrintable(FileMessage(second)));
        QCOMPARE(QFileInfo(second.path).fileName(), QStringLiteral("20250101-COM5-read-2.rp16"));
        QCOMPARE(ReadRaw(first), Pattern(1024, 1));
        QCOMPARE(ReadRaw(second.path), Pattern(1024, 2));

        QFile log;
        // Unlike WriteNewFile, this hands the new file back open in log, for a caller that writes
        // bit by bit. With the plain name and "-2" both taken, it gets "-3".
        const FileResult third = CreateNewFile(SeriesOf(first), log);
        QVERIFY2(third.Ok(), qPrintable(FileMessage(third)));
        QCOMPARE(QFileInfo(third.path).fileName(), QStringLiteral("20250101-COM5-read-3.rp16"));
        QVERIFY(log.write("log line\n") == 9);
        // Closing flushes QFile's buffer; without it the nine bytes might not be on the disk when
        // ReadRaw opens the file.
        log.close();
        QCOMPARE(ReadRaw(third.path), QByteArray("log line\n"));
        QCOMPARE(Others(dir.path(), {QStringLiteral("20250101-COM5-read.rp16"), QStringLiteral("20250101-COM5-read-2.rp16"),
                                     QStringLiteral("20250101-COM5-read-3.rp16")}),
                 QStringList());
        // A device's name is no file of a series.
        QFile device;
        const FileResult nul = CreateNewFile(SeriesOf(QStringLiteral("NUL")), device);
        // Either outcome is accepted: a refusal, or a file under another name. Only a success
        // under the name "NUL" itself fails.
        QVERIFY(nul.Ok() ? QFileInfo(nul.path).fileName() != QLatin1String("NUL") : true);
        // "NUL" was given without a folder, so a file made here need not lie in the temporary
        // folder and is removed by hand. It is closed first, as Windows does not delete a file
        // that QFile holds open.
        if (nul.Ok()) {
            device.close();
            QFile::remove(nul.path);
        }
    }

    // Held while a copy holds it, free once it lets go; one left behind by a
    // copy that is gone (or garbage, a few seconds old) is taken over.
    void locksHeldAndLeftBehind()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rp16.ini.lock"));
        QCOMPARE(LockStateOf(path), LockState::Missing);
        {
            // The namespace is spelled out because windows.h declares a function LockFile, which
            // would make the bare name ambiguous under using namespace rp16.
            rp16::LockFile mine(path);
            QVERIFY(mine.TryLock());
            QCOMPARE(LockStateOf(path), LockState::Held);
            rp16::LockFile other(path);
            // A second lock object in the same process is refused like another copy of the program
            // would be, and RemoveLeftLock must not take away a lock that is held.
            QVERIFY(!other.TryLock(100));
            QVERIFY(!RemoveLeftLock(path));
            QVERIFY(QFileInfo::exists(path));
        }
        // The end of the block destroyed the holder, which frees the lock and removes its file.
        QCOMPARE(LockStateOf(path), LockState::Missing);

        // Left by a process that is gone: taken over at once.
        QVERIFY(WriteRaw(path, QByteArray("999999\nrp16\n") + QSysInfo::machineHostName().toUtf8() + "\n"));
        // The file written above names a process id, a program and this machine, one to a line.
        // The host name has to be this machine's own, because a process id can only be looked up
        // on the machine it belongs to.
        QCOMPARE(LockStateOf(path), LockState::LeftBehind);
        {
            rp16::LockFile mine(path);
            // Succeeds without anyone calling RemoveLeftLock first. The end of the block removes
            // the file again, so the garbage below starts from a clean path.
            QVERIFY(mine.TryLock());
        }
        // Garbage: held while it is fresh, left behind once it is old.
        QVERIFY(WriteRaw(path, Pattern(200, 3)));
        // Unreadable content may be a lock that is just being written, so a fresh one counts as
        // held.
        QCOMPARE(LockStateOf(path), LockState::Held);
        QFile garbage(path);
        // Setting a file time needs an open file with write access. ReadWrite keeps the content,
        // where WriteOnly would empty the file and change the case under test.
        QVERIFY(garbage.open(QIODevice::ReadWrite));
        // Moves the file's age to 60 seconds instead of waiting for it to grow old.
        QVERIFY(garbage.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        garbage.close();
        QCOMPARE(LockStateOf(path), LockState::LeftBehind);
        QVERIFY(RemoveLeftLock(path));
        QCOMPARE(LockStateOf(path), LockState::Missing);
    }

    void settingsFileUpdated()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new/folder/rp16.ini"));
        // Neither the file nor its two folders exist yet, and that must not count as an error.
        QVERIFY(CheckSettingsFile(path).Ok());
        QVERIFY(UpdateSettingsFile(path, [](QSettings& s) { s.setValue(QStringLiteral("Port/Port"), QStringLiteral("COM5")); }).Ok());
        // A second, separate update: it must keep the port that the first one stored, which the
        // two values read back below show.
        QVERIFY(UpdateSettingsFile(path, [](QSettings& s) { s.setValue(QStringLiteral("Language/Language"), QStringLiteral("zh")); }).Ok());
        const QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Port/Port")).toString(), QStringLiteral("COM5"));
        QCOMPARE(settings.value(QStringLiteral("Language/Language")).toString(), QStringLiteral("zh"));
        // Neither a lock file nor a temporary file may stay beside the settings after the updates.
        QCOMPARE(Others(QFileInfo(path).absolutePath(), {QStringLiteral("rp16.ini")}), QStringList());
    }

    // %APPDATA%\rp16\rp16.ini, unless an rp16.ini stands beside the program
    // (the portable copy); copies of unsaved work in %LOCALAPPDATA%.
    void whereSettingsAndRecoveryLive()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("Program Files/rp16/"));
        const QString appData = dir.filePath(QStringLiteral("Roaming"));
        QVERIFY(QDir().mkpath(program));
        const QByteArray savedAppData = qgetenv("APPDATA");
        // Points the per-user folder into the temporary one, so the test neither depends on nor
        // touches the real settings of whoever runs it.
        qputenv("APPDATA", QDir::toNativeSeparators(appData).toUtf8());
        const QString installed = SettingsFileLocation(program);
        // The same call is made before and after this file appears. It is empty, so its mere
        // presence is what switches to the portable location.
        QVERIFY(WriteRaw(program + QStringLiteral("rp16.ini"), QByteArray()));
        const QString portable = SettingsFileLocation(program);
        // Put back before the comparisons, so that a failing one does not leave later tests with a
        // folder that is gone. cleanPath() then evens out backslashes and doubled slashes, which
        // are not the point here.
        qputenv("APPDATA", savedAppData);
        QCOMPARE(QDir::cleanPath(installed), QDir::cleanPath(appData + QStringLiteral("/rp16/rp16.ini")));
        QCOMPARE(QDir::cleanPath(portable), QDir::cleanPath(program + QStringLiteral("rp16.ini")));

        const QByteArray savedRecovery = qgetenv("RP16_RECOVERY_DIR");
        // The variable overrides the folder, so it is taken out while the default is asked for and
        // put back straight after.
        qunsetenv("RP16_RECOVERY_DIR");
        const QString recovery = RecoveryFolder();
        qputenv("RP16_RECOVERY_DIR", savedRecovery);
        QCOMPARE(recovery, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                               + QStringLiteral("/rp16/recovery"));
        // The comparison above would also hold if Qt's location were another folder; this one
        // makes sure that it is the local, not the roaming, part of the profile.
        QVERIFY2(recovery.contains(QStringLiteral("AppData/Local"), Qt::CaseInsensitive), qPrintable(recovery));
    }
};

// Runs with a QCoreApplication only: nothing here needs a window or a platform plugin.
QTEST_GUILESS_MAIN(TestWinFiles)
#include "test_win_files.moc"
