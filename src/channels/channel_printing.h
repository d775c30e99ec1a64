// The printed channel table: one page of plain text, a title line, then every
// grid row with the eight columns at fixed positions in average character
// widths, a column moved right only as far as the texts of its left
// neighbour need. Print, print preview and PDF export all paint it through
// PaintChannelPage.
#pragma once

#include <QDate>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QStringList>

#include <array>

class QFontMetrics;
class QPagedPaintDevice;
class QPainter;

namespace rp16 {

// Left edge of grid columns 0..7, in average character widths.
inline constexpr std::array<int, 8> PrintColumnPositions{2, 8, 20, 32, 42, 52, 62, 72};

// Character height of 14 points in pixels of a device with dpiY pixels per
// inch, halves rounded up: 600 → 117, 300 → 58, 90 → 18.
int PrintFontPixelSize(int dpiY);

// The faces of the printing font for texts of script, the first one that has
// a character drawing it: a fixed-pitch face, and for Chinese a Simplified
// Chinese one after it (Noto Sans CJK SC where installed; Microsoft YaHei or
// SimSun on Windows), so that Han characters take their Chinese forms and not
// those of a Japanese face that the system's fallback may pick.
QStringList PrintFontFamilies(QLocale::Script script);

// The fixed-pitch printing font for a device with dpiY pixels per inch.
QFont PrintFont(int dpiY, QLocale::Script script = QLocale::LatinScript);

// The table is 75 average character widths wide, some 630 points with a
// fixed-pitch face at 14 points: wider than a portrait A4 or Letter page, so
// the page is turned to landscape, where all eight columns fit.
void PrepareChannelPage(QPagedPaintDevice& device);

// Left edges of columns 0..7 in pixels of the metrics' device: column c at
// PrintColumnPositions[c] average character widths, or further right where
// the widest text of column c − 1 would otherwise come closer than one
// average character width to it.
std::array<int, 8> PrintColumnLefts(const QList<QStringList>& rows, const QFontMetrics& metrics);

// What the title line says: the document's file name ("Untitled" when it
// has none, in the caller's language) with the unsaved mark when it has
// changes not saved, the date, the channel plan and the band.
struct ChannelPageTitle {
    QString documentName;
    bool unsaved = false;
    QDate date;
    QString channelPlanLabel;  // e.g. "Channel plan:"
    QString channelPlan;
    QString bandLabel;         // e.g. "Band (MHz):"
    QString band;
};
// "radio.rp16 · 2024-05-01 · Channel plan: PMR446 · Band (MHz): 400-470",
// "*radio.rp16 · …" with changes not saved, as the window's title marks
// them; the date in ISO form, which reads the same in every language.
QString ChannelPageTitleText(const ChannelPageTitle& title);

// The title line of a further page: "radio.rp16 · 2024-05-01 · heading",
// the document's name marked as on the first page.
QString FurtherPageTitleText(const ChannelPageTitle& title, const QString& heading);

// Paints title on the first line (if not empty, shortened to the page's
// width) and rows (row r, column c = rows[r][c]; columns beyond 7 are
// ignored) with the painter's device coordinates: row r's text top at
// (r + 2) × line height, column c at PrintColumnLefts; in the printing font
// for texts of script.
void PaintChannelPage(QPainter& painter, const QList<QStringList>& rows, const QString& title = QString(),
                      QLocale::Script script = QLocale::LatinScript);

}  // namespace rp16
