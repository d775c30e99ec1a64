// The printed channel table: one page of plain text, every grid row with the
// eight columns at fixed positions in average character widths. Print, print
// preview and PDF export all paint it through PaintChannelPage.
#pragma once

#include <QFont>
#include <QList>
#include <QStringList>

#include <array>

class QPagedPaintDevice;
class QPainter;

namespace rp16 {

// Left edge of grid columns 0..7, in average character widths.
inline constexpr std::array<int, 8> PrintColumnPositions{2, 8, 20, 32, 42, 52, 62, 72};

// Character height of 14 points in pixels of a device with dpiY pixels per
// inch, halves rounded up: 600 → 117, 300 → 58, 90 → 18.
int PrintFontPixelSize(int dpiY);

// The fixed-pitch printing font for a device with dpiY pixels per inch.
QFont PrintFont(int dpiY);

// The table is 75 average character widths wide, some 630 points with a
// fixed-pitch face at 14 points: wider than a portrait A4 or Letter page, so
// the page is turned to landscape, where all eight columns fit.
void PrepareChannelPage(QPagedPaintDevice& device);

// Paints rows (row r, column c = rows[r][c]; columns beyond 7 are ignored)
// with the painter's device coordinates: row r's text top at (r + 2) × line
// height, column c at PrintColumnPositions[c] × average character width.
void PaintChannelPage(QPainter& painter, const QList<QStringList>& rows);

}  // namespace rp16
