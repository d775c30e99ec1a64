// How fast the desktop program is up, and how fast its Radio menu opens,
// each against a bare Qt window of the same shape.
//
//   bench/bench_start [--runs N]   N interleaved starts of each (default 21),
//                                  then N openings of each menu; medians
//
// A start is timed from the moment the process is started to the moment the
// first pixels of its window are on the X server's screen, as the person at
// the screen sees them: "real" is the rp16 program itself (with settings in
// a folder of its own), "bare" is bench_bare_window, a program of Qt alone
// that shows a QMainWindow of the same size and shape (bare_window.h). The
// processor time is what the process has used by then, all its threads.
// A menu opening is timed from popup() to the end of its first paint; the
// Radio menu is set against a plain menu of as many entries and against a
// menu with the same entries but nothing behind them.
// Needs an X display (xvfb-run will do). Targets: the start at most 1.1 x
// the bare window's, the menu at most 1.2 x the bare one.
#include "bare_window.h"
#include "first_pixels.h"
#include "shell/application.h"
#include "shell/main_frame.h"
#include "program/reporter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr double StartTarget = 1.1;
constexpr double MenuTarget = 1.2;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

struct StartTime {
    double wallMs = -1;  // from the start of the process to its first pixels
    double cpuMs = -1;   // processor time the process took for it
};

// The processor time a running process has used so far, every thread of it.
double ProcessorMs(qint64 pid)
{
    double ns = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            ns += stat.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

// One start of a program, up to its first pixels; then it is ended.
StartTime TimeStart(bench::FirstPixelsWatch& screen, const QString& program, const QProcessEnvironment& environment)
{
    screen.Forget();
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto started = std::chrono::steady_clock::now();
    child.start(program, {});
    const auto painted = screen.WaitForFirstPixels(10000);
    StartTime time;
    if (painted) {
        time.wallMs = std::chrono::duration<double, std::milli>(*painted - started).count();
        time.cpuMs = ProcessorMs(child.processId());
    }
    child.kill();
    child.waitForFinished(5000);
    return time;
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

// True when within the target.
bool PrintRatio(QTextStream& out, const char* what, double real, double bare, double target)
{
    const double ratio = bare > 0 ? real / bare : 0;
    out << Qt::left << qSetFieldWidth(32) << what << qSetFieldWidth(0) << QString::number(real, 'f', 1)
        << " ms against " << QString::number(bare, 'f', 1) << " ms: " << QString::number(ratio, 'f', 2) << " x";
    if (target > 0)
        out << " (" << (ratio <= target ? "within" : "over") << " the target of " << target << " x)";
    out << "\n";
    return target <= 0 || ratio <= target;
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
    bench::BuildBareWindow(bare);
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
    PrintRatio(out, "  first, to a plain menu", times[0].first, times[1].first, MenuTarget);
    PrintRatio(out, "  median, to a plain menu", times[0].median, times[1].median, MenuTarget);
    PrintRatio(out, "  first, to the same entries", times[0].first, times[2].first, MenuTarget);
    PrintRatio(out, "  median, to the same entries", times[0].median, times[2].median, MenuTarget);
    out.flush();
    return 0;
}

// Interleaved starts of the program and of the bare window.
int RunStartBenchmark(int runs)
{
    QTextStream out(stdout);
    bench::FirstPixelsWatch screen;
    if (!screen.Ok()) {
        out << "bench_start needs an X display (DISPLAY); xvfb-run will do\n";
        return 1;
    }
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
    const QString realProgram = QStringLiteral(RP16_PROGRAM);
    const QString bareProgram = QStringLiteral(BARE_WINDOW_PROGRAM);
    // One start of each first, for the file cache.
    (void)TimeStart(screen, realProgram, environment);
    (void)TimeStart(screen, bareProgram, environment);
    std::vector<double> real, bare, realCpu, bareCpu;
    for (int i = 0; i < runs; ++i) {
        const bool realFirst = i % 2 == 0;
        const StartTime a = TimeStart(screen, realFirst ? realProgram : bareProgram, environment);
        const StartTime b = TimeStart(screen, realFirst ? bareProgram : realProgram, environment);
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
    out << "Start to the first pixels on the screen, median of " << runs << " interleaved starts:\n";
    const bool within = PrintRatio(out, "  time", Median(real), Median(bare), StartTarget);
    PrintRatio(out, "  processor time", Median(realCpu), Median(bareCpu), 0);
    out.flush();
    return within ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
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
        status = RunStartBenchmark(runs);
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
