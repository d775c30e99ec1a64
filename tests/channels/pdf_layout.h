// The words of a PDF page as `pdftotext -bbox-layout` places them, for tests
// that check the printed channel table where a person reads it: on paper.
#pragma once

#include "../support/process_runner.h"

#include <QList>
#include <QtGlobal>
#include <QRegularExpression>
#include <QString>

#include <algorithm>

namespace rp16::testing {

// Words of a PDF page as pdftotext places them, in points from the page's
// top-left corner.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
    int page = 0;  // from 0
};

struct PdfLayout {
    int pages = 0;
    double width = 0;  // of the first page
    QList<PdfWord> words;
};

inline PdfLayout ReadPdfLayout(const QString& path)
{
    PdfLayout layout;
    const ProcessResult run =
        RunProcess({QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), path, QStringLiteral("-")}});
    if (run.Status() != 0)
        return layout;
    const QString out = run.Out();
    layout.pages = int(out.count(QStringLiteral("<page ")));
    static const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)")re"));
    layout.width = page.match(out).captured(1).toDouble();
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    const QStringList pages = out.split(QStringLiteral("<page "));
    for (qsizetype p = 1; p < pages.size(); ++p)
        for (auto it = word.globalMatch(pages[p]); it.hasNext();) {
            const auto m = it.next();
            layout.words.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                                 m.captured(3).toDouble(), m.captured(4).toDouble(), int(p - 1)});
        }
    return layout;
}

// The words whose top lies within tolerance of y.
inline QList<PdfWord> WordsOnLine(const PdfLayout& layout, double y, double tolerance)
{
    QList<PdfWord> line;
    for (const PdfWord& w : layout.words)
        if (qAbs(w.yMin - y) < tolerance)
            line.append(w);
    return line;
}

// The words in lines, top to bottom, each line's words left to right; words
// whose tops lie within tolerance points of each other share a line.
inline QList<QList<PdfWord>> LinesOf(const PdfLayout& layout, double tolerance = 1.0, int page = 0)
{
    QList<PdfWord> words;
    for (const PdfWord& w : layout.words)
        if (w.page == page)
            words.append(w);
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.yMin != b.yMin ? a.yMin < b.yMin : a.xMin < b.xMin;
    });
    QList<QList<PdfWord>> lines;
    for (const PdfWord& w : words) {
        if (lines.isEmpty() || w.yMin - lines.last().first().yMin > tolerance)
            lines.append(QList<PdfWord>());
        lines.last().append(w);
    }
    for (QList<PdfWord>& line : lines)
        std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    return lines;
}

// The names of the fonts the PDF holds, as pdffonts lists them.
inline QStringList PdfFontNames(const QString& path)
{
    const ProcessResult run = RunProcess({QStringLiteral("pdffonts"), {path}});
    QStringList names;
    const QStringList lines = run.Out().split(u'\n');
    for (qsizetype i = 2; i < lines.size(); ++i)  // after the heading and its rule
        if (!lines[i].trimmed().isEmpty())
            names.append(lines[i].section(u' ', 0, 0));
    return names;
}

// The document title that pdfinfo reports.
inline QString PdfTitle(const QString& path)
{
    const ProcessResult run = RunProcess({QStringLiteral("pdfinfo"), {path}});
    if (!run.ended)
        return QString();
    for (const QString& line : run.Out().split(u'\n'))
        if (line.startsWith(QLatin1String("Title:")))
            return line.mid(6).trimmed();
    return QString();
}

}  // namespace rp16::testing
