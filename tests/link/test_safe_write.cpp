// Safe writes: backups, the read-back check and a row of radios, through
// rp16-cli against the virtual radio on a pseudo-terminal, plus the plain
// functions that name a difference and a backup. rp16-cli runs as a process;
// where its own waits (a radio's restart, the tries for the next radio of a
// row) would have a row wait seconds out, the same command code runs here,
// with those waits in the test's hands.
#include "test_language.h"

#include "link_fixtures.h"
#include "../support/process_runner.h"
#include "test_clock.h"

#include "backup/backup_file.h"
#include "cli/cli_repeat.h"
#include "channels/channel_codec.h"
#include "image/image_file.h"
#include "link/traced_port.h"
#include "link/next_radio.h"
#include "link/transfer_exchange.h"
#include "link/link_texts.h"
#include "link/row_report.h"
#include "link/write_verification.h"
#include "sim/virtual_radio.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QTest>
#include <QTextStream>

#include <csignal>
#include <future>
#include <latch>
#include <vector>

using namespace rp16;
using namespace rp16::test;

// Lets a whole RadioBehaviour stand as one column of a test table: failuresAfterTheBackup_data
// streams it in and QFETCH takes it out again. The macro has to stand at global scope, ahead of
// the first addColumn that names the type.
Q_DECLARE_METATYPE(rp16::RadioBehaviour)

namespace {

// The programming request each quiet try sends, times the tries without an
// answer after which the row takes the radio as gone.
constexpr qsizetype SilentTriesBytes = qsizetype(ProgrammingRequest.size()) * RadioGoneAfterSilentTries;

// Bytes the program sends in one session: request, inquiry and its
// acknowledgement, then 5 per read block or 12 per write block.
constexpr int OpeningBytes = 8 + 1 + 1;
// These totals are exact for a session whose first request is answered at once. Each request that
// goes unheard adds another 8 bytes on the wire, which is why radioSilentAfterTheWrite compares
// with greater-than while the other tests compare for equality.
constexpr int ReadSessionBytes = OpeningBytes + ReadBlockCount * 5;
constexpr int WriteSessionBytes = OpeningBytes + WriteBlockCount * 12;

// The names come back sorted, so a test can compare the whole list. Hidden files are left out
// here, though ClearBackups removes them too.
QStringList BackupFiles()
{
    return QDir(qEnvironmentVariable("RP16_BACKUP_DIR")).entryList(QDir::Files, QDir::Name);
}

QString BackupPath(const QString& name)
{
    return QDir(qEnvironmentVariable("RP16_BACKUP_DIR")).filePath(name);
}

// RP16_BACKUP_DIR has to name the tests' own folder before this runs, as each file in it goes,
// hidden ones included. Subfolders stay.
void ClearBackups()
{
    QDir dir(qEnvironmentVariable("RP16_BACKUP_DIR"));
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
}

// The first byte of each session's first block command, in order.
QByteArray SessionKinds(const QByteArray& received)
{
    // Collects one letter per answered session, so a backup, a write and a read-back give "RWR".
    // Tests compare this string to learn which sessions ran and in what order, without looking at
    // the blocks inside them.
    QByteArray kinds;
    qsizetype at = 0;
    const QByteArray request(reinterpret_cast<const char*>(ProgrammingRequest.data()), 8);
    // Each hit moves the position past the 8 request bytes before the next search, so the loop
    // moves on even when the session is not counted. A request repeated because no answer came is
    // followed by another request instead of the inquiry, and so adds no letter.
    while ((at = received.indexOf(request, at)) >= 0) {
        at += 8;
        // Answered: the inquiry and its acknowledgement follow, then a command.
        if (at + 2 < received.size() && received[at] == char(InquiryByte) && received[at + 1] == char(AckByte))
            kinds += received[at + 2];
    }
    return kinds;
}

// Gives the pattern of that seed with the one byte at offset replaced by value. The offset has to
// lie inside the image, as it is not checked here.
MemoryImage ImageWithout(int seed, int offset, std::uint8_t value)
{
    MemoryImage image = PatternImage(seed);
    image[offset] = value;
    return image;
}

// rp16-cli's commands run in this process, their output kept.
struct CliHere {
    // The member order below matters: members are built in the order they are declared, so the
    // strings exist before the streams that write into them, and the streams before the context
    // that is given them.
    explicit CliHere(int language) : texts(language), context{language, outStream, errStream} {}
    TestLanguage texts;  // rp16-cli's translation of that language
    QString out;
    // A test may read this while the command still runs: RadioRowPlayer keeps a reference to it
    // and follows the row's progress from the messages that appear in it.
    QString err;
    QTextStream outStream{&out};
    QTextStream errStream{&err};
    cli::CliContext context;
};

// What rp16-cli write makes of its command line, with the backups where the
// tests look for them.
SafeWriteRequest WriteRequest(const QString& port, const MemoryImage& image)
{
    // Fields not set here keep the defaults of SafeWriteRequest. The tests count on those giving
    // both a backup and a read-back: radioSilentAfterTheWrite expects the sessions "RWR" from this
    // request.
    SafeWriteRequest request;
    request.portName = port;
    request.image = image;
    request.backupFolder = qEnvironmentVariable("RP16_BACKUP_DIR");
    return request;
}

// Plays a row of radios on one virtual radio, from the row's own waits
// between its tries: a radio goes once the program has told its result;
// the next one comes once the program has heard the cable empty (a request
// unanswered); after the last one the user presses Ctrl+C.
class RadioRowPlayer {
public:
    // The radio and the error text are held by reference and must outlive the player, while the
    // list is a copy of its own. The list needs at least one entry, one per radio. Entry 0 is not
    // applied here: the caller starts the first radio with it.
    RadioRowPlayer(VirtualRadio& radio, const QList<int>& corruptBlocks, const QString& err)
        : radio_(radio), corruptBlocks_(corruptBlocks), err_(err)
    {
    }

    // Stands for a wait between radios; true ends the row.
    bool PauseOrStop()
    {
        // With the list {-1, 3, -1}, the message for radio 1 sets finished_ to 1 and switches the
        // radio off. After enough unheard requests it comes back as radio 2 with entry 1, so its
        // block 3 is corrupted. The message for radio 3 sets finished_ to 3, the size of the list,
        // and the row ends.
        const int next = finished_ + 1;
        // Either ending counts, as a row goes on after a failed radio. The number is looked for
        // together with the words after it, so the text for radio 1 cannot be found inside that of
        // radio 10. Older messages stay in the text but do no harm, because only the next number
        // is searched for.
        if (err_.contains(QStringLiteral("Radio %1 done.").arg(next))
            || err_.contains(QStringLiteral("Radio %1 failed: ").arg(next))) {
            finished_ = next;
            // Tested before the radio is switched off, so the last radio stays on and the code
            // below never indexes past the end of the list.
            if (finished_ == corruptBlocks_.size())
                return true;
            radio_.SwitchOff();
            // Taken after the radio is off, as the mark from which unheard bytes are counted. The
            // virtual radio goes on counting what reaches it while it is switched off.
            heard_ = radio_.Received().size();
            off_ = true;
        }
        // In the call that switched the radio off no new bytes are in yet, so this waits for a
        // later one. Switching on sooner would let the program find a radio before it has taken
        // the last one as gone, and it would not count the newcomer as the next of the row.
        if (off_ && radio_.Received().size() >= heard_ + SilentTriesBytes) {
            RadioBehaviour behaviour;
            behaviour.corruptWriteBlock = corruptBlocks_[finished_];
            // finished_ counts the radios already done, so it is also the index of the next one,
            // whose number is one higher. Radio 2 gets seed 12 and radio 3 seed 13, following on
            // from the seed 11 the test gives the first.
            radio_.SwitchOn(PatternImage(10 + finished_ + 1), behaviour);
            off_ = false;
        }
        return false;
    }

private:
    // Shared with the test, which reads the radio's bytes and memory through the same object.
    VirtualRadio& radio_;
    const QList<int> corruptBlocks_;
    const QString& err_;
    // Number of radios whose result has been told, which is also the index of the next radio's
    // entry in corruptBlocks_.
    int finished_ = 0;
    bool off_ = false;
    // Size of the radio's received bytes at the moment it was last switched off. It has a meaning
    // only while off_ is true.
    qsizetype heard_ = 0;
};

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table
// for its partner, which then runs once per row. A failing QVERIFY or QCOMPARE returns from the
// function it stands in, so the lines after it may rely on what it checked.
class TestSafeWrite : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test and before each row of a table, so a test that expects
    // one backup counts none left by the row before it.
    void init() { ClearBackups(); }

