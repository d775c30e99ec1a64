// A read and a write through the desktop program's transfer dialog and its
// worker, against the virtual radio, measuring how long the user-interface
// thread goes without running its event loop while the transfer runs.
// A 1 ms timer on that thread records the largest gap between its ticks.
// Run by hand (needs no screen): bench/bench_transfer_ui [--runs N] [--unpaced]
// [--events]; --events names every event that thread took more than 5 ms
// over, with the processor time it spent on it (the rest it waited).
#include "editing/document_session.h"
#include "image/memory_image.h"
#include "link/radio_transfer_commands.h"
#include "link/transfer_dialog.h"
#include "link/transfer_exchange.h"
#include "program/reporter.h"
#include "work/background_worker.h"
#include "sim/virtual_radio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

using namespace rp16;

namespace {

constexpr double StallTargetMs = 10.0;

// A failure would end up here; the run's result says it.
class QuietReporter : public Reporter {
public:
    void ShowMessage(const QString&) override {}
    SaveChoice AskToSave(const QString&) override { return SaveChoice::Cancel; }
    // The pattern is no channel table: written all the same, as --force does.
    bool Confirm(const Message&, const MessageChoice&) override { return true; }
};

MemoryImage Pattern(int seed)
{
    MemoryImage image;
    for (int i = 0; i < ImageSize; ++i)
        image[i] = std::uint8_t((i * 7 + seed) & 0xFF);
    return image;
}

struct RunResult {
    bool ok = false;
    double transferMs = 0;     // Start pressed until the dialog closed
    double longestGapMs = 0;   // between two ticks of the 1 ms timer
    double p99GapMs = 0;
    int ticks = 0;
};

// Presses Start once the dialog shows and times the UI thread until it closes.
class StallMeter : public QObject {
public:
    StallMeter()
    {
        poll_.setInterval(1);
        connect(&poll_, &QTimer::timeout, this, &StallMeter::LookForDialog);
        poll_.start();
        tick_.setTimerType(Qt::PreciseTimer);
        tick_.setInterval(1);
        connect(&tick_, &QTimer::timeout, this, &StallMeter::Tick);
    }

    std::vector<double> gapsMs;
    double transferMs = 0;

private:
    void LookForDialog()
    {
        auto* dialog = qobject_cast<TransferDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll_.stop();
        connect(dialog, &QDialog::finished, this, &StallMeter::Stop);
        clock_.start();
        last_ = 0;
        tick_.start();
        dialog->OkButton()->click();
    }

    void Tick()
    {
        const qint64 now = clock_.nsecsElapsed();
        gapsMs.push_back(double(now - last_) / 1e6);
        last_ = now;
    }

    void Stop()
    {
        Tick();
        tick_.stop();
        transferMs = double(clock_.nsecsElapsed()) / 1e6;
    }

    QTimer poll_;
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
};

RunResult RunOnce(bool read, bool paced)
{
    VirtualRadioOptions options;
    options.paced = paced;
    VirtualRadio radio(options, Pattern(1));
    if (!radio.Start())
        return {};
    AppState state;
    state.portName = radio.PortPath();
    QuietReporter messages;
    DocumentSession session(state, messages);
    session.OpenTable();
    MemoryImage& image = session.Image();
    image = Pattern(2);
    // The image as the table stores it, which a write sends.
    session.ShowImageInGrid();
    session.StoreGridInImage();
    const MemoryImage before = image;
    RadioTransferCommands commands(session);

    StallMeter meter;
    const bool ok = read ? commands.ReadRadio() : commands.WriteRadio();
    while (BackgroundWorker::RadioLinkBusy())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    RunResult r;
    r.ok = ok && (read ? image == radio.Memory() : image == before);
    r.transferMs = meter.transferMs;
    r.ticks = int(meter.gapsMs.size());
    if (!meter.gapsMs.empty()) {
        std::vector<double> gaps = meter.gapsMs;
        std::sort(gaps.begin(), gaps.end());
        r.longestGapMs = gaps.back();
        r.p99GapMs = gaps[std::min(gaps.size() - 1, gaps.size() * 99 / 100)];
    }
    return r;
}

// The same timer with nothing else to do: what the machine alone costs.
RunResult IdleBaseline(int durationMs)
{
    QElapsedTimer clock;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    std::vector<double> gapsMs;
    qint64 last = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        gapsMs.push_back(double(now - last) / 1e6);
        last = now;
    });
    QEventLoop loop;
    QTimer::singleShot(durationMs, &loop, &QEventLoop::quit);
    clock.start();
    tick.start();
    loop.exec();

    RunResult r;
    r.ok = true;
    r.transferMs = double(clock.nsecsElapsed()) / 1e6;
    r.ticks = int(gapsMs.size());
    std::sort(gapsMs.begin(), gapsMs.end());
    if (!gapsMs.empty()) {
        r.longestGapMs = gapsMs.back();
        r.p99GapMs = gapsMs[std::min(gapsMs.size() - 1, gapsMs.size() * 99 / 100)];
    }
    return r;
}

}  // namespace

