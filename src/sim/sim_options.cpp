/*
 * One table, kOptions, drives both the parsing and the help page: each row joins an option's
 * declaration, the rule for its value and the function that stores it. SimOptions hands the
 * declarations to the parser and the help, and ParseSimCommandLine then walks the same rows to
 * check and store what was given. The first failure ends the parse with a fresh Wrong result, so
 * filled settings come back only with SimRequest::Run.
 */
#include "sim/sim_options.h"

#include "image/memory_image.h"

#include <QCommandLineParser>

#include <optional>

namespace rp16 {

namespace {

// What an option's value must be before it is stored.
enum class ValueRule {
    None,      // a flag, or a text taken as it is
    Block,     // a block number, 0 to 127
    Quantity,  // a whole number of milliseconds or answers, 0 to 60000
};

using Store = void (*)(SimSettings& settings, const QString& text, int number);

// Every store gets both the text and the number and uses what it needs. The stores capture
// nothing, which is what lets a lambda convert to the plain function pointer Store.
struct SimOption {
    CommandOption option;
    ValueRule rule;
    Store store;  // nullptr for help and version
};

// Block N starts at address 8*N, so an image of 1024 bytes gives 128 blocks, numbered 0 to 127.
constexpr int kBlockCount = ImageSize / 8;
// One minute when the value is in milliseconds; the same limit holds for the count of
// --noise-request.
constexpr int kLargestQuantity = 60000;

// The order of the rows is the order of the help and of the checks: of two bad values, the one
// whose row comes first here is reported, wherever it stood on the command line. A store that uses
// n needs the rule Block or Quantity, since under None n is always 0.
const SimOption kOptions[] = {
    // The same -h/--help and -v/--version as rp16 and rp16-cli.
    {{"help", 'h', nullptr, "Show this help and end."}, ValueRule::None, nullptr},
    {{"version", 'v', nullptr, "Show the version and end."}, ValueRule::None, nullptr},
    {{"image", 0, "FILE", "Start with the memory of this image file (default: blank, 0xFF)."}, ValueRule::None,
     [](SimSettings& s, const QString& text, int) { s.imagePath = text; }},
    {{"save", 0, "FILE", "Save the memory to this file on exit and on SIGUSR1."}, ValueRule::None,
     [](SimSettings& s, const QString& text, int) { s.savePath = text; }},
    {{"link", 0, "PATH", "Also make this symbolic link to the port (e.g. /tmp/rp16-radio)."}, ValueRule::None,
     [](SimSettings& s, const QString& text, int) { s.linkPath = text; }},
    {{"paced", 0, nullptr, "Take as long as a 9600-baud line (about 1.04 ms a byte)."}, ValueRule::None,
     [](SimSettings& s, const QString&, int) { s.radio.paced = true; }},
    {{"answer-delay", 0, "MS", "Wait this long before every answer."}, ValueRule::Quantity,
     [](SimSettings& s, const QString&, int n) { s.radio.answerDelayMs = n; }},
    {{"never-answer", 0, nullptr, "Listen, but never answer."}, ValueRule::None,
     [](SimSettings& s, const QString&, int) { s.radio.behaviour.neverAnswer = true; }},
    {{"answer-16", 0, nullptr, "Answer the programming request with 0x16."}, ValueRule::None,
     [](SimSettings& s, const QString&, int) { s.radio.behaviour.answerRequestWith16 = true; }},
    {{"refuse-inquiry-ack", 0, nullptr, "Refuse the acknowledgement after the inquiry."}, ValueRule::None,
     [](SimSettings& s, const QString&, int) { s.radio.behaviour.refuseInquiryAck = true; }},
    {{"refuse-read-block", 0, "N", "Refuse the acknowledgement of read block N."}, ValueRule::Block,
     [](SimSettings& s, const QString&, int n) { s.radio.behaviour.refuseReadBlock = n; }},
    {{"refuse-write-block", 0, "N", "Refuse write block N."}, ValueRule::Block,
     [](SimSettings& s, const QString&, int n) { s.radio.behaviour.refuseWriteBlock = n; }},
    {{"short-reply-block", 0, "N", "Send a short reply (8 of 12 bytes) to read block N."}, ValueRule::Block,
     [](SimSettings& s, const QString&, int n) { s.radio.behaviour.shortReplyBlock = n; }},
    {{"noise-request", 0, "COUNT", "Send noise before the first COUNT answers to the request."},
     ValueRule::Quantity, [](SimSettings& s, const QString&, int n) { s.radio.behaviour.noisyRequestAnswers = n; }},
    {{"noise-inquiry", 0, nullptr, "Send noise before the answer to the inquiry."}, ValueRule::None,
     [](SimSettings& s, const QString&, int) { s.radio.behaviour.noiseBeforeInquiryAnswer = true; }},
    {{"noise-read-block", 0, "N", "Send noise before the reply to read block N."}, ValueRule::Block,
     [](SimSettings& s, const QString&, int n) { s.radio.behaviour.noiseBeforeReadBlock = n; }},
    {{"drop-line-block", 0, "N", "Drop the line at the command of block N, then end."}, ValueRule::Block,
     [](SimSettings& s, const QString&, int n) { s.radio.behaviour.dropLineBlock = n; }},
    {{"corrupt-write-block", 0, "N", "Acknowledge write block N but store other bytes (every bit turned over)."},
     ValueRule::Block, [](SimSettings& s, const QString&, int n) { s.radio.behaviour.corruptWriteBlock = n; }},
    {{"silent-after-write", 0, "MS",
      "Answer no request for MS milliseconds after a write session, like a radio that restarts."},
     ValueRule::Quantity, [](SimSettings& s, const QString&, int n) { s.radio.behaviour.silentAfterWriteMs = n; }},
};

// Broken into lines as the options' texts are: the parser prints it as it is.
constexpr const char* kDescription =
    "A virtual radio on a pseudo-terminal. The first line of output is the port\n"
    "to open with rp16 or rp16-cli. Blocks count from 0 (block N starts at\n"
    "address 8*N). Ends on Ctrl+C or SIGTERM, saving the memory when --save is\n"
    "given; SIGUSR1 saves it at once. SIGUSR2 plays the next radio on the same\n"
    "cable: silent for 4 s, then a radio with the starting memory answers. It\n"
    "answers session after session, like a radio left on the cable.";

// Starts with a space because it is appended straight to a finished sentence.
const QString kTryHelp = QStringLiteral(" Try \"rp16-sim --help\".");

// Callers pass the message without the program's name, which is put in front here. The settings
// keep their defaults, so nothing stored before the failure gets out.
SimCommandLine Wrong(const QString& message)
{
    SimCommandLine line;
    line.request = SimRequest::Wrong;
    line.error = QStringLiteral("rp16-sim: ") + message;
    return line;
}

// The number an option's text holds within its rule; empty when it holds none.
std::optional<int> NumberFor(ValueRule rule, const QString& text)
{
    bool ok = false;
    // toInt returns 0 on failure, and 0 is a valid value under both rules, so only ok tells "0"
    // from "abc" or an empty text.
    const int number = text.toInt(&ok);
    // Every rule but Block gets the larger limit, so the caller must leave out None. With 128
    // blocks, "127" is taken and "128" refused under Block, while Quantity takes both.
    const int largest = rule == ValueRule::Block ? kBlockCount - 1 : kLargestQuantity;
    if (!ok || number < 0 || number > largest)
        return std::nullopt;
    return number;
}

QString RuleRefusal(const SimOption& entry, const QString& text)
{
    const QString what = entry.rule == ValueRule::Block
                             ? QStringLiteral("a block number from 0 to %1").arg(kBlockCount - 1)
                             : QStringLiteral("a whole number from 0 to %1").arg(kLargestQuantity);
    // One arg call with all three texts fills the places in a single pass, so a "%1" typed by the
    // user is shown as it is. The value 200 for --refuse-read-block gives "--refuse-read-block
    // takes a block number from 0 to 127, not 200".
    return QStringLiteral("--%1 takes %2, not %3").arg(QLatin1String(entry.option.name), what, text);
}

}  // namespace

const std::vector<CommandOption>& SimOptions()
{
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<CommandOption> options = [] {
        std::vector<CommandOption> list;
        for (const SimOption& entry : kOptions)
            list.push_back(entry.option);
        return list;
    }();
    return options;
}

SimCommandLine ParseSimCommandLine(const QStringList& arguments)
{
    const ParsedCommandLine parsed = ParseCommandLine(SimOptions(), arguments.mid(1), OtherArguments::Refused);
    if (!parsed.Ok())
        return Wrong(StandardErrorText(parsed) + kTryHelp);
    SimCommandLine line;
    // Tested before the positional arguments and the value rules, so --help together with
    // --refuse-read-block 999 still shows the help. When both are given, help wins over version.
    if (parsed.IsSet(u"help") || parsed.IsSet(u"version")) {
        line.request = parsed.IsSet(u"help") ? SimRequest::Help : SimRequest::Version;
        return line;
    }
    if (!parsed.positional.isEmpty())
        return Wrong(QStringLiteral("takes no arguments, only options.") + kTryHelp);
    for (const SimOption& entry : kOptions) {
        const QLatin1String name(entry.option.name);
        // An option that was not given is skipped, which leaves the default of SimSettings in
        // place.
        if (!entry.store || !parsed.IsSet(name))
            continue;
        const QString text = parsed.Value(name);
        int number = 0;
        // Flags and plain texts skip the check; their number stays 0 and their stores ignore it.
        if (entry.rule != ValueRule::None) {
            const std::optional<int> taken = NumberFor(entry.rule, text);
            if (!taken)
                return Wrong(RuleRefusal(entry, text));
            number = *taken;
        }
        entry.store(line.settings, text, number);
    }
    return line;
}

QString SimHelpText()
{
    // This parser only lays out the page; the arguments themselves are read by ParseCommandLine.
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    // The texts are English only; no translation holds them.
    DeclareForHelp(parser, SimOptions(), "rp16-sim");
    return parser.helpText();
}

}  // namespace rp16