    void differencePlaces_data()
    {
        // The offset is a byte of the image and bits are those that differ in it. Channel n has
        // its 16-byte record at 16 times n, so channel 1 starts at 16 and channel 16 ends at 271.
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("place");
        QTest::newRow("channel 1, frequency 1") << 16 << 0xFF << 0 << QStringLiteral("channel 1, column Frequency 1");
        // Offset 39 is byte 7 of the record at 32, the last byte of Frequency 2. A single
        // differing bit is enough to name the column, since a frequency fills its bytes whole.
        QTest::newRow("channel 2, frequency 2") << 32 + 7 << 0x01 << 0 << QStringLiteral("channel 2, column Frequency 2");
        QTest::newRow("channel 5, tone 2") << 16 * 5 + 11 << 0x80 << 1 << QStringLiteral("Kanal 5, Spalte Ton 2");
        // Byte 12 of a record holds several options, so here the differing bits decide which
        // column is named: 0x10 belongs to Option C.
        QTest::newRow("channel 16, option C") << 16 * 16 + 12 << 0x10 << 0 << QStringLiteral("channel 16, column Option C");
        // 0x11 touches both Option A and Option C. One place is named for a byte, and the option
        // that comes first wins.
        QTest::newRow("option A before C") << 16 * 3 + 12 << 0x11 << 0 << QStringLiteral("channel 3, column Option A");
        // Bit 0x02 belongs to no column, so the text falls back to the channel and the byte within
        // its record. The user can still find the place, though no column name is made up for it.
        QTest::newRow("an option bit no column shows")
            << 16 * 3 + 12 << 0x02 << 0 << QStringLiteral("channel 3 (byte 12 of its record, which no column shows)");
        QTest::newRow("the record's tail") << 16 * 4 + 14 << 0xFF << 0
                                           << QStringLiteral("channel 4 (byte 14 of its record, which no column shows)");
        QTest::newRow("digit code") << 950 << 0xFF << 0 << QStringLiteral("the digit code");
        // Byte 965 is shared by several options, as byte 12 of a channel record is. Bit 0x40 names
        // option 1084, and bit 0x01 in the next row names 1087.
        QTest::newRow("option 1084") << 965 << 0x40 << 0 << QStringLiteral("option 1084 of the function settings");
        QTest::newRow("option 1087") << 965 << 0x01 << 2 << QStringLiteral("功能设置的选项 1087");
        QTest::newRow("a settings byte of no option") << 967 << 0xFF << 0 << QStringLiteral("the function settings (byte 967)");
        QTest::newRow("DTMF code") << 991 << 0xFF << 0 << QStringLiteral("the DTMF code");
        // Row 0 lies before the first channel record at 16, so the bare byte number is all that
        // can be told. The same goes for byte 600 below, which lies after the last channel record
        // and before the digit code.
        QTest::newRow("row 0") << 5 << 0xFF << 0 << QStringLiteral("byte 5");
        QTest::newRow("rows between") << 600 << 0xFF << 1 << QStringLiteral("Byte 600");
    }

    void differencePlaces()
    {
        QFETCH(int, offset);
        QFETCH(int, bits);
        QFETCH(int, language);
        QFETCH(QString, place);
        // ImagePlaceText is given no language, so the row's language has to be set before the
        // call. The object has a name so that it lives to the end of the test.
        const TestLanguage inLanguage(language);
        QCOMPARE(ImagePlaceText(offset, std::uint8_t(bits)), place);
    }

    // Only 0..991 count: the radio keeps its own last two rows.
    void comparisonCoversTheWrittenBytes()
    {
        // The complement changes a byte whatever the pattern holds there, so each byte touched
        // below is sure to differ.
        const MemoryImage sent = PatternImage(1);
        QVERIFY(!CompareWritten(sent, sent).Any());
        MemoryImage back = sent;
        for (int offset = 992; offset < ImageSize; ++offset)
            back[offset] = std::uint8_t(~back[offset]);
        QVERIFY(!CompareWritten(sent, back).Any());
        // These two changes come on top of the changed tail, so a count of 2 shows again that the
        // tail is left out. Offset 990 is close to the end of the compared range and still counts.
        back[40] = std::uint8_t(~back[40]);
        back[990] = std::uint8_t(~back[990]);
        const WriteDifference difference = CompareWritten(sent, back);
        // Offset 40 is byte 8 of the record at 32, hence channel 2 and its Tone 1 in the message
        // below.
        QCOMPARE(difference.firstOffset, 40);
        QCOMPARE(difference.count, 2);
        QCOMPARE(WriteDifferenceText(difference, sent, back),
                 QStringLiteral("the radio holds other bytes than were written: 2 bytes differ, "
                                "the first in channel 2, column Tone 1."));
    }

