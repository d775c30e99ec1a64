// The memory image's defaults and the rules for opening and saving image files.
#include "test_language.h"

#include "image/image_file.h"
#include "image/image_recovery.h"
#include "image/memory_image.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <future>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace rp16;

namespace {

// Whether mode bits deny us anything: not as root, who reads and writes
// everything, and not on Windows, where they are no access rights.
bool PermissionsHold()
{
#ifdef Q_OS_WIN
    return false;
#else
    return geteuid() != 0;
#endif
}

// Byte i is (7i + 3) mod 256, so 3, 10, 17 and so on. As 7 is odd, the values repeat only after
// 256 bytes, and data shifted by less than that fails a comparison.
QByteArray Pattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    return data;
}

// A failed check in here is recorded but returns only from this helper, so the calling test still
// runs on.
void WriteRaw(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), data.size());
}

}  // namespace

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The slots share no fields, and those that touch the disk work in a
// QTemporaryDir of their own, so none depends on what another left behind.
class TestImage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void defaultImageByteForByte()
    {
        const MemoryImage image = DefaultImage();
        // Only the exceptions are listed; an offset that is not a key, such as 960, falls back to
        // 0xFF in the loop below.
        const QMap<int, int> expected{{961, 0x05}, {962, 0x05}, {963, 0x02}, {964, 0x03}, {965, 0xE1},
                                      {966, 0x00}, {967, 0x11}, {968, 0x22}, {969, 0x04}, {970, 0x07},
                                      {971, 0x07}};
        for (int offset = 0; offset < ImageSize; ++offset)
            QCOMPARE(int(image[offset]), expected.value(offset, 0xFF));
    }

    void saveAndOpenRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.img"));
        MemoryImage image;
        const QByteArray data = Pattern(ImageSize);
        std::copy(data.begin(), data.end(), image.bytes.begin());
        QVERIFY(WriteImageFile(path, image).Ok());

        // The raw file is compared before ReadImageFile is tried, since a mistake made alike in
        // writing and reading would cancel out in a pure round trip.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), data);

        // Starts from other contents than the file's (byte 0 is 0xFF here and 3 there), so a read
        // that reports success but fills nothing is caught.
        MemoryImage opened = DefaultImage();
        QVERIFY(ReadImageFile(path, opened).Ok());
        QVERIFY(opened == image);
    }

    void longFileGivesItsFirst1024Bytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.img"));
        const QByteArray data = Pattern(3000);
        WriteRaw(path, data);
        MemoryImage image = DefaultImage();
        QVERIFY(ReadImageFile(path, image).Ok());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.bytes.data()), ImageSize), data.left(ImageSize));
    }

    void shortFileFailsAndLeavesImage_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        // The largest size that must still be refused; one byte more makes a whole image.
        QTest::newRow("one byte short") << 1023;
        QTest::newRow("600 bytes") << 600;
    }
    void shortFileFailsAndLeavesImage()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("short.img"));
        WriteRaw(path, Pattern(size));
        MemoryImage image = DefaultImage();
        const ImageFileResult r = ReadImageFile(path, image);
        QCOMPARE(r.status, ImageFileStatus::TooShort);
        // The result carries the size that was found, and the message checked below has to name
        // it.
        QCOMPARE(r.size, qint64(size));
        QVERIFY(image == DefaultImage());
        const QString message = ImageFileMessage(r);
        QVERIFY(message.contains(QStringLiteral("short.img")));
        QVERIFY(message.contains(QString::number(size)));
        // The message is built a second time from the same result, now under another language, and
        // must still hold the size.
        const TestLanguage german(1);
        QVERIFY(ImageFileMessage(r).contains(QString::number(size)));
    }

    void missingOrUnreadableFileGivesReason()
    {
        QTemporaryDir dir;
        MemoryImage image = DefaultImage();
        const ImageFileResult missing = ReadImageFile(dir.filePath(QStringLiteral("none.img")), image);
        QCOMPARE(missing.status, ImageFileStatus::CannotOpen);
        QVERIFY(!missing.reason.isEmpty());
        QVERIFY(ImageFileMessage(missing).contains(missing.reason));

        if (PermissionsHold()) {
            const QString path = dir.filePath(QStringLiteral("locked.img"));
            WriteRaw(path, Pattern(ImageSize));
            // Write permission alone is left, so opening the file for reading is refused.
            QFile::setPermissions(path, QFileDevice::WriteOwner);
            QCOMPARE(ReadImageFile(path, image).status, ImageFileStatus::CannotOpen);
        }
        // For a directory only failure is asked for, not which status. The image check after it
        // covers all the failed reads above as well.
        const ImageFileResult dirAsFile = ReadImageFile(dir.path(), image);
        QVERIFY(!dirAsFile.Ok());
        QVERIFY(image == DefaultImage());
    }

    void failedSaveLeavesOldFileWhole()
    {
        QTemporaryDir dir;
        // A target inside a directory that does not exist cannot be created.
        const ImageFileResult r = WriteImageFile(dir.filePath(QStringLiteral("no/such/dir/x.img")), DefaultImage());
        QCOMPARE(r.status, ImageFileStatus::CannotWrite);
        {
            const TestLanguage chinese(2);
            QVERIFY(ImageFileMessage(r).contains(r.reason));
        }

        // A directory standing where the file should go: the save fails and
        // what stood there is untouched (this holds for root as well).
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("taken.img/inner")));
        // The inner directory makes taken.img non-empty, and its survival shows that nothing was
        // cleared away to make room for the file.
        QCOMPARE(WriteImageFile(dir.filePath(QStringLiteral("taken.img")), DefaultImage()).status,
                 ImageFileStatus::CannotWrite);
        QVERIFY(QDir(dir.filePath(QStringLiteral("taken.img/inner"))).exists());

        // A read-only folder keeps the file in it whole.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ro")));
        const QString roDir = dir.filePath(QStringLiteral("ro"));
        const QString roFile = roDir + QStringLiteral("/kept.img");
        WriteRaw(roFile, Pattern(ImageSize));
        // Without write permission on the folder no entry can be created, renamed or removed in
        // it, though kept.img itself stays writable.
        QFile::setPermissions(roDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (PermissionsHold()) {
            QCOMPARE(WriteImageFile(roFile, DefaultImage()).status, ImageFileStatus::CannotWrite);
            QFile f(roFile);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), Pattern(ImageSize));
        }
        // Write permission has to come back, or QTemporaryDir could not delete kept.img when it
        // cleans up.
        QFile::setPermissions(roDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A running copy's kept changes are its own; those of a copy that was
    // killed are found, with the file they belong to, and removed on request.
    void recoveryImagesLeftByACopyThatIsGone()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("recovery"));
        MemoryImage edited = DefaultImage();
        edited[500] = 0x42;

