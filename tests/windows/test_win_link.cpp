// The radio link on Windows: the Win32 serial port against the virtual
// radio on a COM port (tools/windows/test.sh maps rp16-sim's pseudo-terminal
// to it), its line settings and time-outs, the transfers byte for byte, the
// failures a user meets when opening a port, and rp16-cli as a process.
#include "link/port_hints.h"
#include "link/port_open_failure.h"
#include "link/transfer_exchange.h"
#include "platform/win_serial_port.h"
#include "ports/port_listing.h"
#include "ports/usb_device_ids.h"
#include "test_language.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

using namespace rp16;

Q_DECLARE_METATYPE(rp16::PortOpenReason)

namespace {

// The COM port of a radio that answers (its memory at start is the image
// file RP16_TEST_RADIO_IMAGE names), and of one that never answers.
QString RadioPort() { return qEnvironmentVariable("RP16_TEST_RADIO_PORT"); }
QString SilentPort() { return qEnvironmentVariable("RP16_TEST_SILENT_PORT"); }

#define REQUIRE_RADIO()                                                                               \
    if (RadioPort().isEmpty() || SilentPort().isEmpty())                                              \
        QSKIP("no virtual radio on a COM port: run tools/windows/test.sh");

MemoryImage PatternImage(int seed)
{
    MemoryImage image;
    for (int i = 0; i < ImageSize; ++i)
        image[i] = std::uint8_t((i * 37 + seed * 101 + (i >> 8)) & 0xFF);
    return image;
}

QByteArray ImageBytes(const MemoryImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.bytes.data()), ImageSize);
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::unique_ptr<WinSerialPort> OpenPort(const QString& name)
{
    PortOpenFailure failure;
    return WinSerialPort::Open(name, failure);
}