namespace {

long long Nanoseconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

// With --events: every event the user-interface thread handles, timed by
// the wall clock and by that thread's processor time.
class EventTimingApplication : public QApplication {
public:
    EventTimingApplication(int& argc, char** argv) : QApplication(argc, argv)
    {
        watching_ = arguments().contains(QStringLiteral("--events"));
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!watching_ || depth_ > 0)
            return QApplication::notify(receiver, event);
        const int type = event->type();  // the event may be gone afterwards
        const char* receiverClass = receiver->metaObject()->className();
        const long long wall = Nanoseconds(CLOCK_MONOTONIC);
        const long long cpu = Nanoseconds(CLOCK_THREAD_CPUTIME_ID);
        ++depth_;
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        const double wallMs = double(Nanoseconds(CLOCK_MONOTONIC) - wall) / 1e6;
        if (wallMs > 5.0)
            std::fprintf(stderr, "  event %d to %s: %.2f ms, %.2f ms of it on the processor\n", type, receiverClass,
                         wallMs, double(Nanoseconds(CLOCK_THREAD_CPUTIME_ID) - cpu) / 1e6);
        return handled;
    }

private:
    bool watching_ = false;
    int depth_ = 0;
};

}  // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The backups the transfers keep go to a folder of the run's own.
    QTemporaryDir backups;
    qputenv("RP16_BACKUP_DIR", QFile::encodeName(backups.path()));
    EventTimingApplication app(argc, argv);
    int runs = 10;
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--runs")));
    if (at >= 0 && at + 1 < args.size())
        runs = std::max(1, args.at(at + 1).toInt());
    const bool unpaced = args.contains(QStringLiteral("--unpaced"));

    QTextStream out(stdout);
    out << "Transfers through the desktop program's dialog and worker against the paced virtual radio, " << runs
        << " read(s) and " << runs << " write(s) (a write backs up, writes and verifies).\n"
        << "Longest stall: the largest gap between ticks of a 1 ms timer on the user-interface thread,\n"
        << "from Start until the dialog closed (target: none over " << StallTargetMs << " ms).\n\n";
    out << qSetFieldWidth(16) << Qt::left << "transfer" << qSetFieldWidth(14) << Qt::right << "time ms"
        << "ticks" << "p99 gap ms" << "longest ms" << qSetFieldWidth(0) << "\n";

    auto print = [&out](const QString& name, const RunResult& r) {
        out << qSetFieldWidth(16) << Qt::left << name << qSetFieldWidth(14) << Qt::right
            << QString::number(r.transferMs, 'f', 1) << r.ticks << QString::number(r.p99GapMs, 'f', 2)
            << QString::number(r.longestGapMs, 'f', 2) << qSetFieldWidth(0) << (r.ok ? "" : "  FAILED") << "\n";
        out.flush();
    };
    print(QStringLiteral("idle, no transfer"), IdleBaseline(2000));

    bool allOk = true;
    double worst[2] = {0, 0};  // writes, reads
    for (bool paced : {false, true}) {
        if (!paced && !unpaced)
            continue;  // --unpaced: the same without the line's pace, outside the target
        for (bool read : {true, false}) {
            for (int i = 0; i < runs; ++i) {
                const RunResult r = RunOnce(read, paced);
                const QString name = QStringLiteral("%1 %2").arg(read ? QStringLiteral("read") : QStringLiteral("write"),
                                                                paced ? QStringLiteral("paced") : QStringLiteral("unpaced"));
                print(name, r);
                allOk = allOk && r.ok;
                if (paced)
                    worst[read ? 1 : 0] = std::max(worst[read ? 1 : 0], r.longestGapMs);
            }
        }
    }
    const double longest = std::max(worst[0], worst[1]);
    out << "\nLongest stall of the " << runs << " paced writes: " << QString::number(worst[0], 'f', 2) << " ms, of the "
        << runs << " paced reads: " << QString::number(worst[1], 'f', 2) << " ms ("
        << (longest <= StallTargetMs ? "within" : "OVER") << " the " << StallTargetMs << " ms target)\n";
    return allOk && longest <= StallTargetMs ? EXIT_SUCCESS : EXIT_FAILURE;
}
