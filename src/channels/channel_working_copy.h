// The working copy of the channel table: the 16 rows of texts and the two
// selectors that the grid shows and edits, with the rules by which a text is
// taken into a cell. The grid, rp16-cli set, paste and import all go through
// it, so a text means the same wherever it comes from; the image follows at
// StoreInImage, before the image is used as a whole.
#pragma once

#include "channels/channel_columns.h"
#include "channels/channel_table.h"
#include "image/memory_image.h"

#include <QList>

namespace rp16 {

enum class CommitRefusal {
    None,
    EmptyChannel,   // a column other than 1 of an empty channel
    NotAFrequency,  // characters that cannot be typed into a frequency cell
    UnknownTone,    // neither a tone-off text nor an entry of the ToneTable
    UnknownOption,  // neither of the option's two texts, in any language
};

struct CommitReport {
    CommitRefusal refusal = CommitRefusal::None;
    // Frequency columns: what taking the text did to the value.
    FrequencyOutcome frequency = FrequencyOutcome::AsTyped;
    bool changed = false;  // some text of the table changed
    bool Taken() const { return refusal == CommitRefusal::None; }
};

class ChannelWorkingCopy {
public:
    explicit ChannelWorkingCopy(int languageIndex = 0);

    // The texts and selectors of the image; selector bytes beyond their
    // lists give entry 0.
    void ShowImage(const MemoryImage& image);
    // Encodes every row and both selectors into the image.
    void StoreInImage(MemoryImage& image) const;

    int LanguageIndex() const { return languageIndex_; }
    const ChannelTable& Table() const { return table_; }
    void SetTable(const ChannelTable& table) { table_ = table; }

    // channel 1..16, column 1..7; out of range gives the empty text.
    const ChannelTexts& Row(int channel) const;
    QString Text(int channel, int column) const;
    bool IsEmpty(int channel) const;
    int FirstSelector() const { return table_.firstSelector; }
    int BandSelector() const { return table_.bandSelector; }
    BandLimits Limits() const { return BandLimitsOf(table_); }

    // True when the index changed; indices outside the lists give 0.
    bool SetFirstSelector(int index);
    bool SetBandSelector(int index);

    // Takes text into a cell as typing it and pressing Enter would: a
    // frequency is normalised within the band (column 1 of an empty channel
    // starts it, an empty or zero text deletes it), a tone or option text of
    // any language becomes the entry of this language. Refused texts leave
    // the table as it was; so does any column but 1 of an empty channel.
    CommitReport Commit(int channel, int column, const QString& text);

    // Empties the channel, as clearing its column 1 does. True when it held
    // anything.
    bool ClearChannel(int channel);
    // Clears one cell as Delete does: a frequency as typing nothing (column
    // 1 deletes the channel, column 2 becomes the zero of an unused second
    // frequency), a tone or an option back to a new channel's default. A
    // cell of an empty channel stays empty.
    CommitReport ClearCell(int channel, int column);

    // Whether the cell holds a frequency outside the band of the band
    // selector; the channels that hold one, rising.
    bool IsOutsideBand(int channel, int column) const;
    QList<int> ChannelsOutsideBand() const;
    // The band selector's entry, e.g. "136-174".
    QString BandText() const;

    // Texts put in place as they are, without the rules: what the grid's own
    // cells or a step being undone hold.
    void SetRow(int channel, const ChannelTexts& texts);
    void SetText(int channel, int column, const QString& text);

    friend bool operator==(const ChannelWorkingCopy&, const ChannelWorkingCopy&) = default;

private:
    CommitReport CommitFrequency(int channel, int column, const QString& text);
    CommitReport CommitTone(int channel, int column, const QString& text);
    CommitReport CommitOption(int channel, int column, const QString& text);
    CommitReport CommitListEntry(int channel, int column, const QString& entry);

    int languageIndex_ = 0;
    ChannelTable table_;
};

// A frequency text holds only what can be typed into a frequency cell:
// digits and decimal points.
bool IsTypeableFrequency(const QString& text);

}  // namespace rp16
