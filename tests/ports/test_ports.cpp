// The serial ports present and the processes that hold one, read from a
// /sys, /dev and /proc that the test lays out itself.
#include "test_language.h"

#include "fake_system_tree.h"

#include "link/diagnosis_texts.h"
#include "link/link_texts.h"
#include "link/port_open_failure.h"
#include "ports/port_holders.h"
#include "ports/port_listing.h"
#include "ports/port_scanner.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace rp16;
using namespace rp16::test;

namespace {

// A machine with two USB cables (one behind a hub), a CDC-ACM adapter, a
// built-in port with a UART and an empty slot, a virtual console, an
// adapter whose device node is gone, and by-id links of every kind.
void LayOutMachine(FakeSystemTree& tree)
{
    // No serial number is given, so this device has no serial file and the listing has to return
    // an empty one.
    tree.AddUsbPort(QStringLiteral("ttyUSB0"), QStringLiteral("1-2"), QStringLiteral("067b"),
                    QStringLiteral("2303"), QStringLiteral("USB-Serial Controller"),
                    QStringLiteral("Prolific Technology Inc."), QString());
    // The number 10 puts the name order to the test: as plain text ttyUSB10 would come before
    // ttyUSB2.
    tree.AddUsbPort(QStringLiteral("ttyUSB10"), QStringLiteral("1-1/1-1.4"), QStringLiteral("0403"),
                    QStringLiteral("6001"), QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"),
                    QStringLiteral("A50285BI"));
    // The vendor id is in upper case on purpose, and both strings are left out. The listing is
    // expected to give 1a86:7523 and empty texts.
    tree.AddUsbPort(QStringLiteral("ttyUSB2"), QStringLiteral("1-3"), QStringLiteral("1A86"),
                    QStringLiteral("7523"), QString(), QString(), QString());
    // The line break, the escape character and the tab must each come out as one blank. The line
    // break also means that the whole product file has to be read, not just its first line.
    tree.AddUsbPort(QStringLiteral("ttyACM0"), QStringLiteral("1-5"), QStringLiteral("10c4"),
                    QStringLiteral("ea60"), QStringLiteral("CP2102\n&\x1b[31m friends"),
                    QStringLiteral("Silicon\tLabs"), QStringLiteral("0001"));
    // The last argument leaves out the device node, so sys knows this port but dev does not, and
    // it must not be listed.
    tree.AddUsbPort(QStringLiteral("ttyUSB7"), QStringLiteral("1-6"), QStringLiteral("067b"),
                    QStringLiteral("2303"), QStringLiteral("Gone"), QString(), QString(), false);
    tree.AddBuiltInPort(QStringLiteral("ttyS0"), 4);
    tree.AddBuiltInPort(QStringLiteral("ttyS1"), 0);
    tree.AddVirtualConsole(QStringLiteral("tty1"));
    // The links lie in dev/serial/by-id, so two steps up end in dev and ../../ttyUSB0 is
    // dev/ttyUSB0.
    tree.AddByIdLink(QStringLiteral("usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0"),
                     QStringLiteral("../../ttyUSB0"));
    tree.AddByIdLink(QStringLiteral("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"),
                     tree.Path(QStringLiteral("dev/ttyUSB10")));
    // This node has no entry in sys/class/tty; the by-id link below is the one thing that makes it
    // a port.
    tree.AddDeviceNode(QStringLiteral("pts/7"));
    tree.AddByIdLink(QStringLiteral("usb-Virtual_Radio-if00"), QStringLiteral("../../pts/7"));
    // A dangling link, as ttyUSB9 has no node. It must add nothing to the listing, yet the name
    // lookup by device path still has to find it.
    tree.AddByIdLink(QStringLiteral("usb-Unplugged_Cable-if00"), QStringLiteral("../../ttyUSB9"));
}

}  // namespace