    void backupNames_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        // Of a port path just the last part goes into the name, so the full path here and the bare
        // name in the next row both give ttyUSB0.
        QTest::newRow("read") << QStringLiteral("/dev/ttyUSB0") << true << 1
                              << QStringLiteral("20260314-090507-ttyUSB0-read.rp16");
        QTest::newRow("before write, bare port") << QStringLiteral("ttyUSB0") << false << 1
                                                 << QStringLiteral("20260314-090507-ttyUSB0-before-write.rp16");
        // The number is added from 2 on. With 1, as in the other rows, the name has no number at
        // all.
        QTest::newRow("same second") << QStringLiteral("/dev/ttyS1") << false << 3
                                     << QStringLiteral("20260314-090507-ttyS1-before-write-3.rp16");
        // The space and the star each become an underscore, which keeps the name usable as a file
        // name and plain in a shell command.
        QTest::newRow("odd characters") << QStringLiteral("/tmp/my radio*") << true << 1
                                        << QStringLiteral("20260314-090507-my_radio_-read.rp16");
        // The name ".." would mean the parent folder, so "port" is put in front of it and the dots
        // become harmless letters of a file name.
        QTest::newRow("no way out of the folder") << QStringLiteral("..") << true << 1
                                                  << QStringLiteral("20260314-090507-port..-read.rp16");
    }

    void backupNames()
    {
        QFETCH(QString, port);
        QFETCH(bool, read);
        QFETCH(int, number);
        QFETCH(QString, name);
        // The single-digit hour, minute and second show the padding: 9:05:07 has to give 090507,
        // or names would no longer sort by time.
        const QDateTime time(QDate(2026, 3, 14), QTime(9, 5, 7));
        QCOMPARE(BackupFileName(time, port, read ? BackupKind::Read : BackupKind::BeforeWrite, number), name);
    }

    // Two backups in the same second never overwrite each other.
    void backupsOfOneSecondKeepApart()
    {
        // Both saves are handed the same time instead of reading the clock, so the clash of names
        // is certain and does not hang on how fast the test runs.
        const QDateTime time(QDate(2026, 3, 14), QTime(9, 5, 7));
        const QString folder = qEnvironmentVariable("RP16_BACKUP_DIR");
        const BackupResult first = SaveBackup(folder, QStringLiteral("ttyUSB0"), BackupKind::Read, PatternImage(1), time);
        const BackupResult second = SaveBackup(folder, QStringLiteral("ttyUSB0"), BackupKind::Read, PatternImage(2), time);
        QVERIFY(first.Ok() && second.Ok());
        // The second backup is listed first because "-" sorts before "." at the place where the
        // two names part.
        QCOMPARE(BackupFiles(), (QStringList{QStringLiteral("20260314-090507-ttyUSB0-read-2.rp16"),
                                            QStringLiteral("20260314-090507-ttyUSB0-read.rp16")}));
        // Both files are compared, as the names alone would not show whether the second save had
        // also touched the first file.
        QCOMPARE(FileBytes(first.path), ImageBytes(PatternImage(1)));
        QCOMPARE(FileBytes(second.path), ImageBytes(PatternImage(2)));
    }

    // Copies saving a backup of the same second and port at once (two reads
    // started together) each get a file of their own with their own image.
    void backupsSavedAtOnceKeepApart()
    {
        // The time, the folder and the latch are declared before the futures, so they go after
        // them. If a check below fails and returns early, the futures from std::async still wait
        // for their threads, which go on using all three.
        const QDateTime time(QDate(2026, 3, 14), QTime(9, 5, 7));
        QTemporaryDir dir;
        constexpr int kCopies = 16;
        // Holds every thread until all 16 have arrived, then lets them go together, so the saves
        // compete for the same name instead of running one after another.
        std::latch start(kCopies);
        std::vector<std::future<BackupResult>> saves;
        // The launch policy std::launch::async is needed. Were the calls deferred, the first get()
        // would run a single copy on this thread, and it would wait at the latch for 15 others
        // that had not begun. The index is captured by value because the loop goes on changing it.
        for (int i = 0; i < kCopies; ++i)
            saves.push_back(std::async(std::launch::async, [&, i] {
                start.arrive_and_wait();
                return SaveBackup(dir.path(), QStringLiteral("ttyUSB0"), BackupKind::Read, PatternImage(i), time);
            }));
        QSet<QString> paths;
        for (int i = 0; i < kCopies; ++i) {
            const BackupResult saved = saves[std::size_t(i)].get();
            QVERIFY2(saved.Ok(), qPrintable(saved.message));
            paths.insert(saved.path);
            // Copy i saved the pattern of seed i, so a file that two copies had written, or a path
            // handed back to the wrong one, would show here.
            QCOMPARE(FileBytes(saved.path), ImageBytes(PatternImage(i)));
        }
        // The set drops duplicates, so 16 entries mean that 16 different paths were returned.
        QCOMPARE(paths.size(), kCopies);
        // Hidden files are counted too, so a half-finished file left behind by a save would make
        // the number too high.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), kCopies);
    }

    // A link in the backup folder under the next backup's name, even one
    // that leads nowhere yet, is passed by: the backup stays in its folder.
    void backupNeverFollowsALink()
    {
        const QDateTime time(QDate(2026, 3, 14), QTime(9, 5, 7));
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("outside.rp16"));
        // This is the name the save would choose first. QFile::exists says false for a link that
        // leads nowhere, so a save that merely asked whether the name is free would go on and
        // create the file at the far end of the link.
        const QString trap = dir.filePath(BackupFileName(time, QStringLiteral("ttyUSB0"), BackupKind::Read));
        QVERIFY(QFile::link(outside, trap));
        const BackupResult saved =
            SaveBackup(dir.path(), QStringLiteral("ttyUSB0"), BackupKind::Read, PatternImage(4), time);
        QVERIFY2(saved.Ok(), qPrintable(saved.message));
        // The link's name counts as taken, so the backup moves on to number 2.
        QCOMPARE(saved.path, dir.filePath(QStringLiteral("20260314-090507-ttyUSB0-read-2.rp16")));
        QCOMPARE(FileBytes(saved.path), ImageBytes(PatternImage(4)));
        // Neither end of the link was touched: nothing was created outside the folder, and the
        // link itself was not replaced by a file.
        QVERIFY(!QFileInfo::exists(outside));
        QVERIFY(QFileInfo(trap).isSymLink());
    }

    // The check before the write: an image whose channels would reach the
    // radio wrongly is listed and nothing is sent (exit 2), unless --force.
    void checkBeforeTheWrite_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("listed");
        // The English row holds the complete list, so it also fixes the order, by channel and then
        // by column. The German and Chinese rows check one line each, for the translation.
        QTest::newRow("English") << QStringLiteral("en") << false
                                 << QStringLiteral("Channel 3, Frequency 1: 446.00625 MHz lies outside the band 136-174 MHz\n"
                                                   "Channel 3, Frequency 2: 446.00625 MHz lies outside the band 136-174 MHz\n"
                                                   "Channel 5, Frequency 2: 446.10000 without a Frequency 1: the radio "
                                                   "takes the channel as empty\n");
        QTest::newRow("German") << QStringLiteral("de") << false
                                << QStringLiteral("Kanal 3, Frequenz 1: 446.00625 MHz liegt außerhalb des Bandes 136-174 MHz\n");
        QTest::newRow("Chinese") << QStringLiteral("zh") << false
                                 << QStringLiteral("信道 3，频率 1：446.00625 MHz 超出频段 136-174 MHz\n");
        // With --force the test returns before it looks at the listed text, so that column stays
        // empty here.
        QTest::newRow("--force") << QStringLiteral("en") << true << QString();
    }
    void checkBeforeTheWrite()
    {
        QFETCH(QString, language);
        QFETCH(bool, force);
        QFETCH(QString, listed);
        const MemoryImage before = PatternImage(1);
        // The radio starts with a pattern unlike the plan, so the last check can tell that its
        // memory was not touched.
        VirtualRadio radio({}, before);
        QVERIFY(radio.Start());
        // A plan typed for 400-470 MHz, then the band set to 136-174, and a
        // Frequency 2 left standing in an emptied channel.
        MemoryImage plan = DefaultImage();
        // Changes the band to 136-174 MHz, which leaves the 446 MHz channel encoded below outside
        // it.
        plan[BandSelectorOffset] = 1;
        // Channel 3 has its record in row 3 of the image, as row 0 belongs to no channel.
        EncodeChannelRecord({QStringLiteral("446.00625"), QStringLiteral("446.00625"), QStringLiteral("Off"),
                             QStringLiteral("Off"), QStringLiteral("Off"), QStringLiteral("Off"), QStringLiteral("On")},
                            plan.Row(3));
        // Two digits to a byte, the lowest first: read from the last byte back they give 44 61 00
        // 00, which is 446.10000.
        const std::uint8_t second[4]{0x00, 0x00, 0x61, 0x44};  // 446.10000
        // Bytes 4 to 7 of a record are Frequency 2. Frequency 1 in bytes 0 to 3 stays as the
        // default image has it, which is what makes the radio take the channel as empty.
        std::copy(std::begin(second), std::end(second), plan.Row(5) + 4);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("plan.rp16"));
        QVERIFY(WriteImageFile(file, plan).Ok());

        QStringList args{QStringLiteral("write"), radio.PortPath(), file, QStringLiteral("--no-backup"),
                         QStringLiteral("--lang"), language};
        if (force)
            args.append(QStringLiteral("--force"));
        const Run run = RunCli(args);
        if (force) {
            QCOMPARE(run.exitCode, 0);
            // Just the first 992 bytes are compared, since the radio keeps its own last two rows
            // whatever the image holds there.
            QCOMPARE(ImageBytes(radio.Memory()).left(992), ImageBytes(plan).left(992));
            return;
        }
        QCOMPARE(run.exitCode, 2);
        // The errors have to name the findings, then the way round them with --force, and begin
        // with the command and the file concerned.
        QVERIFY2(run.err.contains(listed), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("--force")), qPrintable(run.err));
        QVERIFY2(run.err.startsWith(QStringLiteral("rp16-cli write: ") + file), qPrintable(run.err));
        // Not even the programming request went out, so the check ran before the port was used to
        // talk to the radio.
        QCOMPARE(radio.Received(), QByteArray());
        QCOMPARE(radio.Memory(), before);
    }

    // The whole job: a backup of what the radio held, the image in the
    // radio, and the read-back on the wire.
    void writeBacksUpWritesAndVerifies()
    {
        const MemoryImage before = PatternImage(1);
        VirtualRadio radio({}, before);
        QVERIFY(radio.Start());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("new.rp16"));
        QVERIFY(WriteImageFile(file, PatternImage(2)).Ok());

        // The pattern holds bytes no typed channel has: it goes as it is.
        const Run run = RunCli({QStringLiteral("write"), radio.PortPath(), file, QStringLiteral("--force"),
                                QStringLiteral("--lang"), QStringLiteral("en")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(BackupFiles().size(), 1);
        const QString backup = BackupPath(BackupFiles().first());
        QVERIFY2(backup.endsWith(QStringLiteral("-before-write.rp16")), qPrintable(backup));
        // The whole output is compared, so the backup is reported first and the check last, with
        // nothing between or after them.
        QCOMPARE(run.out, QStringLiteral("Backup: %1\nVerified.\n").arg(backup));
        QCOMPARE(FileBytes(backup), ImageBytes(before));
        // The memory expected is the new image up to byte 991 followed by the old tail, because
        // the last two rows are not written.
        QCOMPARE(ImageBytes(radio.Memory()), ImageBytes(PatternImage(2)).left(992) + ImageBytes(before).mid(992));
        // The backup read comes first, then the write, then the read-back. A backup read after the
        // write would hold the new image and be of no use.
        QCOMPARE(SessionKinds(radio.Received()), QByteArray("RWR"));
        // The exact size adds to the session letters that each session ran through all its blocks
        // and that no request had to be repeated.
        QCOMPARE(radio.Received().size(), ReadSessionBytes + WriteSessionBytes + ReadSessionBytes);
        QVERIFY2(run.err.contains(QStringLiteral("Verifying: 100 %")), qPrintable(run.err));
    }

    void safeguardsOff_data()
    {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QByteArray>("sessions");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("backups");
        QTest::addColumn<QString>("out");
        // Each row drops the session its flag turns off from the usual "RWR", and the byte count,
        // the number of backups and the output have to follow from that.
        QTest::newRow("--no-verify") << QStringList{QStringLiteral("--no-verify")} << QByteArray("RW")
                                     << ReadSessionBytes + WriteSessionBytes << 1 << QStringLiteral("Backup: ");
        QTest::newRow("--no-backup") << QStringList{QStringLiteral("--no-backup")} << QByteArray("WR")
                                     << WriteSessionBytes + ReadSessionBytes << 0 << QStringLiteral("Verified.\n");
        QTest::newRow("both") << QStringList{QStringLiteral("--no-backup"), QStringLiteral("--no-verify")}
                              << QByteArray("W") << WriteSessionBytes << 0 << QString();
    }

    void safeguardsOff()
    {
        QFETCH(QStringList, flags);
        QFETCH(QByteArray, sessions);
        QFETCH(int, bytes);
        QFETCH(int, backups);
        QFETCH(QString, out);
        VirtualRadio radio({}, PatternImage(1));
        QVERIFY(radio.Start());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("new.rp16"));
        QVERIFY(WriteImageFile(file, PatternImage(2)).Ok());

        const Run run = RunCli(QStringList{QStringLiteral("write"), radio.PortPath(), file, QStringLiteral("--force")}
                               + flags);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(SessionKinds(radio.Received()), sessions);
        QCOMPARE(radio.Received().size(), bytes);
        QCOMPARE(BackupFiles().size(), backups);
        // Any text starts with an empty string, so for the row that expects no output the output
        // itself has to be tested for being empty.
        QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.startsWith(out), qPrintable(run.out));
        QCOMPARE(ImageBytes(radio.Memory()).left(992), ImageBytes(PatternImage(2)).left(992));
    }

    void failuresAfterTheBackup_data()
    {
        QTest::addColumn<RadioBehaviour>("behaviour");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        // One variable serves the whole table, as streaming it into a row copies it. The first
        // rows overwrite the same field, and it is reset to {} before a different failure is set,
        // so that no row carries two.
        RadioBehaviour b;
        // A write block has 8 bytes, so block 3 starts at 3 × 8 = 24. That is byte 8 of channel
        // 1's record, the start of Tone 1.
        b.corruptWriteBlock = 3;  // offsets 24..31: channel 1, bytes 8..15
        QTest::newRow("corrupt block, tone") << b << 0
            << QStringLiteral("Verifying failed: the radio holds other bytes than were written: 8 bytes differ, "
                              "the first in channel 1, column Tone 1.");
        // 32 × 8 = 256 = 16 × 16, the very first byte of channel 16's record, so the message names
        // Frequency 1.
        b.corruptWriteBlock = 32;  // offsets 256..263: channel 16
        QTest::newRow("corrupt block, last channel") << b << 1
            << QStringLiteral("Die Prüfung ist fehlgeschlagen: das Funkgerät enthält andere Bytes als geschrieben: "
                              "8 Bytes weichen ab, das erste in Kanal 16, Spalte Frequenz 1.");
        // 121 × 8 = 968, a settings byte of no option, so the place is told by its number. The
        // expected text is just the end of the message, as the row is about the place.
        b.corruptWriteBlock = 121;  // offsets 968..975
        QTest::newRow("corrupt block, settings") << b << 0
            << QStringLiteral("the first in the function settings (byte 968).");
        b = {};
        // The write stops partway, so the failure belongs to the writing stage and no read-back is
        // expected. The backup was taken before and has to be named all the same.
        b.refuseWriteBlock = 50;
        QTest::newRow("write refused") << b << 0 << QStringLiteral("Writing failed: ") + TextIn(0, "link", WriteFailedText);
        // A radio silent after the write: radioSilentAfterTheWrite.
        // The radio was just written: the read-back's failure must not say
        // that nothing has changed, as a plain read's failure does.
        b = {};
        // This acts on the read-back and not on the read for the backup, which is why the backup
        // is still expected whole.
        b.refuseReadBackBlock = 60;
        QTest::newRow("read-back stops") << b << 0
            << QStringLiteral("Verifying failed: the radio stopped answering while it was read back. "
                              "The radio holds the new image, but it has not been checked.");
    }

    // Exit 1, the stage and the place named, and the backup with the command
    // that writes it back.
    void failuresAfterTheBackup()
    {
        QFETCH(RadioBehaviour, behaviour);
        QFETCH(int, language);
        QFETCH(QString, message);
        VirtualRadio radio({behaviour}, PatternImage(1));
        QVERIFY(radio.Start());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("new.rp16"));
        // Byte 968 gets a fixed value in place of the pattern's. It is the first byte of write
        // block 121, the block that the settings row corrupts.
        QVERIFY(WriteImageFile(file, ImageWithout(2, 968, 0x5A)).Ok());

        // The language goes in as a number here, which --lang takes as well as the codes "en",
        // "de" and "zh" used elsewhere.
        const Run run = RunCli({QStringLiteral("write"), radio.PortPath(), file, QStringLiteral("--force"),
                                QStringLiteral("--lang"), QString::number(language)});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(BackupFiles().size(), 1);
        const QString backup = BackupPath(BackupFiles().first());
        // The command has to carry --force, because a backup may hold channels that the check
        // before the write would refuse, and it must still be possible to put it back.
        QVERIFY2(run.err.contains(QStringLiteral("rp16-cli write --force %1 %2").arg(radio.PortPath(), backup)),
                 qPrintable(run.err));
        // Whatever the failed write left in the radio, the backup holds the memory from before it.
        QCOMPARE(FileBytes(backup), ImageBytes(PatternImage(1)));
        QVERIFY(!run.out.contains(QStringLiteral("Verified.")));
        QVERIFY2(!run.err.contains(TextIn(language, "link", ReadFailedText)), qPrintable(run.err));
    }

    // The command that writes the backup back can be pasted into a shell as
    // it stands, whatever the backup folder's name holds.
    void writeBackCommandIsQuoted_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("quoted");
        // %1 stands for the temporary folder and %2 for the backup's name, neither of which is
        // known when the table is made. A path of plain characters is left without quotes.
        QTest::newRow("plain") << "backups" << "%1/backups/%2";
        QTest::newRow("a space") << "my backups" << "'%1/my backups/%2'";
        // Inside single quotes a shell leaves $HOME as it stands. A single quote cannot occur
        // there, so each one becomes '\'': the quoting is closed, an escaped quote follows, and
        // the quoting is opened again.
        QTest::newRow("a quote and a dollar") << "Bob's $HOME" << "'%1/Bob'\\''s $HOME/%2'";
    }
    void writeBackCommandIsQuoted()
    {
        QFETCH(QString, folder);
        QFETCH(QString, quoted);
        RadioBehaviour refusing;
        // The command is printed when a write fails, so the radio refuses an early block after the
        // backup has been made.
        refusing.refuseWriteBlock = 5;
        VirtualRadio radio({refusing}, PatternImage(1));
        QVERIFY(radio.Start());
        QTemporaryDir dir;
        // This folder is not created here, so rp16-cli has to make it before it can save the
        // backup in it.
        const QString backups = dir.filePath(folder);
        const QString file = dir.filePath(QStringLiteral("new.rp16"));
        QVERIFY(WriteImageFile(file, PatternImage(2)).Ok());
        const Run run = RunCli({QStringLiteral("write"), radio.PortPath(), file, QStringLiteral("--force"),
                                QStringLiteral("--backup-dir"), backups, QStringLiteral("--lang"), QStringLiteral("en")});
        QCOMPARE(run.exitCode, 1);
        const QStringList names = QDir(backups).entryList(QDir::Files);
        QCOMPARE(names.size(), 1);
        const QString command = QStringLiteral("To write it back: rp16-cli write --force %1 %2\n")
                                    .arg(radio.PortPath(), quoted.arg(dir.path(), names.first()));
        // The command has to be the last thing printed, up to its line end, so that nothing trails
        // into what the user copies.
        QVERIFY2(run.err.endsWith(command), qPrintable(run.err + QStringLiteral("\nnot ending with\n") + command));
    }

    // A radio that restarts after a write and says nothing for a while: the
    // check waits for it, up to a point. The silence and the program's
    // patience run on the test's clock, on which each unanswered request
    // lets a seventh of the silence pass: the usual attempts all go unheard,
    // and what answers or gives up is the patience beyond them.
    void radioSilentAfterTheWrite_data()
    {
        QTest::addColumn<int>("silentMs");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");  // empty: verified
        // The clock moves 2000 / 7 = 285 ms for each unheard request. Seven steps reach 1995 ms,
        // still inside the silence, and the eighth passes it, all without the test waiting two
        // real seconds.
        QTest::newRow("silent 2 s, then verified") << 2000 << 0 << QString();
        // This silence outlasts the program's patience, so the check gives up with a message of
        // its own while the radio is still silent.
        QTest::newRow("silent longer than the check waits")
            << 6000 << 2 << QStringLiteral("校验失败：写入后电台没有应答。");
    }

    void radioSilentAfterTheWrite()
    {
        QFETCH(int, silentMs);
        QFETCH(int, language);
        QFETCH(QString, message);
        TestClock clock;
        VirtualRadioOptions options;
        options.behaviour.silentAfterWriteMs = silentMs;
        // The radio measures its silence on the same clock that the opener moves on below. With
        // two separate clocks the silence would not end in step with the tries.
        options.clock = clock.Source();
        VirtualRadio radio(options, PatternImage(1));
        QVERIFY(radio.Start());

        CliHere cli(language);
        ProtocolTrace trace(QStringLiteral("write"));
        // The tracing opener wraps the clocked one, so the command code uses the port as usual and
        // the clock is moved underneath it.
        const PortOpener openPort =
            TracingOpener(trace, ClockedOpener(clock, std::chrono::milliseconds(silentMs / 7)));
        const JobOutcome outcome =
            cli::RunWriteJob(WriteRequest(radio.PortPath(), PatternImage(2)), openPort, cli.context);
        if (message.isEmpty()) {
            QVERIFY2(outcome.succeeded, qPrintable(outcome.message));
            QVERIFY2(cli.out.endsWith(QStringLiteral("Verified.\n")), qPrintable(cli.out));
            QCOMPARE(SessionKinds(radio.Received()), QByteArray("RWR"));
            // The requests that went unheard came before the one answered.
            QVERIFY(radio.Received().size() > 2 * ReadSessionBytes + WriteSessionBytes);
            return;
        }
        QVERIFY(!outcome.succeeded);
        QVERIFY2(outcome.message.contains(message), qPrintable(outcome.message));
        QCOMPARE(BackupFiles().size(), 1);
        const QString backup = BackupPath(BackupFiles().first());
        // The new image may well be in the radio, but nobody has checked it, so the user is given
        // the way back to the old one just as after a failed check.
        QVERIFY2(outcome.message.contains(QStringLiteral("rp16-cli write --force %1 %2").arg(radio.PortPath(), backup)),
                 qPrintable(outcome.message));
        QCOMPARE(FileBytes(backup), ImageBytes(PatternImage(1)));
        QVERIFY(!cli.out.contains(QStringLiteral("Verified.")));
    }

    void unwritableBackupFolder_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("write") << QStringLiteral("write");
        QTest::newRow("read") << QStringLiteral("read");
    }

    // Found out before the request is sent: not one byte reaches the radio.
    void unwritableBackupFolder()
    {
        // The command decides what the file argument means: a write is given an image that exists,
        // and a read a path where its result would go.
        QFETCH(QString, command);
        VirtualRadio radio({}, PatternImage(1));
        QVERIFY(radio.Start());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("new.rp16"));
        QVERIFY(WriteImageFile(file, PatternImage(2)).Ok());
        // Beneath a plain file no folder can be made, whoever runs the test.
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        QVERIFY(WriteFile(blocker, "x"));
        const QString folder = QDir(blocker).filePath(QStringLiteral("backups"));

        const QString target = command == QLatin1String("read") ? dir.filePath(QStringLiteral("out.rp16")) : file;
        QStringList args{command, radio.PortPath(), target};
        if (command == QLatin1String("write"))
            args.append(QStringLiteral("--force"));  // the pattern holds bytes no typed channel has
        // The process is started directly here, since the backup folder has to be changed for this
        // one run through its environment, and RunCli is given nothing but arguments.
        testing::ProcessRequest request{BinPath("rp16-cli"), args};
        const testing::ProcessResult run = testing::RunProcess(request.Set(QStringLiteral("RP16_BACKUP_DIR"), folder));
        QVERIFY(run.ended);
        QCOMPARE(run.exitCode, 1);
        const QString err = run.Err();
        QVERIFY2(err.contains(QStringLiteral("No backup can be written to the folder %1").arg(folder)), qPrintable(err));
        // For a write this keeps the radio from being changed without a backup. For a read it
        // spares the user a whole transfer that would end in a failure.
        QCOMPARE(radio.Received(), QByteArray());
        QCOMPARE(radio.Memory(), PatternImage(1));
    }

    // --backup-dir names the folder, also over one the environment names.
    void backupFolderFromTheCommandLine()
    {
        VirtualRadio radio({}, PatternImage(1));
        QVERIFY(radio.Start());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("radio.rp16"));
        const QString folder = dir.filePath(QStringLiteral("my backups"));
        // Without a folder in the environment the test would still pass but would not show that
        // --backup-dir comes before it.
        QVERIFY(!qEnvironmentVariable("RP16_BACKUP_DIR").isEmpty());

        const testing::ProcessResult run = testing::RunProcess(
            {BinPath("rp16-cli"), {QStringLiteral("read"), radio.PortPath(), file, QStringLiteral("--backup-dir"), folder}});
        QVERIFY(run.ended);
        QCOMPARE(run.exitCode, 0);
        const QStringList backups = QDir(folder).entryList(QDir::Files);
        QCOMPARE(backups.size(), 1);
        // The folder from the environment stays empty, so the backup was neither put there nor
        // saved in both places.
        QVERIFY(BackupFiles().isEmpty());
        QCOMPARE(FileBytes(QDir(folder).filePath(backups.first())), ImageBytes(PatternImage(1)));
    }

    // A read keeps its own copy, equal to the file.
    void readLeavesABackup()
    {
        VirtualRadio radio({}, PatternImage(3));
        QVERIFY(radio.Start());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("radio.rp16"));

        const Run run = RunCli({QStringLiteral("read"), radio.PortPath(), file, QStringLiteral("--lang"),
                                QStringLiteral("de")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(BackupFiles().size(), 1);
        const QString backup = BackupPath(BackupFiles().first());
        QVERIFY2(backup.endsWith(QStringLiteral("-read.rp16")), qPrintable(backup));
        // A read has nothing to verify, so the backup line is all it prints.
        QCOMPARE(run.out, QStringLiteral("Sicherung: %1\n").arg(backup));
        QCOMPARE(FileBytes(backup), FileBytes(file));
        // The two files being equal is not enough, as both could be wrong in the same way, so one
        // is also compared with what the radio held.
        QCOMPARE(FileBytes(file), ImageBytes(PatternImage(3)));
    }

    // rp16-sim as its own program plays a corrupt block and a restart.
    void simulatorOptions_data()
    {
        QTest::addColumn<QStringList>("simOptions");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // Block 2 starts at 2 × 8 = 16, the first byte of channel 1's record, hence Frequency 1.
        QTest::newRow("corrupt block") << QStringList{QStringLiteral("--corrupt-write-block"), QStringLiteral("2")} << 1
                                       << QStringLiteral("the first in channel 1, column Frequency 1.");
        // The simulator is a process of its own and runs on real time, so this row does wait out
        // the silence that radioSilentAfterTheWrite plays on a test clock.
        QTest::newRow("silent 2 s") << QStringList{QStringLiteral("--silent-after-write"), QStringLiteral("2000")} << 0
                                    << QString();
    }

    void simulatorOptions()
    {
        QFETCH(QStringList, simOptions);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("new.rp16"));
        QVERIFY(WriteImageFile(file, PatternImage(2)).Ok());
        QProcess sim;
        QVERIFY(testing::StartProcess(sim, {BinPath("rp16-sim"), simOptions}));
        // The first line rp16-sim prints is the path of its port. Until it has come there is
        // nothing to write to.
        QTRY_VERIFY(sim.canReadLine());
        const QString port = QString::fromLocal8Bit(sim.readLine()).trimmed();

        const Run run = RunCli({QStringLiteral("write"), port, file, QStringLiteral("--force")});
        // The simulator is ended before the results are looked at, so a failed check does not
        // return with the process still running.
        sim.terminate();
        QVERIFY(sim.waitForFinished(10000));
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 0)
            QVERIFY2(run.out.endsWith(QStringLiteral("Verified.\n")), qPrintable(run.out));
        else
            QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }

    void rowOfRadios_data()
    {
        QTest::addColumn<QList<int>>("corruptBlocks");  // per radio; -1 writes well
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("summary");
        QTest::newRow("three good radios") << QList<int>{-1, -1, -1} << 0 << QStringLiteral("3 written, 0 failed.\n");
        // A failed radio does not end the row: the third one is still written. The summary then
        // lists the failed radio by number with its reason, and the exit code is 1.
        QTest::newRow("the second fails") << QList<int>{-1, 3, -1} << 1
                                          << QStringLiteral("2 written, 1 failed.\nRadio 2: Verifying failed: ");
    }

    // --repeat: the radio in this process plays each radio of the row in
    // turn, from the row's waits between its tries; after the last one
    // Ctrl+C ends the row with the summary (a real Ctrl+C to the program:
    // rowWaitsForTheFirstRadio).
    void rowOfRadios()
    {
        QFETCH(QList<int>, corruptBlocks);
        QFETCH(int, exitCode);
        QFETCH(QString, summary);
        RadioBehaviour first;
        // The player sets the behaviour of the second radio and those after it, so the first one's
        // entry is applied here. Its seed 11 is 10 plus its number, as for the others.
        first.corruptWriteBlock = corruptBlocks[0];
        VirtualRadio radio({first}, PatternImage(11));
        QVERIFY(radio.Start());

        CliHere cli(0);
        // The player follows cli.err by reference, so it sees the messages that the command writes
        // while RunRepeatedWrite is still running.
        RadioRowPlayer player(radio, corruptBlocks, cli.err);
        ProtocolTrace trace(QStringLiteral("write"));
        QTemporaryDir dir;
        RowReport report = RowReport::AtPath(dir.filePath(QStringLiteral("row.csv")));
        report.SetLabel(QStringLiteral("club"));
        // The row asks this function during its waits between tries. A true result stands for
        // Ctrl+C, and without one the row would go on looking for radios.
        const int status = cli::RunRepeatedWrite(WriteRequest(radio.PortPath(), PatternImage(2)),
                                                 TracingOpener(trace), cli.context,
                                                 [&](int) { return player.PauseOrStop(); }, &report);
        QCOMPARE(status, exitCode);
        QVERIFY2(cli.err.contains(summary), qPrintable(cli.err.right(500)));
        // The report has a line for each radio: written, and checked or not.
        QVERIFY2(cli.out.endsWith(QStringLiteral("Report: %1\n").arg(report.Path())), qPrintable(cli.out.right(300)));
        // The fields are time, number, label, backup, written, verified and failure, counted from
        // 0. Splitting at commas works because the label has none. A failure text may be cut by
        // it, but field 6 then still holds its beginning.
        const QStringList lines = QString::fromUtf8(FileBytes(report.Path())).split(QStringLiteral("\r\n"));
        // Each line ends with a line break, so splitting leaves one empty string at the end: three
        // radios give 1 + 3 + 1 = 5 parts.
        QCOMPARE(lines.size(), corruptBlocks.size() + 2);  // the header, the radios, and the end of the last line
        for (int n = 1; n <= corruptBlocks.size(); ++n) {
            const QStringList fields = lines[n].split(u',');
            QCOMPARE(fields.value(1), QString::number(n));
            QCOMPARE(fields.value(2), QStringLiteral("club"));
            QVERIFY2(QFileInfo(fields.value(3)).fileName().contains(QStringLiteral("-before-write")), qPrintable(lines[n]));
            // Also "yes" for the corrupted radio, as its write went through and it was the
            // read-back that found the difference.
            QCOMPARE(fields.value(4), QStringLiteral("yes"));
            const bool good = corruptBlocks[n - 1] < 0;
            QCOMPARE(fields.value(5), good ? QStringLiteral("yes") : QStringLiteral("no"));
            QCOMPARE(fields.value(6).isEmpty(), good);
        }

        // Each radio got its own backup, of its own memory.
        const QStringList backups = BackupFiles();
        QCOMPARE(backups.size(), corruptBlocks.size());
        QSet<QByteArray> backedUp;
        for (const QString& name : backups)
            backedUp.insert(FileBytes(BackupPath(name)));
        // The seeds differ from radio to radio, so a backup taken from the wrong radio, or after
        // its write, would be missing from the set.
        for (int n = 1; n <= corruptBlocks.size(); ++n)
            QVERIFY2(backedUp.contains(ImageBytes(PatternImage(10 + n))), qPrintable(QString::number(n)));
        QCOMPARE(cli.out.count(QStringLiteral("Verified.")), int(corruptBlocks.count(-1)));
    }

    // A radio's line in the row's report, from how its write ended.
    void reportLineOfARadio_data()
    {
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("verifyAsked");
        QTest::addColumn<QString>("fields");  // written, verified, failure
        // Written is "yes" when the job succeeded or got as far as verifying. Verified is "off"
        // when no check was asked for, and otherwise "yes" or "no" by success.
        QTest::newRow("written and checked") << true << int(JobStage::Verifying) << true << QStringLiteral("yes,yes,");
        QTest::newRow("check turned off") << true << int(JobStage::Writing) << false << QStringLiteral("yes,off,");
        // The failure text holds a comma and quotes, so the field is put in quotes and each quote
        // inside it is doubled. That is how a spreadsheet reads it back as one field.
        QTest::newRow("check failed") << false << int(JobStage::Verifying) << true
                                      << QStringLiteral("yes,no,\"Verifying failed: 8 bytes differ, see \"\"x\"\"\"");
        QTest::newRow("write failed") << false << int(JobStage::Writing) << true
                                      << QStringLiteral("no,no,\"Verifying failed: 8 bytes differ, see \"\"x\"\"\"");
        // Two rules meet here: the job failed before writing, so Written is "no", and since no
        // check was asked for, Verified says "off" and not "no".
        QTest::newRow("backup failed") << false << int(JobStage::BackingUp) << false
                                       << QStringLiteral("no,off,\"Verifying failed: 8 bytes differ, see \"\"x\"\"\"");
    }
    void reportLineOfARadio()
    {
        QFETCH(bool, succeeded);
        QFETCH(int, stage);
        QFETCH(bool, verifyAsked);
        QFETCH(QString, fields);
        JobOutcome outcome;
        outcome.succeeded = succeeded;
        // The stage travels through the table as a plain int and becomes a JobStage again here.
        outcome.stage = JobStage(stage);
        outcome.backupPath = QStringLiteral("/b/20260314-090507-ttyUSB0-before-write.rp16");
        // The same message serves each failing row, whatever its stage, because the report line
        // takes the text as it is and does not build one from the stage.
        if (!succeeded)
            outcome.message = QStringLiteral("Verifying failed: 8 bytes differ, see \"x\"");
        const QDateTime time(QDate(2026, 3, 14), QTime(9, 5, 7));
        const RadioReportLine line = RadioReportLineOf(3, outcome, verifyAsked, QStringLiteral("Scouts, spring"), time);
        // The label has a comma and is quoted, while the backup path needs no quotes. The header
        // and both line ends are part of the comparison.
        QCOMPARE(QString::fromUtf8(RowReportCsv({line})),
                 QStringLiteral("Time,Radio,Label,Backup,Written,Verified,Failure\r\n"
                                "2026-03-14 09:05:07,3,\"Scouts, spring\",/b/20260314-090507-ttyUSB0-before-write.rp16,")
                     + fields + QStringLiteral("\r\n"));
    }

    // The report is written whole after each radio, over its own file only:
    // a file that stands at the chosen name is refused before the row, and
    // one changed or put in place meanwhile is left alone.
    void reportNeverReplacesAnotherFile()
    {
        QTemporaryDir dir;
        const QString taken = dir.filePath(QStringLiteral("taken.csv"));
        QVERIFY(WriteFile(taken, "somebody's table"));
        QVERIFY2(RowReport::AtPath(taken).Check().contains(QStringLiteral("exists already")),
                 qPrintable(RowReport::AtPath(taken).Check()));
        // A report whose folder does not exist is refused by Check too, so the user learns of it
        // before the first radio and not after it.
        QVERIFY(!RowReport::AtPath(dir.filePath(QStringLiteral("no/such/folder.csv"))).Check().isEmpty());

        const QString path = dir.filePath(QStringLiteral("row.csv"));
        RowReport report = RowReport::AtPath(path);
        QVERIFY(report.Check().isEmpty());
        QVERIFY(!report.Written());
        JobOutcome good;
        good.succeeded = true;
        // Add returns an empty text when the report was written, and otherwise what went wrong.
        QVERIFY(report.Add(RadioReportLineOf(1, good, true, QString())).isEmpty());
        QVERIFY(report.Add(RadioReportLineOf(2, good, true, QString())).isEmpty());
        QCOMPARE(report.Path(), path);
        // The header and two radios make three lines. The file is written anew with each Add, so a
        // repeated header would show here.
        QCOMPARE(FileBytes(path).count("\r\n"), 3);

        // Opened in a spreadsheet and saved between two radios.
        QVERIFY(WriteFile(path, "edited by hand"));
        // The file no longer holds what the report last wrote, so Add leaves it alone and goes on
        // under the next free name, without calling that a failure.
        QVERIFY(report.Add(RadioReportLineOf(3, good, true, QString())).isEmpty());
        QCOMPARE(FileBytes(path), QByteArray("edited by hand"));
        QCOMPARE(report.Path(), dir.filePath(QStringLiteral("row-2.csv")));
        // The new file starts over with the header and all three radios, so no line is lost with
        // the file that was given up.
        QCOMPARE(FileBytes(report.Path()).count("\r\n"), 4);  // every line so far

        // In the data folder, a name of the same second takes the next number.
        const QString folder = dir.filePath(QStringLiteral("reports"));
        RowReport first = RowReport::InFolder(folder, QStringLiteral("a.csv"));
        // Both reports are set up with the same name before either has written, so the second
        // finds a.csv taken when it comes to its first Add. A name chosen by the report itself
        // moves on to the next number, while one chosen by the user is refused if it exists.
        RowReport second = RowReport::InFolder(folder, QStringLiteral("a.csv"));
        QVERIFY(first.Check().isEmpty());
        QVERIFY(first.Add(RadioReportLineOf(1, good, true, QString())).isEmpty());
        QVERIFY(second.Add(RadioReportLineOf(1, good, false, QString())).isEmpty());
        QCOMPARE(QFileInfo(first.Path()).fileName(), QStringLiteral("a.csv"));
        QCOMPARE(QFileInfo(second.Path()).fileName(), QStringLiteral("a-2.csv"));
        QCOMPARE(RowReportFileName(QDateTime(QDate(2026, 3, 14), QTime(9, 5, 7)), QStringLiteral("/dev/ttyUSB0")),
                 QStringLiteral("20260314-090507-ttyUSB0-write-several.csv"));
    }

    // rp16-cli write --repeat --report FILE --label TEXT as a process: a
    // line per radio, and "Report: FILE" at the end.
    void rowKeepsAReport()
    {
        VirtualRadio radio({}, PatternImage(11));
        QVERIFY(radio.Start());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("fleet.rp16"));
        QVERIFY(WriteImageFile(file, PatternImage(2)).Ok());
        const QString report = dir.filePath(QStringLiteral("spring.csv"));

        QProcess cli;
        QString err;
        QVERIFY(testing::StartProcess(
            cli, {BinPath("rp16-cli"),
                  {QStringLiteral("write"), QStringLiteral("--repeat"), QStringLiteral("--force"), QStringLiteral("--report"),
                   report, QStringLiteral("--label"), QStringLiteral("Scouts, spring"), radio.PortPath(), file}}));
        // Reading empties the process's buffer, so the text is gathered in err and searched as a
        // whole. A message that arrives in two pieces is found all the same.
        auto seen = [&](const QString& text) {
            err += QString::fromUtf8(cli.readAllStandardError());
            return err.contains(text);
        };
        // Ctrl+C is sent once the first radio's result is out, when its line has something to
        // report.
        QTRY_VERIFY2_WITH_TIMEOUT(seen(QStringLiteral("Radio 1 done.")), qPrintable(err.right(300)), 20000);
        ::kill(pid_t(cli.processId()), SIGINT);
        QVERIFY(cli.waitForFinished(10000));
        const QString out = QString::fromUtf8(cli.readAllStandardOutput());
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY2(out.endsWith(QStringLiteral("Report: %1\n").arg(report)), qPrintable(out));
        const QStringList lines = QString::fromUtf8(FileBytes(report)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.value(0), QStringLiteral("Time,Radio,Label,Backup,Written,Verified,Failure"));
        // The empty end after the last comma is the Failure field. The label keeps its quotes
        // because of its comma, and the group captures the backup's path.
        const QRegularExpression line(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,1,\"Scouts, spring\",(.+),yes,yes,$"));
        const QRegularExpressionMatch match = line.match(lines.value(1));
        QVERIFY2(match.hasMatch(), qPrintable(lines.value(1)));
        QCOMPARE(FileBytes(match.captured(1)), ImageBytes(PatternImage(11)));  // the radio's backup
        // The header, one radio and the empty end. The radio stayed on after its write, so this
        // also shows that it was not written a second time.
        QCOMPARE(lines.size(), 3);
    }

    // What is wrong with the report's options is found before the radio is asked.
    void reportRefusedBeforeSending_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // EXISTING is replaced by the real path in the test, as the temporary folder does not
        // exist yet when the table is made. A file in the way gives exit 1, while options that do
        // not fit together give exit 2.
        QTest::newRow("the file exists") << QStringList{QStringLiteral("--repeat"), QStringLiteral("--report"), QStringLiteral("EXISTING")}
                                         << QStringLiteral("en") << 1
                                         << QStringLiteral("exists already; a report never replaces a file. Choose another name.");
        QTest::newRow("the file exists, German")
            << QStringList{QStringLiteral("--repeat"), QStringLiteral("--report"), QStringLiteral("EXISTING")} << QStringLiteral("de") << 1
            << QStringLiteral("gibt es schon; ein Bericht ersetzt nie eine Datei. Wählen Sie einen anderen Namen.");
        QTest::newRow("the file exists, Chinese")
            << QStringList{QStringLiteral("--repeat"), QStringLiteral("--report"), QStringLiteral("EXISTING")} << QStringLiteral("zh") << 1
            << QStringLiteral("已存在；报告从不替换已有文件。请另选一个名称。");
        QTest::newRow("without --repeat") << QStringList{QStringLiteral("--report"), QStringLiteral("new.csv")}
                                          << QStringLiteral("en") << 2 << QStringLiteral("--report and --label go with --repeat");
        QTest::newRow("a label without a report") << QStringList{QStringLiteral("--repeat"), QStringLiteral("--label"), QStringLiteral("x")}
                                                  << QStringLiteral("en") << 2 << QStringLiteral("give --report FILE too");
    }
    void reportRefusedBeforeSending()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, language);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        VirtualRadio radio({}, PatternImage(1));
        QVERIFY(radio.Start());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("fleet.rp16"));
        QVERIFY(WriteImageFile(file, PatternImage(2)).Ok());
        const QString existing = dir.filePath(QStringLiteral("existing.csv"));
        QVERIFY(WriteFile(existing, "kept"));
        // Rows without the placeholder pass through unchanged.
        options.replaceInStrings(QStringLiteral("EXISTING"), existing);
        const Run run = RunCli(QStringList{QStringLiteral("write"), QStringLiteral("--force"), QStringLiteral("--lang"), language}
                               + options + QStringList{radio.PortPath(), file});
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(radio.Received(), QByteArray());
        QCOMPARE(FileBytes(existing), QByteArray("kept"));
    }

    // Started before the first radio is on: no radio is counted, the row
    // waits for one and writes it as radio 1.
    void rowWaitsForTheFirstRadio()
    {
        VirtualRadio radio({}, PatternImage(11));
        QVERIFY(radio.Start());
        // The port stays there while the radio is off, so the program can open it and simply gets
        // no answer.
        radio.SwitchOff();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("fleet.rp16"));
        QVERIFY(WriteImageFile(file, PatternImage(2)).Ok());

        QProcess cli;
        QString err;
        QVERIFY(testing::StartProcess(
            cli, {BinPath("rp16-cli"), {QStringLiteral("write"), QStringLiteral("--repeat"), QStringLiteral("--force"), radio.PortPath(), file}}));
        auto seen = [&](const QString& text) {
            err += QString::fromUtf8(cli.readAllStandardError());
            return err.contains(text);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(seen(QStringLiteral("No radio answers on %1. Connect a radio").arg(radio.PortPath())),
                                  qPrintable(err.right(300)), 20000);
        // Switched on after the program has said that nobody answers, so the radio surely comes
        // during the row's wait.
        radio.SwitchOn(PatternImage(11));
        QTRY_VERIFY2_WITH_TIMEOUT(seen(QStringLiteral("Radio 1 done.")), qPrintable(err.right(300)), 20000);
        ::kill(pid_t(cli.processId()), SIGINT);
        QVERIFY(cli.waitForFinished(10000));
        // The summary is printed after Ctrl+C, when seen is no longer called, so what is left in
        // the pipe has to be fetched once the process has ended.
        err += QString::fromUtf8(cli.readAllStandardError());
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY2(err.endsWith(QStringLiteral("1 written, 0 failed.\n")), qPrintable(err.right(300)));
        // The colon matters: the summary itself says "0 failed." and must not be taken for a
        // failure. The tries before the radio came must not count as a failed radio.
        QVERIFY(!err.contains(QStringLiteral("failed:")));
        QCOMPARE(ImageBytes(radio.Memory()).left(992), ImageBytes(PatternImage(2)).left(992));
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // It has a name so that it lives until qExec has returned. A temporary would be gone before
    // the first test ran.
    const TestHome home;
    qRegisterMetaType<RadioBehaviour>();
    TestSafeWrite t;
    // The result is the number of failed tests, so the process exits with 0 when all of them pass.
    return QTest::qExec(&t, argc, argv);
}

#include "test_safe_write.moc"
