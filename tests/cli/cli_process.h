// rp16-cli as a user runs it: a process under a given locale, with standard
// input if any, and the files it reads and writes.
#pragma once

#include "../support/process_runner.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

namespace rp16::testing {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
    QByteArray outBytes;
};

inline QString CliPath()
{
    return qEnvironmentVariable("RP16_BIN_DIR") + QStringLiteral("/rp16-cli");
}

inline Run RunCli(const QStringList& args, const QString& locale = QStringLiteral("C.UTF-8"),
                  const QByteArray& input = QByteArray())
{
    ProcessRequest request{CliPath(), args};
    request.Locale(locale).input = input;
    const ProcessResult result = RunProcess(request);
    Run run;
    if (!result.ended)
        return run;
    run.exitCode = result.Status();
    run.outBytes = result.out;
    run.out = result.Out();
    run.err = result.Err();
    return run;
}

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), data.size());
}

}  // namespace rp16::testing
