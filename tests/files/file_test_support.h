// Test helpers for files on disk that the test process itself cannot make:
// a really full file system, an ordinary user's view of the folders, and
// programs run from such a child process.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace rp16::test {

// How a child process's checks ended: passed (empty text), failed (text says
// what) or skipped (text says why it could not run here).
struct ChildOutcome {
    enum Kind { Passed, Failed, Skipped } kind = Failed;
    QString text;
};

// A check run in a child process; it returns the empty text when all held,
// otherwise what went wrong.
using ChildCheck = std::function<QString(const QString& folder)>;

// Runs check in a child process with a small file system of its own
// (tmpfs, in a mount namespace of the child's, so it vanishes with it)
// mounted on folder. Skipped where neither root nor a user namespace may
// mount one.
ChildOutcome InSmallFileSystem(const ChildCheck& check);

// Fills the file system holding folder to its last byte.
bool FillFileSystem(const QString& folder);

// Puts into folder what a check needs from the build (a program, its
// translations); the empty text when it could, otherwise what failed.
using ChildStaging = std::function<QString(const QString& folder)>;

// Runs check in a child process as the ordinary user "nobody" (uid 65534)
// when the tests run as root, as the user itself otherwise; folder is a
// fresh folder that user owns. stage runs first, still as the test's own
// user, and what it puts into the folder is handed over to the child's
// user: the build tree may lie in a folder closed to everyone else. Skipped
// where the user cannot be changed.
ChildOutcome AsOrdinaryUser(const ChildCheck& check, const ChildStaging& stage = {});

// Copies the file at source to folder/relativePath (folders made as need
// be), keeping its permissions; false when it could not.
bool StageFile(const QString& source, const QString& folder, const QString& relativePath);

// A program run to its end from a child process (no event loop there).
struct ProgramRun {
    int status = -1;  // exit status; -1 when it did not end normally
    QByteArray out;
    QByteArray err;
};
ProgramRun RunProgram(const QString& program, const QStringList& arguments);

// Turns an outcome into QTest's verdict at the call site.
#define RP16_EXPECT_CHILD(outcome)                                               \
    do {                                                                         \
        const ::rp16::test::ChildOutcome o_ = (outcome);                         \
        if (o_.kind == ::rp16::test::ChildOutcome::Skipped)                      \
            QSKIP(qPrintable(o_.text));                                          \
        QVERIFY2(o_.kind == ::rp16::test::ChildOutcome::Passed, qPrintable(o_.text)); \
    } while (false)

}  // namespace rp16::test
