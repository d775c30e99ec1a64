// Setting a whole channel table from a script: one `rp16-cli import` of a
// full 16-channel CSV against the 112 `rp16-cli set` runs (16 channels ×
// 7 cells) the same table takes cell by cell. Wall time, process start
// included, the median of several rounds.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString Cli()
{
    // Resolved from this executable's own folder, not the working directory, so the benchmark can
    // be started from anywhere.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/rp16-cli");
}

bool RunCli(const QStringList& args)
{
    QProcess process;
    process.start(Cli(), args);
    // False if the process could not start, ran past 30 s, crashed or returned a nonzero code; the
    // callers then abandon the whole benchmark.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Channel n: 446.00625 + n × 12.5 kHz, tones and options varied.
QStringList Cells(int channel)
{
    // The padding to five digits keeps the leading zeros of the fraction: channel 1 gives 625, so
    // 446.00625, and channel 16 gives 19375, so 446.19375.
    const QString frequency = QStringLiteral("446.%1").arg(625 + (channel - 1) * 1250, 5, 10, QLatin1Char('0'));
    return {frequency, frequency, channel % 2 ? QStringLiteral("88.5") : QStringLiteral("D023N"),
            QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Off"), QStringLiteral("On")};
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; an even
// count yields the upper of the two middle values.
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
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("bench.rp16"));
    const QString csv = dir.filePath(QStringLiteral("table.csv"));
    {
        // The enclosing block closes the file, which flushes it to disk before another process
        // imports it.
        QFile file(csv);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write("Channel,Frequency 1,Frequency 2,Tone 1,Tone 2,Option A,Option B,Option C\r\n");
        for (int channel = 1; channel <= 16; ++channel)
            file.write((QString::number(channel) + u',' + Cells(channel).join(u',') + QStringLiteral("\r\n")).toUtf8());
    }
    // Text that is no number becomes 0 and is raised to 1, so both medians have at least one
    // value.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::vector<double> importMs;
    std::vector<double> setMs;
    for (int round = 0; round < rounds; ++round) {
        // Recreated before each measurement, outside the timed span, so both methods start from a
        // new image.
        if (!RunCli({QStringLiteral("new"), image, QStringLiteral("--force")}))
            return 1;
        QElapsedTimer timer;
        timer.start();
        if (!RunCli({QStringLiteral("import"), image, csv}))
            return 1;
        importMs.push_back(timer.nsecsElapsed() / 1e6);

        if (!RunCli({QStringLiteral("new"), image, QStringLiteral("--force")}))
            return 1;
        timer.start();
        for (int channel = 1; channel <= 16; ++channel) {
            const QStringList cells = Cells(channel);
            // Columns count from 1 on the command line, the list from 0.
            for (int column = 1; column <= 7; ++column)
                if (!RunCli({QStringLiteral("set"), image, QString::number(channel), QString::number(column),
                             cells[column - 1]}))
                    return 1;
        }
        setMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    out << "rp16-cli import of 16 channels, one process:  " << QString::number(Median(importMs), 'f', 1)
        << " ms (median of " << rounds << ")\n";
    out << "rp16-cli set, 112 processes, the same table:   " << QString::number(Median(setMs), 'f', 1) << " ms\n";
    // Printed for comparison only; the exit status does not depend on it.
    out << "target for the import: <= 20 ms\n";
    return 0;
}
