// The POSIX serial port against a real pseudo-terminal: what it opens and
// refuses and why, the line settings it makes and puts back, and its time-outs.
#include "test_language.h"

#include "link_fixtures.h"

#include "link/diagnosis_texts.h"
#include "link/link_texts.h"
#include "platform/low_latency.h"
#include "platform/posix_serial_port.h"
#include "texts/languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

using namespace rp16;
using namespace rp16::test;
using Clock = std::chrono::steady_clock;

Q_DECLARE_METATYPE(rp16::PortOpenReason)

namespace {

long long MsBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(b - a).count();
}

int BytesWaiting(int fd)
{
    int waiting = -1;
    ioctl(fd, FIONREAD, &waiting);
    return waiting;
}

// Runs body in a forked child process; its text and exit status come back.
struct ChildText {
    int status = -1;
    QByteArray text;
};
ChildText FromChild(const std::function<QByteArray()>& body)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t child = fork();
    if (child < 0)
        return {};
    if (child == 0) {
        ::close(fds[0]);
        const QByteArray text = body();
        [[maybe_unused]] const ssize_t w = ::write(fds[1], text.constData(), std::size_t(text.size()));
        _exit(0);
    }
    ::close(fds[1]);
    ChildText result;
    char buffer[1024];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        result.text.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

termios SettingsOf(int fd)
{
    termios t{};
    tcgetattr(fd, &t);
    return t;
}

}  // namespace

