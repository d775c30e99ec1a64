// Pasting rows of texts into the working copy from a cell onwards, each
// text through the same rules as typing it, and what came of it.
#pragma once

#include "channels/channel_working_copy.h"

#include <QList>
#include <QStringList>

namespace rp16 {

struct PasteResult {
    int taken = 0;    // cells whose text went in by the rules
    int refused = 0;  // cells whose text the rules refused; they stay as they were
    int dropped = 0;  // texts beyond channel 16 or column 7
    bool changed = false;
    // The first refusal, for the message.
    CommitRefusal firstRefusal = CommitRefusal::None;
    int refusedChannel = 0;
    int refusedColumn = 0;
    QString refusedText;
};

// A pasted field as the cell would take it typed: without surrounding blanks,
// and in a frequency column a lone decimal comma as the decimal point that
// the keypad's comma types.
QString PastedCellText(const QString& field, int column);

// rows[r][c] goes into channel + r, column + c (grid columns 1..7), row by
// row and left to right, so that a row's column 1 starts its channel before
// the rest of the row is taken. An empty field in a tone or option column
// leaves the cell as it is: those cells cannot be emptied by typing either.
// An empty field for any cell of an empty channel but its column 1 leaves
// it empty, and is no refusal.
PasteResult PasteCells(ChannelWorkingCopy& copy, int channel, int column, const QList<QStringList>& rows);

}  // namespace rp16