#ifdef Q_OS_WIN
        QSKIP("a copy killed without any clean-up is made with fork(), which Windows lacks");
#else
        ImageRecovery running(folder);
        QVERIFY(running.Keep(DefaultImage(), QStringLiteral("/radios/running.rp16")).Ok());
        // The child also gets a copy of running, but SIGKILL ends it before any destructor can
        // run, so it tidies up neither its own files nor the parent's.
        const pid_t child = fork();
        if (child == 0) {
            ImageRecovery killed(folder);
            killed.Keep(edited, QString::fromUtf8("/radios/verein \u00e4.rp16"));
            kill(getpid(), SIGKILL);  // no clean-up of any kind
            // Keeps the child from running on into the parent's checks should the signal not end
            // it.
            _exit(0);
        }
        int status = 0;
        // The child must be reaped before the search: until then its process id still exists, and
        // it could pass for a running copy. WIFSIGNALED then confirms that the signal ended it and
        // not _exit.
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));

        const QList<LeftRecovery> left = FindLeftRecoveries(folder);
        // Two images lie in the folder at this point, but the one kept by running belongs to a
        // live process and must not be offered.
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().origin, QString::fromUtf8("/radios/verein \u00e4.rp16"));
        MemoryImage image;
        QVERIFY(ReadLeftRecovery(left.first(), image));
        QVERIFY(image == edited);
        RemoveLeftRecovery(left.first());
        QVERIFY(FindLeftRecoveries(folder).isEmpty());

        // The running copy's own is there until it drops it.
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.rp16")}, QDir::Files).size(), 1);
        running.Drop();
        // No name filter this time, so a companion file left beside the image would fail the test
        // too.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
        // No folder, nothing kept.
        ImageRecovery off{QString()};
        QVERIFY(!off.Enabled());
        QVERIFY(off.Keep(edited, QString()).Ok());
        QVERIFY(FindLeftRecoveries(QString()).isEmpty());
