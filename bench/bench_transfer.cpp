// A full read and a full write against the virtual radio, unpaced and paced
// like a 9600-baud line, set against the time the bytes alone need on the
// line. Run by hand: bench/bench_transfer [--runs N]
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

// One transfer's time in ms, or a negative value when it failed.
double TimeOneTransfer(TransferDirection direction, bool paced)
{
    VirtualRadioOptions options;
    options.paced = paced;
    const MemoryImage radioMemory = Pattern(1);
    VirtualRadio radio(options, radioMemory);
    if (!radio.Start())
        return -1;
    PortOpenResult opened = OpenSerialPort(radio.PortPath());
    if (!opened.Ok())
        return -1;
    opened.port->Configure();
    MemoryImage image = Pattern(2);
    const MemoryImage sent = image;

    const auto start = std::chrono::steady_clock::now();
    const TransferResult result = RunTransfer(direction, *opened.port, image);
    const auto end = std::chrono::steady_clock::now();

    if (result != TransferResult::Succeeded)
        return -1;
    if (direction == TransferDirection::Read && image != radioMemory)
        return -1;
    if (direction == TransferDirection::Write
        && !std::equal(sent.bytes.begin(), sent.bytes.begin() + 992, radio.Memory().bytes.begin()))
        return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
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

    out << "transfer  line     runs  best ms  median ms  line time ms  median/line\n";
    int status = 0;
    for (bool paced : {false, true}) {
        for (TransferDirection direction : {TransferDirection::Read, TransferDirection::Write}) {
            std::vector<double> times;
            for (int i = 0; i < runs; ++i) {
                const double ms = TimeOneTransfer(direction, paced);
                if (ms < 0) {
                    out << "transfer failed\n";
                    return 1;
                }
                times.push_back(ms);
            }
            std::sort(times.begin(), times.end());
            const double median = times[times.size() / 2];
            const double line = LineTimeMs(direction);
            out << QString::asprintf("%-9s %-8s %4d %8.1f %10.1f %13.1f %12.3f\n",
                                     direction == TransferDirection::Read ? "read" : "write",
                                     paced ? "paced" : "unpaced", runs, times.front(), median, line, median / line);
            out.flush();
        }
    }
    return status;
}
