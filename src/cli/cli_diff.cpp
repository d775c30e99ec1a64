// rp16-cli diff A B: every difference between two images, for people or as
// tab-separated fields; the exit status says whether there was one.
#include "cli/cli_commands.h"
#include "cli/cli_image_input.h"

#include "exchange/image_comparison.h"

namespace rp16::cli {

namespace {

enum DiffExit : int { DiffEqual = 0, DiffDiffer = 1, DiffTrouble = 2 };

constexpr Texts3 kBothStandardInput{
    "only one of A and B can be \"-\" (standard input)",
    "nur eines von A und B kann „-“ (Standardeingabe) sein",
    "A 和 B 中只能有一个是“-”（标准输入）",
};
constexpr Texts3 kEmptyText{"(empty)", "(leer)", "（空）"};

// The fields of a --tsv line: what differs, where, then A's and B's text.
QStringList TsvFields(const ImageDifference& d)
{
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

int RunDiff(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, {QStringLiteral("--tsv")}, 2, parsed, context))
        return DiffTrouble;
    const QString pathA = parsed.positional[0];
    const QString pathB = parsed.positional[1];
    if (IsStandardStream(pathA) && IsStandardStream(pathB))
        return UsageError(command, Tr(kBothStandardInput, context), context);
    MemoryImage a = DefaultImage();
    MemoryImage b = DefaultImage();
    for (const auto& [path, image] : {std::pair{pathA, &a}, std::pair{pathB, &b}}) {
        const ImageFileResult read = ReadImageArgument(path, *image, context.languageIndex);
        if (!read.Ok()) {
            Failure(command, ImageFileMessage(read), context);
            return DiffTrouble;
        }
    }

    const bool tsv = parsed.Has("--tsv");
    const int lang = tsv ? ScriptLanguage(context) : context.languageIndex;
    const QList<ImageDifference> differences = CompareImages(a, b, lang);
    if (tsv) {
        for (const ImageDifference& d : differences)
            context.out << TsvFields(d).join(u'\t') << '\n';
    } else if (!differences.isEmpty()) {
        auto shown = [&context](const QString& text) { return text.isEmpty() ? Tr(kEmptyText, context) : text; };
        QList<QStringList> rows{{QString(), pathA, pathB}};
        for (const ImageDifference& d : differences)
            rows.append({DifferencePlaceText(d, lang), shown(d.a), shown(d.b)});
        for (const QString& line : AlignColumns(rows))
            context.out << line << '\n';
    }
    context.out.flush();
    return differences.isEmpty() ? DiffEqual : DiffDiffer;
}

}  // namespace

const CliCommand DiffCommand{
    "diff",
    {"A B [--tsv]", "A B [--tsv]", "A B [--tsv]"},
    {"list every difference between two images",
     "jeden Unterschied zwischen zwei Abbildern auflisten",
     "列出两个映像之间的所有差异"},
    {"Lists every difference between the images A and B (one of them may be \"-\",\n"
     "standard input): channel cells, the channel plan and band selectors, the\n"
     "twenty function options, the DTMF and digit codes, and every other byte\n"
     "that differs where no text does (its offset and both values in hex).\n"
     "Prints nothing when they are the same.\n\n"
     "  --tsv  one tab-separated line per difference, English unless --lang:\n"
     "         channel<TAB>CHANNEL<TAB>COLUMN<TAB>A<TAB>B, first-selector<TAB>A<TAB>B,\n"
     "         band<TAB>A<TAB>B, option<TAB>ID<TAB>A<TAB>B, dtmf<TAB>A<TAB>B,\n"
     "         digits<TAB>A<TAB>B, byte<TAB>OFFSET<TAB>A<TAB>B\n\n"
     "Exit status: 0 the images are the same, 1 they differ, 2 trouble (a file\n"
     "cannot be read, a wrong command line), as diff has it.\n\n"
     "Examples:\n"
     "  rp16-cli diff radio.rp16 plan.rp16\n"
     "  rp16-cli diff radio.rp16 - --tsv < plan.rp16",
     "Listet jeden Unterschied zwischen den Abbildern A und B auf (eines davon darf\n"
     "„-“ sein, die Standardeingabe): Kanalzellen, Kanalplan und Band, die zwanzig\n"
     "Funktionsoptionen, DTMF- und Zifferncode und jedes weitere Byte, das sich\n"
     "unterscheidet, wo kein Text es tut (Adresse und beide Werte hexadezimal).\n"
     "Gibt nichts aus, wenn sie gleich sind.\n\n"
     "  --tsv  eine Zeile je Unterschied, durch Tabulatoren getrennt, englisch\n"
     "         außer mit --lang: channel<TAB>KANAL<TAB>SPALTE<TAB>A<TAB>B,\n"
     "         first-selector<TAB>A<TAB>B, band<TAB>A<TAB>B, option<TAB>ID<TAB>A<TAB>B,\n"
     "         dtmf<TAB>A<TAB>B, digits<TAB>A<TAB>B, byte<TAB>ADRESSE<TAB>A<TAB>B\n\n"
     "Rückgabewert: 0 die Abbilder sind gleich, 1 sie unterscheiden sich, 2 ein\n"
     "Problem (eine Datei ist nicht lesbar, falscher Aufruf), wie bei diff.\n\n"
     "Beispiele:\n"
     "  rp16-cli diff funk.rp16 plan.rp16\n"
     "  rp16-cli diff alt.rp16 neu.rp16 --tsv",
     "列出映像 A 和 B 之间的所有差异（其中一个可以是“-”，即标准输入）：\n"
     "信道单元格、信道方案和频段选择、二十个功能选项、DTMF 码和数字码，\n"
     "以及文本相同但字节不同的其他字节（地址和两个十六进制值）。\n"
     "两者相同时不输出任何内容。\n\n"
     "  --tsv  每个差异一行，以制表符分隔，除非指定 --lang 否则为英文：\n"
     "         channel<TAB>信道<TAB>列<TAB>A<TAB>B、first-selector<TAB>A<TAB>B、\n"
     "         band<TAB>A<TAB>B、option<TAB>编号<TAB>A<TAB>B、dtmf<TAB>A<TAB>B、\n"
     "         digits<TAB>A<TAB>B、byte<TAB>地址<TAB>A<TAB>B\n\n"
     "退出状态：0 映像相同，1 有差异，2 出现问题（文件无法读取、命令行有误），\n"
     "与 diff 相同。\n\n"
     "示例：\n"
     "  rp16-cli diff radio.rp16 plan.rp16\n"
     "  rp16-cli diff old.rp16 new.rp16 --tsv"},
    RunDiff,
};

}  // namespace rp16::cli
