// A safe write (backup read, write, read-back) against the virtual radio
// paced like a 9600-baud line: each stage's time against the time its bytes
// and the request's pauses need on the line, and the gaps between stages
// (the backup file, the next session's start). The port is opened as the
// programs open it, inside a protocol trace that writes no file. Run by
// hand: bench/bench_safe_write [--runs N]
#include "link/protocol_trace.h"
#include "link/safe_write_job.h"
#include "link/traced_port.h"
#include "link/transfer_exchange.h"
#include "sim/virtual_radio.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

using namespace rp16;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int StageCount = 3;
constexpr const char* StageNames[StageCount] = {"backup", "write", "verify"};

// Bytes on the line (phase 1: 8 out, 1 in; phase 2: 1 out, 8 in, 1 out,
// 1 in; then per block 5 out and 13 in for a read, 12 out and 1 in for a
// write) plus the 2 ms pauses before each request byte and 1 ms before the
// inquiry.
double LineTimeMs(TransferDirection direction)
{
    const int opening = 8 + 1 + 1 + 8 + 1 + 1;
    const int bytes = direction == TransferDirection::Read ? opening + ReadBlockCount * (5 + 13)
                                                           : opening + WriteBlockCount * (12 + 1);
    return bytes * 10.0 * 1000.0 / LineBaudRate + 8 * 2 + 1;
}

MemoryImage Pattern(int seed)
{
    MemoryImage image;
    for (int i = 0; i < ImageSize; ++i)
        image[i] = std::uint8_t((i * 13 + seed) & 0xFF);
    return image;
}

struct RunTimes {
    std::array<double, StageCount> stageMs{};
    std::array<double, StageCount - 1> gapMs{};
};

int StageIndex(JobStage stage)
{
    return stage == JobStage::BackingUp ? 0 : stage == JobStage::Writing ? 1 : 2;
}

bool TimeOneSafeWrite(const QString& folder, RunTimes& times)
{
    VirtualRadioOptions options;
    options.paced = true;
    VirtualRadio radio(options, Pattern(1));
    if (!radio.Start())
        return false;
    SafeWriteRequest request;
    request.portName = radio.PortPath();
    request.image = Pattern(2);
    request.backupFolder = folder;
    std::array<Clock::time_point, StageCount> start{};
    std::array<Clock::time_point, StageCount> end{};
    ProtocolTrace trace(QStringLiteral("write"));
    const JobOutcome outcome = RunSafeWrite(request, TracingOpener(trace), [&](const JobStep& step) {
        const int i = StageIndex(step.stage);
        if (step.stageDone == 0)
            start[std::size_t(i)] = Clock::now();
        else if (step.stageDone == step.stageBlocks)
            end[std::size_t(i)] = Clock::now();
    });
    if (!outcome.succeeded) {
        QTextStream(stderr) << outcome.message << '\n';
        return false;
    }
    for (std::size_t i = 0; i < StageCount; ++i)
        times.stageMs[i] = std::chrono::duration<double, std::milli>(end[i] - start[i]).count();
    for (std::size_t i = 0; i + 1 < StageCount; ++i)
        times.gapMs[i] = std::chrono::duration<double, std::milli>(start[i + 1] - end[i]).count();
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int runs = 3;
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--runs"));
    if (at > 0 && at + 1 < args.size())
        runs = std::max(1, args[at + 1].toInt());
    QTemporaryDir folder;

    std::vector<RunTimes> all;
    for (int i = 0; i < runs; ++i) {
        RunTimes times;
        if (!TimeOneSafeWrite(folder.path(), times)) {
            out << "safe write failed\n";
            return 1;
        }
        all.push_back(times);
    }

    out << "safe write, paced 9600-baud virtual radio, " << runs << " runs (medians)\n";
    out << "stage    line time ms  median ms  median/line  target\n";
    bool ok = true;
    for (std::size_t s = 0; s < StageCount; ++s) {
        std::vector<double> v;
        for (const RunTimes& t : all)
            v.push_back(t.stageMs[s]);
        const double line = LineTimeMs(s == 1 ? TransferDirection::Write : TransferDirection::Read);
        const double ratio = Median(v) / line;
        ok = ok && ratio <= 1.03;
        out << QString::asprintf("%-8s %13.1f %10.1f %12.3f  <= 1.030\n", StageNames[s], line, Median(v), ratio);
    }
    out << "gap              median ms  largest ms  target\n";
    for (std::size_t g = 0; g + 1 < StageCount; ++g) {
        std::vector<double> v;
        for (const RunTimes& t : all)
            v.push_back(t.gapMs[g]);
        const double largest = *std::max_element(v.begin(), v.end());
        ok = ok && largest <= 100.0;
        out << QString::asprintf("%-6s > %-6s %10.1f %11.1f  <= 100\n", StageNames[g], StageNames[g + 1], Median(v),
                                 largest);
    }
    out << (ok ? "within the targets\n" : "OUTSIDE the targets\n");
    return ok ? 0 : 1;
}
