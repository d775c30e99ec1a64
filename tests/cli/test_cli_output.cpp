// rp16-cli's standard output that cannot take what the command writes: a
// full device, a closed descriptor. Every command says so on standard error
// and fails (diff with 2, its status for trouble), a file it wrote stays
// written and is named; a reader that goes away still ends it by SIGPIPE.
#include "cli_process.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

using namespace rp16::testing;

namespace {

// Each state makes a write fail in its own way: Full with ENOSPC, Closed with EBADF, and Gone with
// SIGPIPE, which ends the process before it can report anything.
enum class Output { Full, Closed, Gone };

// Runs rp16-cli inside dir, so that the arguments can be bare names such as a.rp16 and the
// messages repeat them in that form. Language and locale are fixed because the tests compare the
// wording.
ProcessResult RunCliWithOutput(const QStringList& args, Output output, const QString& dir)
{
    ProcessRequest request{CliPath(), args + QStringList{QStringLiteral("--lang"), QStringLiteral("en")}};
    request.Locale(QStringLiteral("C.UTF-8"));
    request.inChild = [output, dir] {
        (void)!chdir(QFile::encodeName(dir).constData());
        // An ignored signal stays ignored across exec. If the test itself was started with SIGPIPE
        // ignored, the program would get EPIPE from its write and live on, and the Gone case would
        // fail.
        signal(SIGPIPE, SIG_DFL);
        switch (output) {
        case Output::Full: {
            const int fd = open("/dev/full", O_WRONLY | O_NOCTTY);
            if (fd >= 0)
                dup2(fd, STDOUT_FILENO);
            break;
        }
        // A file opened later takes the lowest free descriptor, which can now be 1. Text meant for
        // standard output could then end up in an image, which is one reason the test checks the
        // image's size afterwards.
        case Output::Closed: close(STDOUT_FILENO); break;
        case Output::Gone: {  // a pipe whose reader has ended
            int ends[2];
            if (pipe(ends) == 0) {
                dup2(ends[1], STDOUT_FILENO);
                // The child's own read end has to go too; while it is open the pipe still has a
                // reader and a short output would simply fit in its buffer.
                close(ends[0]);
            }
            break;
        }
        }
    };
    return RunProcess(request);
}

QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QStringList S(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list.append(QString::fromUtf8(t));
    return list;
}

}  // namespace

class TestCliOutput : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private Q_SLOTS:
    // Runs before each test and each data row, because set and import rewrite a.rp16 and the next
    // row needs it blank again. That is also why new gets --force: the files of the row before are
    // still there.
    void init()
    {
        QVERIFY(dir_.isValid());
        const QString dir = dir_.path();
        QVERIFY(RunCli({QStringLiteral("new"), QDir(dir).filePath(QStringLiteral("a.rp16")), QStringLiteral("--force")})
                    .exitCode == 0);
        QVERIFY(RunCli({QStringLiteral("new"), QDir(dir).filePath(QStringLiteral("b.rp16")), QStringLiteral("--force")})
                    .exitCode == 0);
        // Gives diff something to print, and import something to change in a.rp16. The export has
        // to come after this, so that b.csv carries the new frequency.
        QVERIFY(RunCli({QStringLiteral("set"), QDir(dir).filePath(QStringLiteral("b.rp16")), QStringLiteral("1"),
                        QStringLiteral("1"), QStringLiteral("446.1")})
                    .exitCode == 0);
        QVERIFY(RunCli({QStringLiteral("export"), QDir(dir).filePath(QStringLiteral("b.rp16")),
                        QDir(dir).filePath(QStringLiteral("b.csv"))})
                    .exitCode == 0);
    }

    void outputThatCannotBeWritten_data()
    {
        QTest::addColumn<QStringList>("args");
        // For diff, 1 already means that the images differ, so only 2 can tell a script that the
        // output was lost.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("written");  // the file the command wrote all the same
        const QList<std::tuple<const char*, QStringList, int, const char*>> commands{
            {"show", S({"show", "a.rp16"}), 1, ""},
            {"show --tsv", S({"show", "a.rp16", "--tsv"}), 1, ""},
            {"ports", S({"ports"}), 1, ""},
            {"ports --tsv", S({"ports", "--tsv"}), 1, ""},
            {"--help", S({"--help"}), 1, ""},
            {"--version", S({"--version"}), 1, ""},
            {"a command's --help", S({"show", "--help"}), 1, ""},
            {"set", S({"set", "a.rp16", "2", "1", "446.3"}), 1, "a.rp16"},
            {"import", S({"import", "a.rp16", "b.csv"}), 1, "a.rp16"},
            {"diff, different", S({"diff", "a.rp16", "b.rp16"}), 2, ""},
            {"export to -", S({"export", "a.rp16", "-"}), 1, ""},
        };
        // The end of the row's name is more than a label: the test picks the closed descriptor
        // when the name ends in closed, and the full device otherwise.
        for (const auto& [name, args, status, written] : commands) {
            QTest::addRow("%s, a full device", name) << args << status << QString::fromUtf8(written);
            QTest::addRow("%s, closed", name) << args << status << QString::fromUtf8(written);
        }
    }
    void outputThatCannotBeWritten()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, written);
        const bool closed = QString::fromUtf8(QTest::currentDataTag()).endsWith(QLatin1String("closed"));
        const QString writtenPath = QDir(dir_.path()).filePath(written);
        // Read before the run to prove a change afterwards. With no file to expect, the path would
        // be the folder itself, so nothing is read.
        const QByteArray before = written.isEmpty() ? QByteArray() : ReadAll(writtenPath);
        const ProcessResult run = RunCliWithOutput(args, closed ? Output::Closed : Output::Full, dir_.path());
        QVERIFY(run.ExitedNormally());
        QCOMPARE(run.exitCode, status);
        const QString reason = SystemText(closed ? EBADF : ENOSPC);
        QVERIFY2(run.Err().contains(QStringLiteral("standard output cannot be written: ") + reason), qPrintable(run.Err()));
        if (!written.isEmpty()) {
            QVERIFY2(run.Err().contains(QStringLiteral("Written all the same, and kept: %1.").arg(written)),
                     qPrintable(run.Err()));
            const QByteArray after = ReadAll(writtenPath);
            // The right size and a different content together show that the whole image was
            // written: neither cut short, nor left as init() made it.
            QCOMPARE(after.size(), qsizetype(1024));
            QVERIFY(after != before);
        }
    }

    // A diff that finds nothing prints nothing: nothing is lost.
    void nothingWrittenIsNothingLost()
    {
        const ProcessResult run = RunCliWithOutput(S({"diff", "a.rp16", "a.rp16"}), Output::Full, dir_.path());
        QCOMPARE(run.Status(), 0);
        QCOMPARE(run.Err(), QString());
    }

    // A reader that has gone away ends the program by SIGPIPE, as it ends
    // every other tool in a pipeline, without a message.
    void readerGoneIsSigpipe()
    {
        const ProcessResult run = RunCliWithOutput(S({"show", "a.rp16"}), Output::Gone, dir_.path());
        QVERIFY(run.ended);
        // ended rules out a run stopped by the deadline, and crashed tells a death by signal from
        // an ordinary exit. In that case exitCode holds the signal's number, 13 for SIGPIPE on
        // Linux.
        QVERIFY(run.crashed);
        QCOMPARE(run.exitCode, int(SIGPIPE));
        QCOMPARE(run.Err(), QString());
    }
};

QTEST_GUILESS_MAIN(TestCliOutput)
#include "test_cli_output.moc"