// The port as another program opens it.
HANDLE OpenRaw(const QString& name)
{
    return CreateFileW(WinSerialPort::PathForName(name).toStdWString().c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

DCB LineOf(HANDLE handle)
{
    DCB d{};
    d.DCBlength = sizeof d;
    GetCommState(handle, &d);
    return d;
}

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run RunCli(const QStringList& args)
{
    QProcess process;
    process.start(QDir(qEnvironmentVariable("RP16_BIN_DIR")).filePath(QStringLiteral("rp16-cli.exe")), args);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace

class TestWinLink : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // First of all, before any write below changes the radio's memory.
    void readGivesTheRadiosMemory()
    {
        REQUIRE_RADIO();
        const std::unique_ptr<WinSerialPort> port = OpenPort(RadioPort());
        QVERIFY(port);
        port->Configure();
        MemoryImage image = PatternImage(3);
        QCOMPARE(RunTransfer(TransferDirection::Read, *port, image), TransferResult::Succeeded);
        QCOMPARE(ImageBytes(image), FileBytes(qEnvironmentVariable("RP16_TEST_RADIO_IMAGE")));
    }

    void configureSetsTheLineAndKeepsTheRest()
    {
        REQUIRE_RADIO();
        // Another program leaves the line at 4800 baud with XON/XOFF and
        // without DTR and RTS.
        DCB left{};
        {
            const HANDLE other = OpenRaw(RadioPort());
            QVERIFY(other != INVALID_HANDLE_VALUE);
            left = LineOf(other);
            left.BaudRate = 4800;
            left.fOutX = TRUE;
            left.fDtrControl = DTR_CONTROL_DISABLE;
            left.fRtsControl = RTS_CONTROL_DISABLE;
            QVERIFY(SetCommState(other, &left));
            left = LineOf(other);
            CloseHandle(other);
        }

        std::unique_ptr<WinSerialPort> port = OpenPort(RadioPort());
        QVERIFY(port);
        port->Configure();
        const DCB d = LineOf(port->Handle());
        QCOMPARE(d.BaudRate, DWORD(9600));
        QCOMPARE(int(d.ByteSize), 8);
        QCOMPARE(int(d.Parity), NOPARITY);
        QCOMPARE(int(d.StopBits), ONESTOPBIT);
        QVERIFY(!d.fOutX && !d.fInX);  // XON and XOFF pass as bytes
        QVERIFY(!d.fParity && !d.fNull);
        // The modem-control lines and hardware flow control as they were.
        QCOMPARE(d.fDtrControl, left.fDtrControl);
        QCOMPARE(d.fRtsControl, left.fRtsControl);
        QCOMPARE(d.fOutxCtsFlow, left.fOutxCtsFlow);

        COMMTIMEOUTS t{};
        QVERIFY(GetCommTimeouts(port->Handle(), &t));
        QCOMPARE(t.ReadIntervalTimeout, DWORD(ReadIntervalTimeoutMs));
        QCOMPARE(t.ReadTotalTimeoutMultiplier, DWORD(ReadTotalPerByteMs));
        QCOMPARE(t.ReadTotalTimeoutConstant, DWORD(ReadTotalConstantMs));
        QCOMPARE(t.WriteTotalTimeoutMultiplier, DWORD(WriteTotalPerByteMs));
        QCOMPARE(t.WriteTotalTimeoutConstant, DWORD(WriteTotalConstantMs));

        // Closed, the port is free again at once and as the other program
        // left it.
        port.reset();
        const HANDLE other = OpenRaw(RadioPort());
        QVERIFY(other != INVALID_HANDLE_VALUE);
        DCB after = LineOf(other);
        QCOMPARE(after.BaudRate, DWORD(4800));
        QVERIFY(after.fOutX);
        after.BaudRate = 9600;
        after.fOutX = FALSE;
        SetCommState(other, &after);
        CloseHandle(other);
    }

    void writeThenReadBack()
    {
        REQUIRE_RADIO();
        const MemoryImage written = PatternImage(7);
        {
            const std::unique_ptr<WinSerialPort> port = OpenPort(RadioPort());
            QVERIFY(port);
            port->Configure();
            MemoryImage image = written;
            int steps = 0;
            QCOMPARE(RunTransfer(TransferDirection::Write, *port, image, [&](int, int) { ++steps; }),
                     TransferResult::Succeeded);
            QCOMPARE(steps, WriteBlockCount);
        }
        const std::unique_ptr<WinSerialPort> port = OpenPort(RadioPort());
        QVERIFY(port);
        port->Configure();
        MemoryImage read;
        QCOMPARE(RunTransfer(TransferDirection::Read, *port, read), TransferResult::Succeeded);
        // The last two rows are the radio's own and are never written.
        const int written992 = WriteBlockCount * BlockLength;
        QCOMPARE(ImageBytes(read).left(written992), ImageBytes(written).left(written992));
    }

    void silentRadioEndsTheTransfer()
    {
        REQUIRE_RADIO();
        const std::unique_ptr<WinSerialPort> port = OpenPort(SilentPort());
        QVERIFY(port);
        port->Configure();
        // A read of a reply that never comes returns empty once its time-out
        // has passed.
        std::uint8_t reply[ReadReplyLength] = {};
        QCOMPARE(port->Read(reply, ReadReplyLength), 0);
        MemoryImage image = PatternImage(5);
        QCOMPARE(RunTransfer(TransferDirection::Read, *port, image), TransferResult::NoAnswer);
        QVERIFY(image == PatternImage(5));
    }

    void purgeDropsWhatWaits()
    {
        REQUIRE_RADIO();
        const std::unique_ptr<WinSerialPort> port = OpenPort(RadioPort());
        QVERIFY(port);
        port->Configure();
        port->Purge();
        // The programming request, a byte at a time as the radio takes it:
        // the radio answers it.
        for (std::uint8_t byte : ProgrammingRequest) {
            QCOMPARE(port->Write(&byte, 1), 1);
            port->Pause(std::chrono::milliseconds(10));
        }
        QTRY_VERIFY(port->BytesWaiting() > 0);
        port->Purge();
        QCOMPARE(port->BytesWaiting(), 0);
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<PortOpenReason>("reason");
        QTest::newRow("no name") << QString() << PortOpenReason::NoPortNamed;
        QTest::newRow("no such port") << QStringLiteral("COM9") << PortOpenReason::NoSuchPort;
        QTest::newRow("a file") << QStringLiteral("C:\\radio.rp16") << PortOpenReason::NotATerminal;
        QTest::newRow("a path around the device namespace") << QStringLiteral("\\\\.\\C:\\x") << PortOpenReason::NotATerminal;
        QTest::newRow("the null device") << QStringLiteral("NUL") << PortOpenReason::NotATerminal;
    }
    void openFailures()
    {
        QFETCH(QString, name);
        QFETCH(PortOpenReason, reason);
        const PortOpenResult opened = OpenSerialPort(name);
        QVERIFY(!opened.Ok());
        QCOMPARE(opened.failure.reason, reason);
        const QString message = PortOpenFailedMessage(opened.failure);
        QVERIFY2(message.startsWith(QStringLiteral("The serial port cannot be opened.")), qPrintable(message));
        // Nothing of Linux in what Windows users read.
        for (const char* linux : {"/dev/", "udev", "dialout", "sudo", "ModemManager"})
            QVERIFY2(!message.contains(QLatin1String(linux)), qPrintable(message));
        if (reason == PortOpenReason::NoSuchPort || reason == PortOpenReason::NoPortNamed) {
            // The ports there are (Wine gives every prefix a COM1), and where
            // a cable's COM port shows.
            QVERIFY2(message.contains(QStringLiteral("Serial ports present now: COM1")), qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral("Device Manager")), qPrintable(message));
        }
    }

    // Windows answers "access denied" and names nobody: the message says how
    // to find the program, by the device name the registry gives the port.
    void busyPortSaysHowToFindTheHolder()
    {
        PortOpenFailure failure;
        failure.reason = PortOpenReason::Busy;
        failure.path = QStringLiteral("COM1");
        for (int language = 0; language < LanguageCount(); ++language) {
            const TestLanguage inForce(language);
            const QString message = PortOpenFailedMessage(failure);
            QVERIFY2(message.contains(QStringLiteral("Process Explorer")), qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral("\\Device\\Serial0")), qPrintable(message));
        }
    }

    void portsPresentFromTheRegistry()
    {
        const QList<PresentPort> ports = ListPresentPorts();
        QVERIFY(std::any_of(ports.cbegin(), ports.cend(),
                            [](const PresentPort& p) { return p.name == QLatin1String("COM1"); }));
        QList<PresentPort> sorted(3);
        sorted[0].name = QStringLiteral("COM10");
        sorted[1].name = QStringLiteral("COM2");
        sorted[2].name = QStringLiteral("COM1");
        SortPortsByName(sorted);
        QCOMPARE(sorted.value(1).name, QStringLiteral("COM2"));
    }

    void usbIdentityFromDeviceIds_data()
    {
        QTest::addColumn<QString>("hardwareId");
        QTest::addColumn<QString>("instanceId");
        QTest::addColumn<QString>("usbId");
        QTest::addColumn<QString>("serial");
        QTest::newRow("Prolific, no serial number") << "USB\\VID_067B&PID_2303&REV_0300"
                                                    << "USB\\VID_067B&PID_2303\\5&2F3B1C4&0&2" << "067b:2303" << "";
        QTest::newRow("FTDI on USB") << "USB\\VID_0403&PID_6001&REV_0600" << "USB\\VID_0403&PID_6001\\A50285BI"
                                     << "0403:6001" << "A50285BI";
        QTest::newRow("FTDI's own bus") << "FTDIBUS\\COMPORT&VID_0403&PID_6001"
                                        << "FTDIBUS\\VID_0403+PID_6001+A50285BIA\\0000" << "0403:6001" << "";
        QTest::newRow("a built-in port") << "ACPI\\PNP0501" << "ACPI\\PNP0501\\1" << "" << "";
    }
    void usbIdentityFromDeviceIds()
    {
        QFETCH(QString, hardwareId);
        QFETCH(QString, instanceId);
        QFETCH(QString, usbId);
        QFETCH(QString, serial);
        PresentPort port;
        FillUsbIdentity(port, hardwareId, instanceId);
        QCOMPARE(port.UsbId(), usbId);
        QCOMPARE(port.serialNumber, serial);
    }

    // As the user meets it: rp16-cli reads into a file, writes with a backup
    // and a check, and speaks German and Chinese in UTF-8.
    void cliReadsAndWrites()
    {
        REQUIRE_RADIO();
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("信道.rp16"));
        const QByteArray pattern = ImageBytes(PatternImage(11));
        QFile f(image);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(pattern) == ImageSize);
        f.close();
        const QString backups = dir.filePath(QStringLiteral("backups"));

        // A backup first and a check afterwards, as by default; --force
        // because a pattern of bytes is no channel table the radio could use.
        const Run write = RunCli({QStringLiteral("write"), QStringLiteral("--force"), RadioPort(), image,
                                  QStringLiteral("--backup-dir"), backups});
        QVERIFY2(write.exitCode == 0, qPrintable(write.err));
        QCOMPARE(QDir(backups).entryList(QDir::Files).size(), 1);
        QVERIFY2(write.out.contains(QDir::toNativeSeparators(backups)), qPrintable(write.out));

        const QString readBack = dir.filePath(QStringLiteral("read.rp16"));
        const Run read = RunCli({QStringLiteral("read"), RadioPort(), readBack, QStringLiteral("--no-backup")});
        QVERIFY2(read.exitCode == 0, qPrintable(read.err));
        QCOMPARE(FileBytes(readBack).left(WriteBlockCount * BlockLength), pattern.left(WriteBlockCount * BlockLength));
    }

    void cliSpeaksUtf8_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << "1" << QStringLiteral("Die serielle Schnittstelle kann nicht geöffnet werden.");
        QTest::newRow("Chinese") << "2" << QStringLiteral("无法打开串口。");
    }
    void cliSpeaksUtf8()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const Run run = RunCli({QStringLiteral("read"), QStringLiteral("COM9"), dir.filePath(QStringLiteral("x.rp16")),
                                QStringLiteral("--lang"), language});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(expected), qPrintable(run.err));
        QVERIFY2(!run.err.contains(QLatin1String("/dev/")), qPrintable(run.err));
        // Lines end as on Linux: the console needs no CR.
        QVERIFY(!run.err.contains(u'\r'));
    }
};

QTEST_GUILESS_MAIN(TestWinLink)
#include "test_win_link.moc"
