// rp16-sim: the virtual radio as a program. Prints the path of its port on
// the first line of standard output and answers until it is told to end.
// What the command line asks for is read in sim_options.cpp; this file runs it.
#include "image/image_file.h"
#include "program/toolkit_messages.h"
#include "program/version_text.h"
#include "sim/sim_options.h"
#include "sim/virtual_radio.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>
#include <cstdio>

#include <pthread.h>
#include <unistd.h>

using namespace rp16;

namespace {

// Counts down the ticks of 100 ms until the next radio answers, after SIGUSR2:
// long enough for a row to hear the cable quiet twice (rp16 takes the radio
// as gone only then), as a person swapping radios takes longer still.
constexpr int NextRadioTicks = 40;

QTextStream& Err()
{
    static QTextStream err(stderr);
    return err;
}

bool Save(const VirtualRadio& radio, const QString& path)
{
    if (path.isEmpty())
        return true;
    QString error;
    if (!radio.SaveMemory(path, &error)) {
        Err() << "rp16-sim: " << error << '\n';
        return false;
    }
    Err() << "rp16-sim: memory saved to " << path << '\n';
    return true;
}

bool LoadStartingMemory(const SimSettings& settings, MemoryImage& memory)
{
    memory = VirtualRadio::BlankMemory();
    if (settings.imagePath.isEmpty())
        return true;
    const ImageFileResult result = ReadImageFile(settings.imagePath, memory);
    if (!result.Ok())
        Err() << "rp16-sim: " << ImageFileMessage(result) << '\n';
    return result.Ok();
}

// The signals that steer the radio, taken by sigtimedwait on this thread
// only; the radio's thread inherits the mask, so it must be set first.
sigset_t BlockSteeringSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2})
        sigaddset(&signals, s);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

bool MakeLink(const QString& linkPath, const QString& portPath)
{
    if (linkPath.isEmpty())
        return true;
    const QByteArray native = QFile::encodeName(linkPath);
    // Only ever replace a link of our own kind, never a file.
    if (QFileInfo(linkPath).isSymLink())
        ::unlink(native.constData());
    if (::symlink(QFile::encodeName(portPath).constData(), native.constData()) == 0)
        return true;
    Err() << "rp16-sim: cannot make the link " << linkPath << '\n';
    return false;
}

void RemoveLink(const QString& linkPath, const QString& portPath)
{
    if (!linkPath.isEmpty() && QFileInfo(linkPath).symLinkTarget() == portPath)
        ::unlink(QFile::encodeName(linkPath).constData());
}

void AnnouncePort(const VirtualRadio& radio, bool paced)
{
    QTextStream out(stdout);
    out << radio.PortPath() << '\n';
    out.flush();
    Err() << "rp16-sim: virtual radio on " << radio.PortPath() << (paced ? " (paced)" : "") << "; Ctrl+C ends.\n";
    Err().flush();
}

// Answers until a signal ends it or the line is dropped as told: SIGUSR1
// saves the memory, SIGUSR2 switches to the next radio on the cable.
void ServeUntilTold(VirtualRadio& radio, const sigset_t& signals, const SimSettings& settings,
                    const MemoryImage& startingMemory)
{
    int ticksToNextRadio = -1;
    for (;;) {
        const timespec tick{0, 100'000'000};
        const int s = sigtimedwait(&signals, nullptr, &tick);
        if (s == SIGUSR1) {
            Save(radio, settings.savePath);
            Err().flush();
            continue;
        }
        if (s == SIGUSR2) {
            radio.SwitchOff();
            ticksToNextRadio = NextRadioTicks;
            Err() << "rp16-sim: the radio is switched off; the next one answers in 4 s.\n";
            Err().flush();
            continue;
        }
        if (ticksToNextRadio > 0 && --ticksToNextRadio == 0) {
            radio.SwitchOn(startingMemory, settings.radio.behaviour);
            Err() << "rp16-sim: the next radio is on.\n";
            Err().flush();
        }
        if (s > 0)
            return;
        if (radio.LineDropped()) {
            Err() << "rp16-sim: line dropped as told.\n";
            return;
        }
    }
}

int RunVirtualRadio(const SimSettings& settings)
{
    MemoryImage memory;
    if (!LoadStartingMemory(settings, memory))
        return 2;
    const sigset_t signals = BlockSteeringSignals();
    VirtualRadio radio(settings.radio, memory);
    QString error;
    if (!radio.Start(&error)) {
        Err() << "rp16-sim: cannot open a pseudo-terminal: " << error << '\n';
        return 2;
    }
    if (!MakeLink(settings.linkPath, radio.PortPath()))
        return 2;
    AnnouncePort(radio, settings.radio.paced);
    ServeUntilTold(radio, signals, settings, memory);
    radio.Stop();
    const int status = Save(radio, settings.savePath) ? 0 : 1;
    RemoveLink(settings.linkPath, radio.PortPath());
    Err().flush();
    return status;
}

}  // namespace

int main(int argc, char* argv[])
{
    rp16::KeepToolkitMessagesOffTheTerminal();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rp16-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RP16_VERSION));

    const SimCommandLine line = ParseSimCommandLine(app.arguments());
    switch (line.request) {
    case SimRequest::Help: QTextStream(stdout) << SimHelpText(); return 0;
    case SimRequest::Version: QTextStream(stdout) << VersionText(QStringLiteral("rp16-sim")); return 0;
    case SimRequest::Wrong: Err() << line.error << '\n'; return 2;
    case SimRequest::Run: break;
    }
    return RunVirtualRadio(line.settings);
}
