// rp16-cli diff A B: every difference between two images, for people or as
// tab-separated fields; the exit status says whether there was one.
#include "cli/cli_commands.h"
#include "cli/cli_image_input.h"
#include "cli/cli_json.h"

#include "exchange/image_comparison.h"

namespace rp16::cli {

namespace {

// DiffTrouble has the same value as ExitUsage, so the result of UsageError can be returned
// directly. ExitFailure equals DiffDiffer and must not leave this command as a sign of trouble.
enum DiffExit : int { DiffEqual = 0, DiffDiffer = 1, DiffTrouble = 2 };

constexpr const char* kBothStandardInput = QT_TRANSLATE_NOOP("cli",
    "only one of A and B can be \"-\" (standard input)");
constexpr const char* kEmptyText = QT_TRANSLATE_NOOP("cli", "(empty)");

// The fields of a --tsv line: what differs, where, then A's and B's text.
QStringList TsvFields(const ImageDifference& d)
{
    // The number of fields depends on the kind: five for a channel cell, four for an option or a
    // byte, three for the others. A script has to read the first field before it can interpret the
    // rest. Numbers, the byte offset included, are decimal.
    switch (d.kind) {
    case DifferenceKind::ChannelCell:
        return {QStringLiteral("channel"), QString::number(d.channel), QString::number(d.column), d.a, d.b};
    case DifferenceKind::FirstSelector: return {QStringLiteral("first-selector"), d.a, d.b};
    case DifferenceKind::BandSelector: return {QStringLiteral("band"), d.a, d.b};
    case DifferenceKind::Option: return {QStringLiteral("option"), QString::number(d.optionId), d.a, d.b};
    case DifferenceKind::DtmfCode: return {QStringLiteral("dtmf"), d.a, d.b};
    case DifferenceKind::DigitCode: return {QStringLiteral("digits"), d.a, d.b};
    case DifferenceKind::Byte: return {QStringLiteral("byte"), QString::number(d.offset), d.a, d.b};
    }
    return {};
}

// Every check and both reads come before the first output, so a run that ends in trouble leaves
// standard output empty. The status then follows from whether the list of differences is empty,
// whichever format was printed.
int RunDiff(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, 2, parsed, context))
        return DiffTrouble;
    bool refused = false;
    // The answer alone cannot tell "not asked for" from "refused", so the refusal comes back
    // through the flag, which has to be tested before json is used.
    const bool json = WantsJson(command, parsed, context, &refused);
    if (refused)
        return DiffTrouble;
    const QString pathA = parsed.positional[0];
    const QString pathB = parsed.positional[1];
    // Standard input can be read only once: the first image would use it up and nothing would
    // remain for the second. So this is settled before any reading.
    if (IsStandardStream(pathA) && IsStandardStream(pathB))
        return UsageError(command, CliText(kBothStandardInput), context);
    MemoryImage a = DefaultImage();
    MemoryImage b = DefaultImage();
    // The pairs hold pointers, so the loop fills a and b themselves. A is read first, and when it
    // fails B is not touched.
    for (const auto& [path, image] : {std::pair{pathA, &a}, std::pair{pathB, &b}}) {
        const ImageFileResult read = ReadImageArgument(path, *image);
        if (!read.Ok()) {
            // The status Failure returns is dropped on purpose: it is 1, which here would tell a
            // script that the images differ.
            Failure(command, ImageFileMessage(read), context);
            return DiffTrouble;
        }
    }

    const bool tsv = parsed.Has("tsv");
    // Declared outside the if so that it lives until the function returns: the comparison and the
    // printing both have to happen while the translations are set aside. It is created only now,
    // so the error messages above still appear in the user's language.
    std::optional<ScriptTexts> scriptTexts;
    if (tsv || json)
        scriptTexts.emplace(context);
    const int lang = tsv || json ? ScriptLanguage(context) : context.languageIndex;
    const QList<ImageDifference> differences = CompareImages(a, b, lang);
    if (json) {
        context.out << JsonText(DifferencesJson(differences));
    } else if (tsv) {
        for (const ImageDifference& d : differences)
            context.out << TsvFields(d).join(u'\t') << '\n';
    } else if (!differences.isEmpty()) {
        // Only the table for people marks an empty text; in the --tsv output it stays an empty
        // field, so the number of fields does not change.
        auto shown = [&context](const QString& text) { return text.isEmpty() ? CliText(kEmptyText) : text; };
        // The heading row has an empty cell above the places and the two paths above their texts.
        // It passes through AlignColumns with the rest, so a long path widens its column.
        QList<QStringList> rows{{QString(), pathA, pathB}};
        for (const ImageDifference& d : differences)
            rows.append({DifferencePlaceText(d), shown(d.a), shown(d.b)});
        for (const QString& line : AlignColumns(rows))
            context.out << line << '\n';
    }
    context.out.flush();
    return differences.isEmpty() ? DiffEqual : DiffDiffer;
}

}  // namespace

// The declaration order is also the order in the synopsis and in the option lines. The names have
// to match those asked for in the code, such as Has("tsv").
constexpr CommandOption kDiffOptions[] = {
    {"tsv", 0, nullptr, QT_TRANSLATE_NOOP("cli",
         "one tab-separated line per difference, English unless --lang:\n"
         "channel<TAB>CHANNEL<TAB>COLUMN<TAB>A<TAB>B,\n"
         "first-selector<TAB>A<TAB>B, band<TAB>A<TAB>B,\n"
         "option<TAB>ID<TAB>A<TAB>B, dtmf<TAB>A<TAB>B, digits<TAB>A<TAB>B,\n"
         "byte<TAB>OFFSET<TAB>A<TAB>B")},
    {"json", 0, nullptr, QT_TRANSLATE_NOOP("cli",
         "a JSON array instead (empty for equal images), one object per\n"
         "difference: \"kind\" (channel, first_selector, band, option, dtmf,\n"
         "digits, byte), \"a\" and \"b\" (the two texts, bytes in hex), and\n"
         "\"channel\" with \"column\" (\"tone_1\" …), \"id\" or \"offset\" for\n"
         "the kinds that have them; English unless --lang is given")},
};

const CliCommand DiffCommand{
    "diff",
    QT_TRANSLATE_NOOP("cli", "A B"),
    kDiffOptions,
    QT_TRANSLATE_NOOP("cli", "list every difference between two images"),
    QT_TRANSLATE_NOOP("cli",
     "Lists every difference between the images A and B (one of them may be \"-\",\n"
     "standard input): channel cells, the channel plan and band selectors, the\n"
     "twenty function options, the DTMF and digit codes, and every other byte\n"
     "that differs where no text does (its offset and both values in hex).\n"
     "Prints nothing when they are the same."),
    QT_TRANSLATE_NOOP("cli",
     "Exit status: 0 the images are the same, 1 they differ, 2 trouble (a file\n"
     "cannot be read, a wrong command line), as diff has it.\n\n"
     "Examples:\n"
     "  rp16-cli diff radio.rp16 plan.rp16\n"
     "  rp16-cli diff radio.rp16 - --tsv < plan.rp16\n"
     "  rp16-cli diff radio.rp16 plan.rp16 --json"),
    RunDiff,
    nullptr,
    ExitUsage,  // as for any other trouble: 0 and 1 say whether the images differ
};

}  // namespace rp16::cli
