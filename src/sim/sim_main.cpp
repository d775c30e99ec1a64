// rp16-sim: the virtual radio as a program. Prints the path of its port on
// the first line of standard output and answers until it is told to end.
#include "image/image_file.h"
#include "program/toolkit_messages.h"
#include "sim/virtual_radio.h"

#include <QCommandLineParser>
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

QTextStream& Err()
{
    static QTextStream err(stderr);
    return err;
}

bool BlockOption(const QCommandLineParser& parser, const QString& name, int& value)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const int v = parser.value(name).toInt(&ok);
    if (!ok || v < 0 || v >= ImageSize / 8) {
        Err() << "rp16-sim: --" << name << " takes a block number from 0 to 127, not " << parser.value(name) << '\n';
        return false;
    }
    value = v;
    return true;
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

}  // namespace

int main(int argc, char* argv[])
{
    rp16::KeepToolkitMessagesOffTheTerminal();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rp16-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RP16_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A virtual radio on a pseudo-terminal. The first line of output is the port to open with rp16 or "
        "rp16-cli. Blocks count from 0 (block N starts at address 8*N). Ends on Ctrl+C or SIGTERM, saving "
        "the memory when --save is given; SIGUSR1 saves it at once. SIGUSR2 plays the next radio on the same "
        "cable: silent for 2 s, then a radio with the starting memory answers. It answers session after "
        "session, like a radio left on the cable."));
    // The same -h/--help and -v/--version as rp16 and rp16-cli.
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help and end."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and end."));
    parser.addOptions({
        helpOption,
        versionOption,
        {QStringLiteral("image"), QStringLiteral("Start with the memory of this image file (default: blank, 0xFF)."),
         QStringLiteral("FILE")},
        {QStringLiteral("save"), QStringLiteral("Save the memory to this file on exit and on SIGUSR1."),
         QStringLiteral("FILE")},
        {QStringLiteral("link"), QStringLiteral("Also make this symbolic link to the port (e.g. /tmp/rp16-radio)."),
         QStringLiteral("PATH")},
        {QStringLiteral("paced"), QStringLiteral("Take as long as a 9600-baud line (about 1.04 ms a byte).")},
        {QStringLiteral("answer-delay"), QStringLiteral("Wait this long before every answer."), QStringLiteral("MS")},
        {QStringLiteral("never-answer"), QStringLiteral("Listen, but never answer.")},
        {QStringLiteral("answer-16"), QStringLiteral("Answer the programming request with 0x16.")},
        {QStringLiteral("refuse-inquiry-ack"), QStringLiteral("Refuse the acknowledgement after the inquiry.")},
        {QStringLiteral("refuse-read-block"), QStringLiteral("Refuse the acknowledgement of read block N."),
         QStringLiteral("N")},
        {QStringLiteral("refuse-write-block"), QStringLiteral("Refuse write block N."), QStringLiteral("N")},
        {QStringLiteral("short-reply-block"), QStringLiteral("Send a short reply (8 of 12 bytes) to read block N."),
         QStringLiteral("N")},
        {QStringLiteral("noise-request"), QStringLiteral("Send noise before the first COUNT answers to the request."),
         QStringLiteral("COUNT")},
        {QStringLiteral("noise-inquiry"), QStringLiteral("Send noise before the answer to the inquiry.")},
        {QStringLiteral("noise-read-block"), QStringLiteral("Send noise before the reply to read block N."),
         QStringLiteral("N")},
        {QStringLiteral("drop-line-block"), QStringLiteral("Drop the line at the command of block N, then end."),
         QStringLiteral("N")},
        {QStringLiteral("corrupt-write-block"),
         QStringLiteral("Acknowledge write block N but store other bytes (every bit turned over)."),
         QStringLiteral("N")},
        {QStringLiteral("silent-after-write"),
         QStringLiteral("Answer no request for MS milliseconds after a write session, like a radio that restarts."),
         QStringLiteral("MS")},
    });
    if (!parser.parse(app.arguments())) {
        Err() << "rp16-sim: " << parser.errorText() << " Try \"rp16-sim --help\".\n";
        return 2;
    }
    if (parser.isSet(helpOption)) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (parser.isSet(versionOption)) {
        QTextStream(stdout) << "rp16-sim " << RP16_VERSION << '\n';
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        Err() << "rp16-sim: takes no arguments, only options. Try \"rp16-sim --help\".\n";
        return 2;
    }

    VirtualRadioOptions options;
    RadioBehaviour& b = options.behaviour;
    options.paced = parser.isSet(QStringLiteral("paced"));
    b.neverAnswer = parser.isSet(QStringLiteral("never-answer"));
    b.answerRequestWith16 = parser.isSet(QStringLiteral("answer-16"));
    b.refuseInquiryAck = parser.isSet(QStringLiteral("refuse-inquiry-ack"));
    b.noiseBeforeInquiryAnswer = parser.isSet(QStringLiteral("noise-inquiry"));
    if (!BlockOption(parser, QStringLiteral("refuse-read-block"), b.refuseReadBlock)
        || !BlockOption(parser, QStringLiteral("refuse-write-block"), b.refuseWriteBlock)
        || !BlockOption(parser, QStringLiteral("short-reply-block"), b.shortReplyBlock)
        || !BlockOption(parser, QStringLiteral("noise-read-block"), b.noiseBeforeReadBlock)
        || !BlockOption(parser, QStringLiteral("drop-line-block"), b.dropLineBlock)
        || !BlockOption(parser, QStringLiteral("corrupt-write-block"), b.corruptWriteBlock))
        return 2;
    for (const auto& [name, target] : {std::pair{QStringLiteral("answer-delay"), &options.answerDelayMs},
                                       std::pair{QStringLiteral("noise-request"), &b.noisyRequestAnswers},
                                       std::pair{QStringLiteral("silent-after-write"), &b.silentAfterWriteMs}}) {
        if (!parser.isSet(name))
            continue;
        bool ok = false;
        *target = parser.value(name).toInt(&ok);
        if (!ok || *target < 0 || *target > 60000) {
            Err() << "rp16-sim: --" << name << " takes a whole number from 0 to 60000, not " << parser.value(name)
                  << '\n';
            return 2;
        }
    }

    MemoryImage memory = VirtualRadio::BlankMemory();
    if (parser.isSet(QStringLiteral("image"))) {
        const ImageFileResult result = ReadImageFile(parser.value(QStringLiteral("image")), memory);
        if (!result.Ok()) {
            Err() << "rp16-sim: " << ImageFileMessage(result, 0) << '\n';
            return 2;
        }
    }
    const QString savePath = parser.value(QStringLiteral("save"));

    // Signals are taken by sigtimedwait below, on this thread only; the
    // radio's thread inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2})
        sigaddset(&signals, s);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    VirtualRadio radio(options, memory);
    QString error;
    if (!radio.Start(&error)) {
        Err() << "rp16-sim: cannot open a pseudo-terminal: " << error << '\n';
        return 2;
    }

    const QString linkPath = parser.value(QStringLiteral("link"));
    if (!linkPath.isEmpty()) {
        const QByteArray native = QFile::encodeName(linkPath);
        // Only ever replace a link of our own kind, never a file.
        if (QFileInfo(linkPath).isSymLink())
            ::unlink(native.constData());
        if (::symlink(QFile::encodeName(radio.PortPath()).constData(), native.constData()) != 0) {
            Err() << "rp16-sim: cannot make the link " << linkPath << '\n';
            return 2;
        }
    }

    {
        QTextStream out(stdout);
        out << radio.PortPath() << '\n';
        out.flush();
    }
    Err() << "rp16-sim: virtual radio on " << radio.PortPath() << (options.paced ? " (paced)" : "")
          << "; Ctrl+C ends.\n";
    Err().flush();

    int status = 0;
    // Counts down the ticks until the next radio answers, after SIGUSR2.
    constexpr int NextRadioTicks = 20;
    int ticksToNextRadio = -1;
    for (;;) {
        const timespec tick{0, 100'000'000};
        const int s = sigtimedwait(&signals, nullptr, &tick);
        if (s == SIGUSR1) {
            Save(radio, savePath);
            Err().flush();
            continue;
        }
        if (s == SIGUSR2) {
            radio.SwitchOff();
            ticksToNextRadio = NextRadioTicks;
            Err() << "rp16-sim: the radio is switched off; the next one answers in 2 s.\n";
            Err().flush();
            continue;
        }
        if (ticksToNextRadio > 0 && --ticksToNextRadio == 0) {
            radio.SwitchOn(memory, options.behaviour);
            Err() << "rp16-sim: the next radio is on.\n";
            Err().flush();
        }
        if (s > 0)
            break;
        if (radio.LineDropped()) {
            Err() << "rp16-sim: line dropped as told.\n";
            break;
        }
    }
    radio.Stop();
    if (!Save(radio, savePath))
        status = 1;
    if (!linkPath.isEmpty() && QFileInfo(linkPath).symLinkTarget() == radio.PortPath())
        ::unlink(QFile::encodeName(linkPath).constData());
    Err().flush();
    return status;
}