#endif
    }

    // A recovery image whose lock is not one of ours (garbage, a FIFO) is
    // left behind once the lock is a few seconds old: offered, and cleaned
    // up when it is given back or up. Looking never waits on the FIFO.
    void recoveryImagesWithLocksThatAreNotOurs_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("random bytes") << "garbage";
        QTest::newRow("a FIFO") << "fifo";
    }
    void recoveryImagesWithLocksThatAreNotOurs()
    {
        QFETCH(QString, lock);
        QTemporaryDir dir;
        // The image, its origin and its lock are told apart by suffix and belong together through
        // this shared base name.
        const QString base = dir.filePath(QStringLiteral("20250101-000000-4242"));
        const QString lockPath = base + QStringLiteral(".lock");
        MemoryImage edited = DefaultImage();
        edited[300] = 0x17;
        QVERIFY(WriteImageFile(base + QStringLiteral(".rp16"), edited).Ok());
        WriteRaw(base + QStringLiteral(".origin"), "/radios/club.rp16");
        if (lock == QLatin1String("fifo")) {
#ifdef Q_OS_WIN
            QSKIP("Windows has no FIFO among its files");
#else
            // A plain open of a FIFO for reading blocks until someone opens it for writing, which
            // is how a careless search would hang.
            QCOMPARE(mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
#endif
        } else {
            QByteArray garbage(200, '\0');
            for (int i = 0; i < garbage.size(); ++i)
                garbage[i] = char((i * 97 + 13) & 0xFF);
            WriteRaw(lockPath, garbage);
        }
#ifdef Q_OS_WIN
        QFile lockFile(lockPath);
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        lockFile.close();
#else
        // The time is set by path, without opening the file, as an open could block on the FIFO.
        // Sixty seconds back puts the lock well past the age at which it counts as left behind.
        const struct timeval old[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
        QCOMPARE(lutimes(QFile::encodeName(lockPath).constData(), old), 0);
#endif

        // Runs on a thread of its own, so that a search that blocks becomes a failure after ten
        // seconds instead of hanging the whole test.
        auto search = std::async(std::launch::async, [&] { return FindLeftRecoveries(dir.path()); });
        if (search.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
#ifndef Q_OS_WIN
            // Opening the FIFO for reading and writing gives it a writer, which frees a search
            // stuck in its open. The search has to finish before the test can return, because the
            // future from std::async waits for its thread when destroyed.
            const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_NONBLOCK);
            search.wait();
            ::close(fd);
#else
            search.wait();
#endif
            QFAIL("the search waited on the lock");
        }
        const QList<LeftRecovery> left = search.get();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().origin, QStringLiteral("/radios/club.rp16"));
        RemoveLeftRecovery(left.first());
        // QDir lists a FIFO only when System is among the filters; without it, a lock left behind
        // in that row would go unnoticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

// The guiless main sets up a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestImage)
#include "test_image.moc"
