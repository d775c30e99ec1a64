// How fast the desktop program is up, and how fast its Radio menu opens,
// each against a bare Qt window of the same shape.
//
//   bench/bench_start [--runs N]   N interleaved starts of each (default 21),
//                                  then N openings of each menu; medians
//
// A start is timed from the moment the process is started to the moment its
// main window has been painted for the first time: the child prints a line
// then and ends at once. "real" runs the program's own start-up (RunProgram,
// the code of the rp16 executable, with settings in a folder of its own);
// "bare" is a QMainWindow of the same size with the same menus, a toolbar,
// a status bar of four panes and a 17 x 8 table under two drop-down lists.
// A menu opening is timed from popup() to the end of its first paint; the
// Radio menu is set against a plain menu of as many entries and against a
// menu with the same entries but nothing behind them.
// Needs a display (or QT_QPA_PLATFORM=offscreen). Targets: start and menu
// each at most 1.2 x the bare one.
#include "shell/application.h"
#include "shell/main_frame.h"
#include "program/reporter.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr double Target = 1.2;

bool watchFirstPaint = false;

// Ends the child process once its main window has been painted whole: the
// paint of the window starts a repaint pass that paints every widget in it
// and flushes, and a zero timer runs after that pass.
class FirstPaintExit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && qobject_cast<QMainWindow*>(watched)) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                // The processor time spent so far, every thread included.
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                    + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
                std::printf("painted %.1f\n", cpuMs);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void InstallFirstPaintExit()
{
    if (watchFirstPaint)
        QCoreApplication::instance()->installEventFilter(new FirstPaintExit);
}
Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintExit)

const char* const MenuTitles[] = {"&File", "&Edit", "&Radio", "&Language", "&Help"};

// The bare window: the program's shape without the program.
void BuildBareWindow(QMainWindow& window)
{
    window.setWindowTitle(QStringLiteral("rp16"));
    window.resize(610, 540);
    for (const char* title : MenuTitles) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= 10; ++i)
            menu->addAction(QStringLiteral("Entry %1").arg(i));
    }
    QToolBar* toolBar = window.addToolBar(QStringLiteral("Toolbar"));
    for (const char* text : {"New", "Open", "Save", "Read", "Write", "Settings", "Code"})
        toolBar->addAction(QString::fromLatin1(text));
    for (int i = 0; i < 4; ++i)
        window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("Pane %1").arg(i)));
    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    auto* selectors = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* box = new QComboBox;
        box->addItems({QStringLiteral("PMR446"), QStringLiteral("FRS"), QStringLiteral("LPD433")});
        selectors->addWidget(box);
    }
    layout->addLayout(selectors);
    auto* table = new QTableWidget(17, 8);
    for (int row = 0; row < 17; ++row)
        for (int column = 0; column < 8; ++column)
            table->setItem(row, column, new QTableWidgetItem(QString()));
    layout->addWidget(table);
    window.setCentralWidget(centre);
}

int RunBareChild(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    BuildBareWindow(window);
    window.show();
    return QApplication::exec();
}

int RunRealChild(char* program)
{
    char* arguments[] = {program, nullptr};
    int count = 1;
    return rp16::RunProgram(count, arguments);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

struct StartTime {
    double wallMs = -1;  // from the start of the process to its painted window
    double cpuMs = -1;   // processor time the process took for it
};

// One start of a child.
StartTime TimeStart(const QString& program, const QString& kind, const QProcessEnvironment& environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, {QStringLiteral("--child"), kind});
    QByteArray output;
    while (child.waitForReadyRead(10000)) {
        output += child.readAll();
        if (output.contains("painted") && output.endsWith('\n')) {
            StartTime time;
            time.wallMs = double(clock.nsecsElapsed()) / 1e6;
            time.cpuMs = output.mid(output.indexOf("painted") + 8).trimmed().toDouble();
            child.waitForFinished(5000);
            return time;
        }
    }
    child.kill();
    child.waitForFinished();
    return {};
}

// Milliseconds from popup() to the end of the menu's first paint.
class MenuClock : public QObject {
public:
    double Open(QMenu* menu)
    {
        painted_ = false;
        menu->installEventFilter(this);
        QElapsedTimer clock;
        clock.start();
        menu->popup(QPoint(40, 40));
        while (!painted_)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        menu->removeEventFilter(this);
        menu->hide();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        return ms;
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { painted_ = true; });
        return false;
    }

private:
    bool painted_ = false;
};

struct MenuTimes {
    double first = 0;
    double median = 0;
};

// The menus' first openings, then runs openings of each, taken in turn.
std::vector<MenuTimes> TimeMenus(const std::vector<QMenu*>& menus, int runs)
{
    MenuClock clock;
    std::vector<MenuTimes> times(menus.size());
    std::vector<std::vector<double>> all(menus.size());
    for (std::size_t m = 0; m < menus.size(); ++m)
        times[m].first = clock.Open(menus[m]);
    for (int i = 0; i < runs; ++i)
        for (std::size_t m = 0; m < menus.size(); ++m)
            all[m].push_back(clock.Open(menus[m]));
    for (std::size_t m = 0; m < menus.size(); ++m)
        times[m].median = Median(all[m]);
    return times;
}

