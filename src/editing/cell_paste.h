// Pasting rows of texts into the working copy, each text through the same
// rules as typing it, and what came of it. A block whose first line names
// the columns (a spreadsheet's copy of an exported table) is placed by its
// header: its Channel column, where it has one, says which channel each line
// goes to.
#pragma once

#include "channels/channel_working_copy.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace rp16 {

// A pasted text that no cell took, and why.
struct PasteRefusal {
    int line = 0;     // of the pasted text, from 1
    int channel = 0;  // 0: the line's Channel field names no channel
    int column = 0;   // grid column 1..7; 0 for the Channel field
    CommitRefusal refusal = CommitRefusal::None;  // None for a field that names no channel
    QString text;     // as the cell would have taken it
    friend bool operator==(const PasteRefusal&, const PasteRefusal&) = default;
};

// A pasted frequency that the rules moved into the band or onto the raster.
struct PastedMove {
    int channel = 0;
    int column = 0;
    QString typed;
    FrequencyOutcome outcome = FrequencyOutcome::AsTyped;
    QString taken;
};

struct PasteResult {
    int taken = 0;    // cells whose text went in by the rules
    int dropped = 0;  // texts beyond channel 16 or column 7, or under no caption
    bool changed = false;
    bool byHeader = false;  // the first line named the columns
    QList<PasteRefusal> refusals;  // in the order met; those cells stay as they were
    QList<PastedMove> moves;
    int Refused() const { return int(refusals.size()); }
};

// The grid column (0 the channel number, 1..7) of each field of a line that
// names columns by their captions, in any language and letter case: every
// field a caption, or empty (-1), and at least one caption. A caption named
// again stands for nothing (-1). Nothing for a line that is no header.
std::optional<QList<int>> PastedHeader(const QStringList& line);

// Without a header, rows[r][c] goes into channel + r, column + c (grid
// columns 1..7); under a header, each field into its caption's column of the
// channel its line's Channel field names, or of channel + r - 1 without a
// Channel column. Each line's Frequency 1 is taken first, so that it starts
// its channel before the rest of the line. Texts are read as import reads
// them (a decimal comma, tones such as 67 or d023i, options and Off in any
// language and letter case, blanks around). An empty field in a tone or
// option column leaves the cell as it is (those cells cannot be emptied by
// typing either), and an empty field for any cell of an empty channel but
// its column 1 leaves it empty and is no refusal.
PasteResult PasteCells(ChannelWorkingCopy& copy, int channel, int column, const QList<QStringList>& rows);

}  // namespace rp16
