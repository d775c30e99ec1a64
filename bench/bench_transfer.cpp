// A full read and a full write against the virtual radio, unpaced and paced
// like a 9600-baud line, set against the time the bytes alone need on the
// line; and the program's own time per reply in the paced transfers. The
// port is opened as the programs open it, inside a protocol trace that
// writes no file. Run by hand: bench/bench_transfer [--runs N]
#include "link/protocol_trace.h"
#include "link/traced_port.h"
#include "link/transfer_exchange.h"
#include "sim/virtual_radio.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace rp16;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double LineTarget = 1.03;
constexpr double ReplyTargetUs = 20.0;

// Bytes on the line: phase 1 (8 out, 1 in), phase 2 (1 out, 8 in, 1 out,
// 1 in), then per block 5 out and 13 in for a read, 12 out and 1 in for a write.
int LineBytes(TransferDirection direction)
{
    const int opening = 8 + 1 + 1 + 8 + 1 + 1;
    return direction == TransferDirection::Read ? opening + ReadBlockCount * (5 + 13)
                                                : opening + WriteBlockCount * (12 + 1);
}

double LineTimeMs(TransferDirection direction)
{
    return LineBytes(direction) * 10.0 * 1000.0 / LineBaudRate;
}

MemoryImage Pattern(int seed)
{
    MemoryImage image;
    for (int i = 0; i < ImageSize; ++i)
        image[i] = std::uint8_t((i * 13 + seed) & 0xFF);
    return image;
}

// Sits right on the real port, under the trace: the time from each read's
// return to the next write's start is what the program spent on the reply
// (the trace, the checks, the progress, the purge). Gaps with one of the
// exchange's own pauses in them are left out.
class ReplyTimer final : public SerialPort {
public:
    explicit ReplyTimer(std::unique_ptr<SerialPort> inner, std::vector<double>& repliesUs)
        : inner_(std::move(inner)), repliesUs_(repliesUs)
    {
    }
    void Configure() override { inner_->Configure(); }
    void Purge() override { inner_->Purge(); }
    int Write(const std::uint8_t* data, int count) override
    {
        if (readDone_ && !paused_)
            repliesUs_.push_back(std::chrono::duration<double, std::micro>(Clock::now() - readEnd_).count());
        readDone_ = false;
        paused_ = false;
        return inner_->Write(data, count);
    }
    int Read(std::uint8_t* buffer, int count) override
    {
        const int received = inner_->Read(buffer, count);
        readEnd_ = Clock::now();
        readDone_ = true;
        return received;
    }
    int BytesWaiting() override { return inner_->BytesWaiting(); }
    void Pause(std::chrono::milliseconds duration) override
    {
        paused_ = true;
        inner_->Pause(duration);
    }
    Clock::time_point Now() const override { return inner_->Now(); }

private:
    std::unique_ptr<SerialPort> inner_;
    std::vector<double>& repliesUs_;
    Clock::time_point readEnd_;
    bool readDone_ = false;
    bool paused_ = false;
};

struct TransferTime {
    double ms = -1;  // negative when the transfer failed
    std::vector<double> repliesUs;
};

TransferTime TimeOneTransfer(TransferDirection direction, bool paced)
{
    VirtualRadioOptions options;
    options.paced = paced;
    const MemoryImage radioMemory = Pattern(1);
    VirtualRadio radio(options, radioMemory);
    if (!radio.Start())
        return {};
    TransferTime time;
    time.repliesUs.reserve(2 * ReadBlockCount + 8);
    ProtocolTrace trace(QStringLiteral("bench"));
    PortOpenResult opened = OpenTracedPort(radio.PortPath(), trace, [&time](const QString& portName) {
        PortOpenResult real = OpenSerialPort(portName);
        if (real.Ok())
            real.port = std::make_unique<ReplyTimer>(std::move(real.port), time.repliesUs);
        return real;
    });
    if (!opened.Ok())
        return {};
    opened.port->Configure();
    MemoryImage image = Pattern(2);
    const MemoryImage sent = image;

    const auto start = Clock::now();
    const TransferResult result = RunTransfer(direction, *opened.port, image);
    const auto end = Clock::now();

    if (result != TransferResult::Succeeded)
        return {};
    if (direction == TransferDirection::Read && image != radioMemory)
        return {};
    if (direction == TransferDirection::Write
        && !std::equal(sent.bytes.begin(), sent.bytes.begin() + 992, radio.Memory().bytes.begin()))
        return {};
    time.ms = std::chrono::duration<double, std::milli>(end - start).count();
    return time;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int runs = 5;
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--runs"));
    if (at > 0 && at + 1 < args.size())
        runs = std::max(1, args[at + 1].toInt());

    out << "transfer  line     runs  best ms  median ms  line time ms  median/line  target\n";
    bool ok = true;
    struct Replies {
        const char* name;
        std::vector<double> us;
    };
    std::vector<Replies> replies;
    for (bool paced : {false, true}) {
        for (TransferDirection direction : {TransferDirection::Read, TransferDirection::Write}) {
            std::vector<double> times;
            std::vector<double> repliesUs;
            for (int i = 0; i < runs; ++i) {
                const TransferTime time = TimeOneTransfer(direction, paced);
                if (time.ms < 0) {
                    out << "transfer failed\n";
                    return 1;
                }
                times.push_back(time.ms);
                repliesUs.insert(repliesUs.end(), time.repliesUs.begin(), time.repliesUs.end());
            }
            std::sort(times.begin(), times.end());
            const double median = Median(times);
            const double ratio = median / LineTimeMs(direction);
            const char* name = direction == TransferDirection::Read ? "read" : "write";
            if (paced) {
                ok = ok && ratio <= LineTarget;
                replies.push_back({name, repliesUs});
            }
            out << QString::asprintf("%-9s %-8s %4d %8.1f %10.1f %13.1f %12.3f  %s\n", name,
                                     paced ? "paced" : "unpaced", runs, times.front(), median,
                                     LineTimeMs(direction), ratio, paced ? "<= 1.030" : "");
            out.flush();
        }
    }
    // From the read that completes a reply to the write of the next request.
    out << "\nprogram's own time per reply, paced\n";
    out << "transfer  replies  median us  largest us  target\n";
    for (const Replies& r : replies) {
        const double median = Median(r.us);
        const double largest = r.us.empty() ? 0.0 : *std::max_element(r.us.begin(), r.us.end());
        if (&r == &replies.front())
            ok = ok && median <= ReplyTargetUs;
        out << QString::asprintf("%-9s %7d %10.1f %11.1f  %s\n", r.name, int(r.us.size()), median, largest,
                                 &r == &replies.front() ? "median <= 20" : "");
    }
    out << (ok ? "within the targets\n" : "OUTSIDE the targets\n");
    return ok ? 0 : 1;
}
