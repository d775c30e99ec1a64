// Programs run from a test as a person runs them: one way to set up a
// process (its arguments, the test's environment with some variables set or
// removed, standard input, a deadline) and to read what it said, whether the
// test waits for its end or talks to it while it runs.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace rp16::testing {

struct ProcessRequest {
    ProcessRequest(const QString& program, const QStringList& arguments = {})
        : program(program), arguments(arguments)
    {
    }

    QString program;
    QStringList arguments;
    QList<QPair<QString, QString>> environment;  // set over the test's own
    QStringList unsetEnvironment;                 // taken out of it
    QByteArray input;                             // standard input, closed after it
    int timeoutMs = 30000;                        // RunProcess kills the process after it
    std::function<void()> inChild;                // run in the child before the program starts

    // LANG and LC_ALL set to locale, LANGUAGE taken out: the locale alone
    // chooses the language.
    ProcessRequest& Locale(const QString& locale)
    {
        environment.append({QStringLiteral("LANG"), locale});
        environment.append({QStringLiteral("LC_ALL"), locale});
        unsetEnvironment.append(QStringLiteral("LANGUAGE"));
        return *this;
    }
    ProcessRequest& Set(const QString& name, const QString& value)
    {
        environment.append({name, value});
        return *this;
    }
    ProcessRequest& Unset(const QString& name)
    {
        unsetEnvironment.append(name);
        return *this;
    }
};

struct ProcessResult {
    bool started = false;
    bool ended = false;    // within the deadline
    bool crashed = false;  // ended, but not by exit
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    bool ExitedNormally() const { return ended && !crashed; }
    // The exit code of a normal exit; otherwise.
    int Status(int otherwise = -1) const { return ExitedNormally() ? exitCode : otherwise; }
    QString Out() const { return QString::fromUtf8(out); }
    QString Err() const { return QString::fromUtf8(err); }
};

// A program of the build (rp16, rp16-cli, rp16-sim): where CTest says they
// lie, or, run by hand, in ../bin beside the test.
inline QString BuiltProgram(const QString& name)
{
    QString dir = qEnvironmentVariable("RP16_BIN_DIR");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    return QDir(dir).filePath(name);
}

// Sets the process up as asked and starts it; the test then talks to it
// through process. False when it did not start.
inline bool StartProcess(QProcess& process, const ProcessRequest& request)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : request.unsetEnvironment)
        env.remove(name);
    for (const auto& [name, value] : request.environment)
        env.insert(name, value);
    process.setProcessEnvironment(env);
    if (request.inChild)
        process.setChildProcessModifier(request.inChild);
    process.start(request.program, request.arguments);
    if (!process.waitForStarted(request.timeoutMs))
        return false;
    if (!request.input.isEmpty())
        process.write(request.input);
    process.closeWriteChannel();
    return true;
}

// Runs the process to its end, or kills it at the deadline.
inline ProcessResult RunProcess(const ProcessRequest& request)
{
    QProcess process;
    ProcessResult result;
    result.started = StartProcess(process, request);
    if (!result.started)
        return result;
    result.ended = process.waitForFinished(request.timeoutMs);
    if (!result.ended) {
        process.kill();
        process.waitForFinished();
    }
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

}  // namespace rp16::testing