class SilentReporter : public rp16::Reporter {
public:
    void ShowMessage(const QString&) override {}
    rp16::SaveChoice AskToSave(const QString&) override { return rp16::SaveChoice::Discard; }
};

void Settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void PrintRatio(QTextStream& out, const char* what, double real, double bare)
{
    const double ratio = bare > 0 ? real / bare : 0;
    out << Qt::left << qSetFieldWidth(32) << what << qSetFieldWidth(0) << QString::number(real, 'f', 1)
        << " ms against " << QString::number(bare, 'f', 1) << " ms: " << QString::number(ratio, 'f', 2) << " x ("
        << (ratio <= Target ? "within" : "over") << " the target of " << Target << " x)\n";
}

// The Radio menu of the program against a plain menu of as many entries.
int RunMenuBenchmark(int argc, char* argv[], int runs)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rp16"));
    QTextStream out(stdout);
    SilentReporter reporter;
    rp16::Application program(reporter);
    if (!program.Start({QStringLiteral("rp16")}))
        return 1;
    rp16::MainFrame* frame = program.Frame();
    Settle(500);  // up, painted, and the first port listing done
    QMenu* radio = frame->RadioMenu();

    // A plain menu of as many entries, and one with the same entries (texts,
    // check marks, shortcuts, icons) but none of the program's work behind them.
    QMainWindow bare;
    BuildBareWindow(bare);
    QMenu* plain = bare.menuBar()->actions().at(2)->menu();
    plain->clear();
    for (int i = 0; i < radio->actions().size(); ++i)
        plain->addAction(QStringLiteral("Plain entry %1").arg(i + 1));
    QMenu* same = bare.menuBar()->actions().at(3)->menu();
    same->clear();
    for (QAction* a : radio->actions()) {
        QAction* b = a->isSeparator() ? same->addSeparator() : same->addAction(a->icon(), a->text());
        b->setCheckable(a->isCheckable());
        b->setChecked(a->isChecked());
        b->setShortcut(a->shortcut());
        b->setVisible(a->isVisible());
    }
    bare.show();
    Settle(500);
    const std::vector<MenuTimes> times = TimeMenus({radio, plain, same}, runs);

    out << "Radio menu, " << radio->actions().size() << " entries; first opening, then the median of " << runs
        << " openings taken in turn:\n";
    PrintRatio(out, "  first, to a plain menu", times[0].first, times[1].first);
    PrintRatio(out, "  median, to a plain menu", times[0].median, times[1].median);
    PrintRatio(out, "  first, to the same entries", times[0].first, times[2].first);
    PrintRatio(out, "  median, to the same entries", times[0].median, times[2].median);
    out.flush();
    return 0;
}

// Interleaved starts of the program and of the bare window.
int RunStartBenchmark(const QString& self, int runs)
{
    QTextStream out(stdout);
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    // One start of each first, for the file cache.
    (void)TimeStart(self, QStringLiteral("real"), environment);
    (void)TimeStart(self, QStringLiteral("bare"), environment);
    std::vector<double> real, bare, realCpu, bareCpu;
    for (int i = 0; i < runs; ++i) {
        const bool realFirst = i % 2 == 0;
        const StartTime a = TimeStart(self, realFirst ? QStringLiteral("real") : QStringLiteral("bare"), environment);
        const StartTime b = TimeStart(self, realFirst ? QStringLiteral("bare") : QStringLiteral("real"), environment);
        if (a.wallMs < 0 || b.wallMs < 0) {
            out << "a start failed\n";
            return 1;
        }
        const StartTime& r = realFirst ? a : b;
        const StartTime& w = realFirst ? b : a;
        real.push_back(r.wallMs);
        bare.push_back(w.wallMs);
        realCpu.push_back(r.cpuMs);
        bareCpu.push_back(w.cpuMs);
    }
    out << "Start to the painted window, median of " << runs << " interleaved starts:\n";
    PrintRatio(out, "  time", Median(real), Median(bare));
    PrintRatio(out, "  processor time", Median(realCpu), Median(bareCpu));
    out.flush();
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) {
        watchFirstPaint = true;
        if (qstrcmp(argv[2], "bare") == 0)
            return RunBareChild(argc, argv);
        return RunRealChild(argv[0]);
    }
    int runs = 21;
    bool menuOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (qstrcmp(argv[i], "--menu-only") == 0)
            menuOnly = true;
    }
    if (menuOnly)
        return RunMenuBenchmark(argc, argv, runs);
    int status = 0;
    {
        QCoreApplication app(argc, argv);
        status = RunStartBenchmark(QCoreApplication::applicationFilePath(), runs);
        // The menus in a process of their own, with a settings folder of its own.
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        QProcess menus;
        menus.setProcessEnvironment(environment);
        menus.setProcessChannelMode(QProcess::ForwardedChannels);
        menus.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--menu-only"), QStringLiteral("--runs"), QString::number(runs)});
        menus.waitForFinished(120000);
        status |= menus.exitCode();
    }
    return status;
}