class TestSerialPort : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyByteValuePassesBothWays()
    {
        PtyPair pty;
        QVERIFY(pty.Ok());
        PortOpenResult opened = OpenSerialPort(pty.slavePath);
        QVERIFY(opened.Ok());
        opened.port->Configure();

        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        const auto* data = reinterpret_cast<const std::uint8_t*>(all.constData());

        // Out: nothing added (ONLCR), nothing dropped.
        QCOMPARE(opened.port->Write(data, 256), 256);
        QCOMPARE(pty.ReadMaster(512, 200), all);

        // In: nothing swallowed (IXON, ICANON, ISIG), nothing translated
        // (ICRNL), nothing echoed back.
        QCOMPARE(::write(pty.master, all.constData(), 256), 256);
        QByteArray in(256, '\0');
        QCOMPARE(opened.port->Read(reinterpret_cast<std::uint8_t*>(in.data()), 256), 256);
        QCOMPARE(in, all);
        QCOMPARE(pty.ReadMaster(1, 100), QByteArray());
    }

    // A purge right after a write must not take back what the write sent;
    // on a pty the bytes can still be between the two ends when it comes.
    void purgeAfterWriteKeepsTheBytes()
    {
        PtyPair pty;
        QVERIFY(pty.Ok());
        PortOpenFailure failure;
        const std::unique_ptr<PosixSerialPort> port = PosixSerialPort::Open(pty.slavePath, failure);
        QVERIFY(port);
        port->Configure();
        const QByteArray data = QByteArray(reinterpret_cast<const char*>(PatternImage(4).bytes.data()), 200);
        for (int round = 0; round < 5; ++round) {
            QCOMPARE(port->Write(reinterpret_cast<const std::uint8_t*>(data.constData()), int(data.size())),
                     int(data.size()));
            port->Purge();
            QCOMPARE(pty.ReadMaster(int(data.size()), 1000), data);
        }
        // What came in and was not read is gone.
        QCOMPARE(::write(pty.master, "stale", 5), ssize_t(5));
        QTRY_COMPARE(BytesWaiting(port->Descriptor()), 5);
        port->Purge();
        QCOMPARE(BytesWaiting(port->Descriptor()), 0);
    }

    // A driver without a low-latency mode (a pseudo-terminal has none)
    // refuses it quietly: the port opens and carries bytes as before.
    void lowLatencyRefusedQuietly()
    {
        PtyPair pty;
        QVERIFY(pty.Ok());
        PortOpenFailure failure;
        const std::unique_ptr<PosixSerialPort> port = PosixSerialPort::Open(pty.slavePath, failure);
        QVERIFY(port);
        QVERIFY(!RequestLowLatency(port->Descriptor()));
        port->Configure();
        const std::uint8_t byte = 0x06;
        QCOMPARE(port->Write(&byte, 1), 1);
        QCOMPARE(pty.ReadMaster(1, 1000), QByteArray(1, '\x06'));
    }

    void lineSettings_data()
    {
        QTest::addColumn<tcflag_t>("cflagOn");
        QTest::addColumn<tcflag_t>("iflagOn");
        QTest::addColumn<speed_t>("speed");
        QTest::newRow("fresh terminal") << tcflag_t(0) << tcflag_t(0) << speed_t(B38400);
        QTest::newRow("hardware flow control on") << tcflag_t(CRTSCTS) << tcflag_t(0) << speed_t(B38400);
        QTest::newRow("hang-up on close on") << tcflag_t(HUPCL) << tcflag_t(0) << speed_t(B38400);
        QTest::newRow("both, and software flow control") << tcflag_t(CRTSCTS | HUPCL) << tcflag_t(IXOFF | IXANY)
                                                         << speed_t(B38400);
        // A pty drops PARENB, so that row asks for it without counting on it.
        QTest::newRow("7 bits, 2 stop bits at 1200 with parity checks")
            << tcflag_t(PARODD | CSTOPB) << tcflag_t(INPCK | ISTRIP) << speed_t(B1200);
    }

    void lineSettings()
    {
        QFETCH(tcflag_t, cflagOn);
        QFETCH(tcflag_t, iflagOn);
        QFETCH(speed_t, speed);
        PtyPair pty;
        QVERIFY(pty.Ok());
        const int observer = ::open(QFile::encodeName(pty.slavePath).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(observer >= 0);
        termios before = SettingsOf(observer);
        before.c_cflag |= cflagOn;
        before.c_iflag |= iflagOn;
        if (cflagOn & CSTOPB)
            before.c_cflag = (before.c_cflag & ~tcflag_t(CSIZE)) | CS7 | PARENB;
        cfsetispeed(&before, speed);
        cfsetospeed(&before, speed);
        before.c_cc[VSTART] = 0x01;  // special characters must survive as set
        before.c_cc[VINTR] = 0x7E;
        QCOMPARE(tcsetattr(observer, TCSANOW, &before), 0);
        before = SettingsOf(observer);
        QCOMPARE(before.c_cflag & cflagOn, cflagOn);  // the terminal keeps what the row sets

        {
            PortOpenResult opened = OpenSerialPort(pty.slavePath);
            QVERIFY(opened.Ok());
            opened.port->Configure();
            const termios after = SettingsOf(observer);

            QCOMPARE(cfgetospeed(&after), speed_t(B9600));
            QCOMPARE(cfgetispeed(&after), speed_t(B9600));
            QCOMPARE(after.c_cflag & CSIZE, tcflag_t(CS8));
            QCOMPARE(after.c_cflag & (PARENB | CSTOPB), tcflag_t(0));
            QCOMPARE(after.c_cflag & (CREAD | CLOCAL), tcflag_t(CREAD | CLOCAL));
            QCOMPARE(after.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP | INPCK), tcflag_t(0));
            QCOMPARE(after.c_oflag & OPOST, tcflag_t(0));
            QCOMPARE(after.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), tcflag_t(0));

            QCOMPARE(after.c_cflag & CRTSCTS, before.c_cflag & CRTSCTS);
            QCOMPARE(after.c_cflag & HUPCL, before.c_cflag & HUPCL);
            QCOMPARE(after.c_cc[VSTART], before.c_cc[VSTART]);
            QCOMPARE(after.c_cc[VSTOP], before.c_cc[VSTOP]);
            QCOMPARE(after.c_cc[VINTR], before.c_cc[VINTR]);
        }
        // Closed, the port has the settings it was found with.
        const termios closed = SettingsOf(observer);
        QCOMPARE(closed.c_iflag, before.c_iflag);
        QCOMPARE(closed.c_oflag, before.c_oflag);
        QCOMPARE(closed.c_cflag, before.c_cflag);
        QCOMPARE(closed.c_lflag, before.c_lflag);
        QCOMPARE(cfgetospeed(&closed), speed);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(closed.c_cc), NCCS),
                 QByteArray(reinterpret_cast<const char*>(before.c_cc), NCCS));
        ::close(observer);
    }

    // The terminal the program runs in, by its own name or as /dev/tty, is
    // refused, and its settings stay as they were.
    void ownTerminalRefused_data()
    {
        QTest::addColumn<bool>("asDevTty");
        QTest::newRow("by its name") << false;
        QTest::newRow("as /dev/tty") << true;
    }
    void ownTerminalRefused()
    {
        QFETCH(bool, asDevTty);
        PtyPair pty;
        QVERIFY(pty.Ok());
        const ChildText child = FromChild([&] {
            // A session of its own, whose controlling terminal is the pty.
            QByteArray text;
            const int tty = setsid() >= 0 ? ::open(QFile::encodeName(pty.slavePath).constData(), O_RDWR) : -1;
            if (tty < 0)
                return QByteArray("no controlling terminal");
            const termios before = SettingsOf(tty);
            const PortOpenResult opened = OpenSerialPort(asDevTty ? QStringLiteral("/dev/tty") : pty.slavePath);
            const termios after = SettingsOf(tty);
            if (opened.Ok())
                return QByteArray("opened");
            if (opened.failure.reason != PortOpenReason::OwnTerminal)
                return "wrong reason: " + PortOpenFailedMessage(opened.failure).toUtf8();
            if (std::memcmp(&before, &after, sizeof before) != 0)
                return QByteArray("settings changed");
            for (int language = 0; language < LanguageCount(); ++language) {
                const TestLanguage inLanguage(language);
                text += PortOpenFailedMessage(opened.failure).toUtf8() + '\x1e';
            }
            return text;
        });
        const QByteArray& text = child.text;
        const QStringList messages = QString::fromUtf8(text).split(u'\x1e', Qt::SkipEmptyParts);
        QCOMPARE(messages.size(), LanguageCount());
        for (int language = 0; language < LanguageCount(); ++language) {
            QVERIFY2(messages[language].startsWith(TextIn(language, "link", PortOpenFailedText)), text.constData());
            QVERIFY2(messages[language].contains(TextIn(language, "link", ControllingTerminalText).arg(QString()).left(4)),
                     text.constData());
        }
    }

    // Lower bounds only: the time-outs are the least a silent line costs.
    void readTimeouts_data()
    {
        QTest::addColumn<int>("waiting");
        QTest::addColumn<int>("requested");
        QTest::newRow("complete") << 12 << 12;
        QTest::newRow("more than asked") << 13 << 12;
        QTest::newRow("short: ends on the gap") << 3 << 12;
        QTest::newRow("nothing: ends on the total") << 0 << 1;
    }

    void readTimeouts()
    {
        QFETCH(int, waiting);
        QFETCH(int, requested);
        PtyPair pty;
        QVERIFY(pty.Ok());
        PortOpenResult opened = OpenSerialPort(pty.slavePath);
        QVERIFY(opened.Ok());
        opened.port->Configure();
        const QByteArray sent(waiting, '\x5A');
        if (waiting > 0)
            QCOMPARE(::write(pty.master, sent.constData(), std::size_t(waiting)), ssize_t(waiting));

        std::uint8_t buffer[64] = {};
        const auto start = Clock::now();
        const int got = opened.port->Read(buffer, requested);
        const long long elapsed = MsBetween(start, Clock::now());
        QCOMPARE(got, std::min(waiting, requested));
        const int total = ReadTotalPerByteMs * requested + ReadTotalConstantMs;
        if (waiting == 0)
            QVERIFY2(elapsed >= total - 1, qPrintable(QString::number(elapsed)));
        else if (waiting < requested) {
            // The gap ends it, not the total.
            QVERIFY2(elapsed >= ReadIntervalTimeoutMs - 1, qPrintable(QString::number(elapsed)));
            QVERIFY2(elapsed < total - 100, qPrintable(QString::number(elapsed)));
        }
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<PortOpenReason>("reason");
        QTest::newRow("missing path") << QStringLiteral("missing") << PortOpenReason::NoSuchPort;
        QTest::newRow("missing bare name") << QStringLiteral("bare") << PortOpenReason::NoSuchPort;
        QTest::newRow("empty name") << QStringLiteral("empty") << PortOpenReason::NoPortNamed;
        QTest::newRow("regular file") << QStringLiteral("file") << PortOpenReason::NotATerminal;
        QTest::newRow("directory") << QStringLiteral("dir") << PortOpenReason::NotATerminal;
        QTest::newRow("fifo") << QStringLiteral("fifo") << PortOpenReason::NotATerminal;
        QTest::newRow("device that is no terminal") << QStringLiteral("null") << PortOpenReason::NotATerminal;
    }

    void refusedNames()
    {
        QFETCH(QString, kind);
        QFETCH(PortOpenReason, reason);
        QTemporaryDir dir;
        QString name;
        QString path;
        const QByteArray fileContent = "not a port\n";
        if (kind == QLatin1String("missing")) {
            name = path = dir.filePath(QStringLiteral("ttyNone"));
        } else if (kind == QLatin1String("bare")) {
            name = QStringLiteral("rp16-no-such-port");
            path = QStringLiteral("/dev/rp16-no-such-port");
        } else if (kind == QLatin1String("empty")) {
            // Nothing to look for: not even /dev itself is tried.
        } else if (kind == QLatin1String("file")) {
            name = path = dir.filePath(QStringLiteral("ttyFile"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(fileContent);
        } else if (kind == QLatin1String("dir")) {
            name = path = dir.path();
        } else if (kind == QLatin1String("fifo")) {
            name = path = dir.filePath(QStringLiteral("ttyFifo"));
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            name = path = QStringLiteral("/dev/null");
        }

        const PortOpenResult opened = OpenSerialPort(name);
        QVERIFY(!opened.Ok());
        QCOMPARE(opened.failure.reason, reason);
        QCOMPARE(opened.failure.path, path);
        for (int language = 0; language < LanguageCount(); ++language) {
            const TestLanguage inLanguage(language);
            const QString message = PortOpenFailedMessage(opened.failure);
            QVERIFY2(message.startsWith(TextIn(language, "link", PortOpenFailedText)), qPrintable(message));
            QVERIFY2(message.contains(path), qPrintable(message));
            // No name: the ports there are, as for a port that is missing.
            if (kind == QLatin1String("empty"))
                QVERIFY2(message.contains(TextIn(language, "link", NoPortNamedText))
                             && message.endsWith(TextIn(language, "link", UsbCableNamesText)),
                         qPrintable(message));
        }
        // Nothing is created and nothing is touched.
        if (kind == QLatin1String("missing"))
            QVERIFY(!QFileInfo::exists(path));
        if (kind == QLatin1String("file")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), fileContent);
        }
    }

    void busyPort_data()
    {
        QTest::addColumn<bool>("byRp16");
        QTest::newRow("held by another rp16") << true;
        QTest::newRow("locked by another program") << false;
    }

    void busyPort()
    {
        QFETCH(bool, byRp16);
        PtyPair pty;
        QVERIFY(pty.Ok());
        std::unique_ptr<SerialPort> holder;
        int otherFd = -1;
        if (byRp16) {
            PortOpenResult first = OpenSerialPort(pty.slavePath);
            QVERIFY(first.Ok());
            holder = std::move(first.port);
        } else {
            otherFd = ::open(QFile::encodeName(pty.slavePath).constData(), O_RDWR | O_NOCTTY);
            QVERIFY(otherFd >= 0);
            QCOMPARE(flock(otherFd, LOCK_EX | LOCK_NB), 0);
        }

        const PortOpenResult second = OpenSerialPort(pty.slavePath);
        QVERIFY(!second.Ok());
        QCOMPARE(second.failure.reason, PortOpenReason::Busy);
        const TestLanguage german(1);
        QVERIFY(PortOpenFailedMessage(second.failure).contains(TextIn(1, "link", PortBusyText).arg(pty.slavePath)));

        // Once let go, the port is free again.
        holder.reset();
        if (otherFd >= 0)
            ::close(otherFd);
        QVERIFY(OpenSerialPort(pty.slavePath).Ok());
        QVERIFY(OpenSerialPort(pty.slavePath).Ok());
    }

    void permissionDeniedNamesTheGroup()
    {
        PtyPair pty;
        QVERIFY(pty.Ok());
        const QByteArray path = QFile::encodeName(pty.slavePath);
        QString expectedGroup;
        QString message;
        if (geteuid() != 0) {
            // Our own terminal, closed to everyone: its group is tty.
            struct stat st{};
            QCOMPARE(stat(path.constData(), &st), 0);
            QCOMPARE(chmod(path.constData(), 0), 0);
            const group* g = getgrgid(st.st_gid);
            QVERIFY(g);
            expectedGroup = QString::fromLocal8Bit(g->gr_name);
            const PortOpenResult opened = OpenSerialPort(pty.slavePath);
            QVERIFY(!opened.Ok());
            QCOMPARE(opened.failure.reason, PortOpenReason::PermissionDenied);
            message = PortOpenFailedMessage(opened.failure);
        } else {
            // root may open anything: try as nobody, on a port of group dialout.
            const group* g = getgrnam("dialout");
            if (!g)
                QSKIP("no group dialout to hand the port to");
            expectedGroup = QStringLiteral("dialout");
            QCOMPARE(chown(path.constData(), 0, g->gr_gid), 0);
            QCOMPARE(chmod(path.constData(), 0660), 0);
            const ChildText child = FromChild([&] {
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(3);
                const PortOpenResult opened = OpenSerialPort(pty.slavePath);
                return opened.Ok() ? QByteArray("opened")
                       : opened.failure.reason != PortOpenReason::PermissionDenied
                           ? QByteArray("wrong reason")
                           : PortOpenFailedMessage(opened.failure).toUtf8();
            });
            QCOMPARE(child.status, 0);
            message = QString::fromUtf8(child.text);
        }
        QVERIFY2(message.startsWith(TextIn(0, "link", PortOpenFailedText)), qPrintable(message));
        QVERIFY2(message.contains(pty.slavePath), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("group ") + expectedGroup), qPrintable(message));
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const TestHome home;
    TestSerialPort t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_serial_port.moc"
