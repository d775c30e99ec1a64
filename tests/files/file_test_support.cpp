/*
 * Runs test checks in forked children, so that a mount or a change of user ends with the child and
 * the test process keeps its own state. The child calls the check, sends its text through a pipe
 * and reports by exit status whether the check passed, failed or was skipped; the parent reads the
 * pipe to its end, then reaps the child and builds the outcome. InSmallFileSystem and
 * AsOrdinaryUser first make a temporary folder and hand its path to the check. RunProgram keeps
 * the same order of fork, read and wait for an external program.
 */
#include "file_test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rp16::test {

namespace {

// Exit status of a child that could not run its check here; it has to differ from the 0 and 1 that
// the checks themselves end with.
constexpr int kSkipStatus = 77;
constexpr uid_t kNobody = 65534;

bool WriteProcFile(const char* path, const QByteArray& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // One write carries the whole text, since the kernel takes an id map in a single write; a
    // short write counts as a failure.
    const bool ok = ::write(fd, text.constData(), std::size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

void WriteAllTo(int fd, const QByteArray& text)
{
    qsizetype done = 0;
    // A pipe may take only part of a long text, so each round goes on at the first byte not yet
    // sent.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.constData() + done, std::size_t(text.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

QByteArray ReadAllFrom(int fd)
{
    QByteArray data;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return data;
        data.append(buffer, n);
    }
}

// Forks; the child runs body, which returns the exit status and its text.
ChildOutcome InChild(const std::function<int(QString& text)>& body)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {ChildOutcome::Failed, QStringLiteral("pipe failed")};
    const pid_t child = fork();
    if (child < 0)
        return {ChildOutcome::Failed, QStringLiteral("fork failed")};
    if (child == 0) {
        ::close(fds[0]);
        QString text;
        const int status = body(text);
        WriteAllTo(fds[1], text.toUtf8());
        // _exit skips the exit handlers and static destructors the child inherited by fork; they
        // belong to the test process.
        _exit(status);
    }
    ::close(fds[1]);
    // Read before waiting: a child with more text than the pipe holds would block in write, and
    // waitpid would never return. The end of the text shows only because the parent has closed its
    // own writing end.
    const QString text = QString::fromUtf8(ReadAllFrom(fds[0]));
    ::close(fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status))
        return {ChildOutcome::Failed, QStringLiteral("the child process died: ") + text};
    if (WEXITSTATUS(status) == kSkipStatus)
        return {ChildOutcome::Skipped, text};
    // Passing takes both signs, status 0 and no text; a status of 0 with a text still fails.
    return {WEXITSTATUS(status) == 0 && text.isEmpty() ? ChildOutcome::Passed : ChildOutcome::Failed, text};
}

// A mount namespace of the child's own: as root directly, otherwise inside
// a user namespace in which the user is root.
bool EnterMountNamespace(QString& why)
{
    // Taken before unshare, because in a new user namespace without a map the kernel reports the
    // overflow ids instead.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (uid == 0) {
        if (unshare(CLONE_NEWNS) != 0) {
            why = QStringLiteral("no mount namespace: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    } else {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            why = QStringLiteral("not root, and no user namespace: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        // An unprivileged process may write gid_map only after setgroups is denied. The result is
        // not looked at here, as the gid_map write below fails if this was needed and did not
        // work.
        WriteProcFile("/proc/self/setgroups", "deny");
        // Each map reads "inside outside count": for uid 1000 the text is "0 1000 1", which makes
        // that one user root inside the namespace.
        if (!WriteProcFile("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1")
            || !WriteProcFile("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1")) {
            why = QStringLiteral("the user namespace takes no id map");
            return false;
        }
    }
    // Nothing mounted here may reach the rest of the system.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        why = QStringLiteral("mounts cannot be made private: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

// Hands folder and everything in it to the user.
bool HandOver(const QString& folder, uid_t user)
{
    if (chown(QFile::encodeName(folder).constData(), user, user) != 0)
        return false;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // The iterator does not descend through symbolic links, and lchown changes a link itself, so
    // nothing outside folder changes its owner.
    while (it.hasNext())
        if (lchown(QFile::encodeName(it.next()).constData(), user, user) != 0)
            return false;
    return true;
}

}  // namespace

ChildOutcome InSmallFileSystem(const ChildCheck& check)
{
    QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/rp16-full-XXXXXX";
    // mkdtemp writes the real name over the X's in this buffer, so every later use of folder sees
    // the folder that was made.
    if (!mkdtemp(folder.data()))
        return {ChildOutcome::Failed, QStringLiteral("mkdtemp failed")};
    const ChildOutcome outcome = InChild([&](QString& text) {
        QString why;
        if (!EnterMountNamespace(why)) {
            text = QStringLiteral("cannot mount a small file system here (") + why + QLatin1Char(')');
            return kSkipStatus;
        }
        if (mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
            text = QStringLiteral("cannot mount a small file system here (tmpfs: %1)")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return kSkipStatus;
        }
        text = check(QFile::decodeName(folder));
        umount2(folder.constData(), MNT_DETACH);
        return text.isEmpty() ? 0 : 1;
    });
    // The tmpfs was mounted in the child's namespace only; here the folder is still the empty one
    // from mkdtemp, so rmdir is enough.
    rmdir(folder.constData());
    return outcome;
}

bool FillFileSystem(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/.fill"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, '\0');
    int error = 0;
    for (;;) {
        const ssize_t n = ::write(fd, block.constData(), std::size_t(block.size()));
        if (n > 0)
            continue;
        // errno is saved at once, before the later calls can change it; the result at the end is
        // true only for ENOSPC, not for another write error.
        error = n < 0 ? errno : 0;
        if (error == EINTR)
            continue;
        break;
    }
    // The last partial page too.
    while (::write(fd, "", 1) == 1) {
    }
    ::close(fd);
    return error == ENOSPC;
}

// QFile::copy does not overwrite, so staging the same relativePath twice returns false the second
// time.
bool StageFile(const QString& source, const QString& folder, const QString& relativePath)
{
    const QString target = folder + QLatin1Char('/') + relativePath;
    return QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::copy(source, target);
}

ChildOutcome AsOrdinaryUser(const ChildCheck& check, const ChildStaging& stage)
{
    QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/rp16-user-XXXXXX";
    if (!mkdtemp(folder.data()))
        return {ChildOutcome::Failed, QStringLiteral("mkdtemp failed")};
    if (stage) {
        const QString why = stage(QFile::decodeName(folder));
        if (!why.isEmpty()) {
            QDir(QFile::decodeName(folder)).removeRecursively();
            return {ChildOutcome::Failed, QStringLiteral("staging for the child failed: ") + why};
        }
    }
    const bool root = geteuid() == 0;
    if (root && !HandOver(QFile::decodeName(folder), kNobody))
        return {ChildOutcome::Failed, QStringLiteral("chown failed")};
    const ChildOutcome outcome = InChild([&](QString& text) {
        // The order matters: groups and gid go first, because after setuid the process no longer
        // has the right to change them.
        if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            text = QStringLiteral("cannot become the user nobody");
            return kSkipStatus;
        }
        text = check(QFile::decodeName(folder));
        return text.isEmpty() ? 0 : 1;
    });
    QDir(QFile::decodeName(folder)).removeRecursively();
    return outcome;
}

ProgramRun RunProgram(const QString& program, const QStringList& arguments)
{
    ProgramRun run;
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return run;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        ::close(out[0]);
        ::close(err[0]);
        const QByteArray path = QFile::encodeName(program);
        // args owns the bytes that argv points into, so it is filled completely before the
        // pointers are taken and lives until execv.
        QList<QByteArray> args{path};
        for (const QString& a : arguments)
            args.append(a.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(path.constData(), argv.data());
        // Reached only when execv fails; the caller then sees status 127, as from a shell that
        // finds no such command.
        _exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    // Small outputs: stdout first, then stderr, without filling a pipe.
    run.out = ReadAllFrom(out[0]);
    run.err = ReadAllFrom(err[0]);
    ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace rp16::test