// The slots build a tree of their own for each run or data row, so no test depends on what another
// one laid out.
class TestPorts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listingHoldsEveryPresentPortInNameOrder()
    {
        FakeSystemTree tree;
        QVERIFY(tree.Ok());
        LayOutMachine(tree);
        const QString dev = tree.Roots().dev;
        QStringList names;
        // The temporary folder has a new name on each run, so the dev root and its slash are cut
        // off before comparing.
        for (const PresentPort& port : ListPresentPorts(tree.Roots()))
            names.append(port.name.mid(dev.size() + 1));
        // ttyUSB2 stands before ttyUSB10, so digits count as numbers. Missing on purpose are ttyS1
        // (type 0), tty1 (no device link), ttyUSB7 (no node) and ttyUSB9 (only a dangling link).
        QCOMPARE(names, (QStringList{QStringLiteral("pts/7"), QStringLiteral("ttyACM0"), QStringLiteral("ttyS0"),
                                     QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB2"),
                                     QStringLiteral("ttyUSB10")}));
    }

    void portIdentity_data()
    {
        QTest::addColumn<QString>("tty");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<QString>("usbId");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("byId");

        QTest::newRow("PL2303, relative by-id link")
            << "ttyUSB0" << "USB-Serial Controller" << "Prolific Technology Inc." << "067b:2303" << ""
            << "usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0";
        QTest::newRow("FTDI behind a hub, absolute by-id link")
            << "ttyUSB10" << "FT232R USB UART" << "FTDI" << "0403:6001" << "A50285BI"
            << "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
        QTest::newRow("CH340 without strings, ids in lower case") << "ttyUSB2" << "" << "" << "1a86:7523" << ""
                                                                  << "";
        // In the product text "CP2102\n&\x1b[31m friends" only the line break and the escape
        // character become blanks. The printable rest of the colour sequence, [31m, stays.
        QTest::newRow("CDC-ACM on the interface, control characters blanked")
            << "ttyACM0" << "CP2102 & [31m friends" << "Silicon Labs" << "10c4:ea60" << "0001" << "";
        QTest::newRow("built-in port") << "ttyS0" << "" << "" << "" << "" << "";
        QTest::newRow("pseudo-terminal known by its by-id link only")
            << "pts/7" << "" << "" << "" << "" << "usb-Virtual_Radio-if00";
    }

    void portIdentity()
    {
        QFETCH(QString, tty);
        QFETCH(QString, description);
        QFETCH(QString, manufacturer);
        QFETCH(QString, usbId);
        QFETCH(QString, serial);
        QFETCH(QString, byId);

        FakeSystemTree tree;
        LayOutMachine(tree);
        const PortRoots roots = tree.Roots();
        const QString name = roots.dev + QLatin1Char('/') + tty;
        const QList<PresentPort> ports = ListPresentPorts(roots);
        const auto port = std::find_if(ports.cbegin(), ports.cend(), [&](const PresentPort& p) { return p.name == name; });
        // Has to come before the first use of port: on failure it leaves the test, so the end
        // iterator is not dereferenced. The name tells which row failed.
        QVERIFY2(port != ports.cend(), qPrintable(name));
        QCOMPARE(port->description, description);
        QCOMPARE(port->manufacturer, manufacturer);
        QCOMPARE(port->UsbId(), usbId);
        QCOMPARE(port->serialNumber, serial);
        // A port without a link must give an empty text, not the bare by-id folder.
        const QString byIdPath = byId.isEmpty() ? QString() : roots.dev + QStringLiteral("/serial/by-id/") + byId;
        QCOMPARE(port->byIdName, byIdPath);
        // The lookup for a single device must agree with what the full listing stored in byIdName.
        QCOMPARE(ByIdNameFor(name, roots), byIdPath);
    }

    void byIdLinkResolvesToItsDevice()
    {
        FakeSystemTree tree;
        LayOutMachine(tree);
        const QString link = tree.Roots().dev + QStringLiteral("/serial/by-id/usb-Virtual_Radio-if00");
        // The expected path is made canonical too, since the temporary folder may itself be
        // reached through a symbolic link.
        QCOMPARE(DevicePathFor(link), QFileInfo(tree.Roots().dev + QStringLiteral("/pts/7")).canonicalFilePath());
        // A path that is no link comes back unchanged, character for character.
        QCOMPARE(DevicePathFor(tree.Roots().dev + QStringLiteral("/ttyUSB0")), tree.Roots().dev + QStringLiteral("/ttyUSB0"));
        // Works for a port that is unplugged: the link still names ttyUSB9 although no such node
        // exists.
        QCOMPARE(ByIdNameFor(tree.Roots().dev + QStringLiteral("/ttyUSB9"), tree.Roots()),
                 tree.Roots().dev + QStringLiteral("/serial/by-id/usb-Unplugged_Cable-if00"));
    }

    void emptyMachineListsNothing()
    {
        FakeSystemTree tree;
        QVERIFY(ListPresentPorts(tree.Roots()).isEmpty());
        // Here the sys and dev roots do not exist at all and the proc root is empty, where the
        // tree above has empty folders. Both must give an empty list.
        QVERIFY(ListPresentPorts({tree.Path(QStringLiteral("none")), tree.Path(QStringLiteral("none")), {}}).isEmpty());
    }

    void holdersAreFoundThroughProc()
    {
        FakeSystemTree tree;
        // The open files are named under /dev, without the root of the tree, and this tree has no
        // device nodes. The search must therefore work on what the descriptor links say.
        tree.AddProcess(100, QStringLiteral("ModemManager"), {QStringLiteral("/dev/null"), QStringLiteral("/dev/ttyUSB0")});
        tree.AddProcess(200, QStringLiteral("bash"), {QStringLiteral("/dev/pts/1")});
        tree.AddProcess(300, QStringLiteral("rp16"), {QStringLiteral("/dev/ttyUSB0")});
        tree.AddProcess(400, QStringLiteral("brltty"), {QStringLiteral("socket:[4711]")});
        tree.AddProcess(1000, QStringLiteral("minicom"), {QStringLiteral("/dev/ttyUSB0")});
        // Process 300 has the port open too but is passed as the caller's own pid, so it must be
        // left out. The result comes in order of pid.
        const QList<PortHolder> holders = FindPortHolders(QStringLiteral("/dev/ttyUSB0"), 300, tree.Roots());
        QCOMPARE(holders, (QList<PortHolder>{{100, QStringLiteral("ModemManager")}, {1000, QStringLiteral("minicom")}}));
        // Pid 0 matches none of the processes, so nothing is left out as the caller's own.
        QVERIFY(FindPortHolders(QStringLiteral("/dev/ttyUSB1"), 0, tree.Roots()).isEmpty());
        // The far end of a pseudo-terminal (the virtual radio, holding its
        // master) is no competitor; a program on the other side is.
        tree.AddProcess(500, QStringLiteral("rp16-sim"), {QStringLiteral("/dev/pts/7"), QStringLiteral("/dev/pts/8")});
        // Descriptors 0 and 1 are taken by the two files above, so the master goes on 2. The index
        // 7 ties it to /dev/pts/7 alone.
        tree.AddPtyMaster(500, 2, 7);
        tree.AddProcess(600, QStringLiteral("minicom"), {QStringLiteral("/dev/pts/7")});
        QCOMPARE(FindPortHolders(QStringLiteral("/dev/pts/7"), 0, tree.Roots()),
                 (QList<PortHolder>{{600, QStringLiteral("minicom")}}));
        // Process 500 is left out only for the terminal whose master it holds. On /dev/pts/8 it is
        // a holder like others.
        QCOMPARE(FindPortHolders(QStringLiteral("/dev/pts/8"), 0, tree.Roots()),
                 (QList<PortHolder>{{500, QStringLiteral("rp16-sim")}}));
        // This goes by process name, not by open files: process 400 has only a socket open and is
        // still listed, while 600 holds a terminal and is not.
        QCOMPARE(RunningPortGrabbers(tree.Roots()),
                 (QList<PortHolder>{{100, QStringLiteral("ModemManager")}, {400, QStringLiteral("brltty")}}));
    }

    // A busy port: who holds it, and for the services known to take ports
    // the way to stop them.
    void busyPortDiagnosis_data()
    {
        QTest::addColumn<QString>("holder");     // the process with the port open, or empty
        QTest::addColumn<QString>("running");    // another process that runs
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("lines");  // lines of the message
        // The pids given here must be those busyPortDiagnosis() uses: 100 for the holder and 200
        // for the other running process.
        const auto process = [](const char* name, int pid, int language) {
            return TextIn(language, "link", ProcessText).arg(QLatin1String(name)).arg(pid);
        };
        QTest::newRow("ModemManager holds it")
            << "ModemManager" << "" << 0
            << QStringList{TextIn(0, "link", HeldByText).arg(process("ModemManager", 100, 0)), TextIn(0, "link", ModemManagerFixText)};
        QTest::newRow("brltty holds it, German")
            << "brltty" << "" << 1
            << QStringList{TextIn(1, "link", HeldByText).arg(process("brltty", 100, 1)), TextIn(1, "link", BrlttyFixText)};
        // A holder that was found counts for more than a known service that merely runs: process
        // 200 is not mentioned, and the advice is the general one.
        QTest::newRow("a terminal program holds it, Chinese")
            << "minicom" << "ModemManager" << 2
            << QStringList{TextIn(2, "link", HeldByText).arg(process("minicom", 100, 2)), TextIn(2, "link", CloseOtherProgramText)};
        // No process shows the port as open, so the message can only say that process 200 may hold
        // it.
        QTest::newRow("holder hidden, ModemManager runs")
            << "" << "ModemManager" << 0
            << QStringList{TextIn(0, "link", MayHoldText).arg(process("ModemManager", 200, 0)), TextIn(0, "link", ModemManagerFixText)};
        // Process 200 is not a known port taker, so no name is given and only the general advice
        // is left.
        QTest::newRow("holder hidden, nothing known runs")
            << "" << "bash" << 0 << QStringList{TextIn(0, "link", CloseOtherProgramText)};
    }

    void busyPortDiagnosis()
    {
        QFETCH(QString, holder);
        QFETCH(QString, running);
        QFETCH(int, language);
        QFETCH(QStringList, lines);
        FakeSystemTree tree;
        if (!holder.isEmpty())
            tree.AddProcess(100, holder, {QStringLiteral("/dev/ttyUSB0")});
        // Runs in every row, if need be with an empty name, and never has the port open.
        tree.AddProcess(200, running, {QStringLiteral("/dev/null")});
        // The program itself has the port open as well; its pid goes into the diagnosis below, so
        // it must not appear as a holder.
        tree.AddProcess(300, QStringLiteral("rp16"), {QStringLiteral("/dev/ttyUSB0")});

        PortOpenFailure failure;
        failure.reason = PortOpenReason::Busy;
        failure.path = QStringLiteral("/dev/ttyUSB0");
        // Reads the reason and path set above and adds its findings to failure, from which the
        // message is then built.
        DiagnosePortOpenFailure(failure, 300, tree.Roots());
        // Set after the diagnosis and before the message, so the wording must follow the language
        // in force when the message is built.
        const TestLanguage inLanguage(language);
        const QString message = PortOpenFailedMessage(failure);
        QStringList expected{TextIn(language, "link", PortOpenFailedText), TextIn(language, "link", PortBusyText).arg(failure.path)};
        QCOMPARE(message, (expected + lines).join(QLatin1Char('\n')));
        QVERIFY(!message.contains(QLatin1String("rp16 (")));
    }

    // A port that is not there: the ports that are, each with what tells it apart.
    void missingPortDiagnosis()
    {
        FakeSystemTree tree;
        LayOutMachine(tree);
        PortOpenFailure failure;
        failure.reason = PortOpenReason::NoSuchPort;
        failure.path = QStringLiteral("/dev/ttyUSB5");
        DiagnosePortOpenFailure(failure, 0, tree.Roots());
        const QString dev = tree.Roots().dev;
        // The brackets hold the description and the USB id, or the id alone as for ttyUSB2. Ports
        // with neither, such as ttyS0, get no brackets.
        const QString present = dev + QStringLiteral("/pts/7, ") + dev
            + QStringLiteral("/ttyACM0 (CP2102 & [31m friends, 10c4:ea60), ") + dev + QStringLiteral("/ttyS0, ") + dev
            + QStringLiteral("/ttyUSB0 (USB-Serial Controller, 067b:2303), ") + dev + QStringLiteral("/ttyUSB2 (1a86:7523), ")
            + dev + QStringLiteral("/ttyUSB10 (FT232R USB UART, 0403:6001)");
        QCOMPARE(PortOpenFailedMessage(failure),
                 QStringList({TextIn(0, "link", PortOpenFailedText), TextIn(0, "link", NoSuchPortText).arg(failure.path),
                              TextIn(0, "link", PresentPortsText).arg(present), TextIn(0, "link", UsbCableNamesText)})
                     .join(QLatin1Char('\n')));

        FakeSystemTree empty;
        // The same failure is used again, so the ports of the first machine are cleared before the
        // empty one is examined.
        failure.presentPorts.clear();
        DiagnosePortOpenFailure(failure, 0, empty.Roots());
        const TestLanguage german(1);
        QVERIFY(PortOpenFailedMessage(failure).contains(TextIn(1, "link", NoPortsPresentText)));
    }

    void scannerListsOffTheCallersThreadAndSeesHotPlug()
    {
        FakeSystemTree tree;
        LayOutMachine(tree);
        PortScanner scanner(tree.Roots());
        // Attached before Refresh(), so the first signal cannot be missed.
        QSignalSpy changed(&scanner, &PortScanner::PortsChanged);
        scanner.Refresh();
        // No event loop has run since Refresh(), so the list must still be empty here.
        QVERIFY(scanner.Ports().isEmpty());  // the answer comes later, through the signal
        QVERIFY(changed.wait());
        QCOMPARE(scanner.Ports(), ListPresentPorts(tree.Roots()));

        scanner.WatchForHotPlug();
        tree.AddUsbPort(QStringLiteral("ttyUSB3"), QStringLiteral("1-7"), QStringLiteral("067b"),
                        QStringLiteral("2303"), QStringLiteral("Plugged in"), QString(), QString());
        // Waits for the second signal: the first came from Refresh(), this one from the new port.
        // Nothing calls Refresh() again, so the watch alone has to bring it.
        QTRY_COMPARE(changed.size(), 2);
        QCOMPARE(scanner.Ports(), ListPresentPorts(tree.Roots()));
        // The six ports of the laid-out machine and the new ttyUSB3.
        QCOMPARE(scanner.Ports().size(), 7);
    }
};

// Runs without a display but with an application object, which the scanner's signals and the
// waiting need.
QTEST_GUILESS_MAIN(TestPorts)
#include "test_ports.moc"
