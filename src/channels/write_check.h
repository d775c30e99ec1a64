// The check before a write: what an image would send to the radio that the
// channel rules never make of typed values, so that a person can mend it
// first. The desktop program asks before it writes; rp16-cli write refuses
// without --force. Both read this list.
#pragma once

#include "image/memory_image.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rp16 {

enum class WriteProblemKind {
    OutsideBand,         // a frequency of a used channel lies outside the chosen band
    NoFirstFrequency,    // a used channel whose Frequency 1 is zero
    SecondWithoutFirst,  // an empty channel (no Frequency 1) that holds a Frequency 2
    NotDecimal,          // a frequency's bytes hold a digit above 9
    OffRaster,           // a frequency on neither the 5 kHz nor the 6.25 kHz steps
    UnknownTone,         // a tone that is no entry of the tone list
};

struct WriteProblem {
    int channel = 0;  // 1..16
    int column = 0;   // grid column 1..7
    WriteProblemKind kind = WriteProblemKind::OutsideBand;
    QString shown;    // the value as the grid shows it (for NotDecimal: its bytes in hex)
    friend bool operator==(const WriteProblem&, const WriteProblem&) = default;
};

// Every problem of channels 1..16, channel by channel, in column order. The
// band is the one of the image's band selector byte (entry 0 beyond the list).
QList<WriteProblem> FindWriteProblems(const MemoryImage& image);

// One problem as a line, in the translations in force: "Channel 3,
// Frequency 1: 462.56250 MHz lies outside the band 400-470 MHz". band is the
// band selector's text.
QString WriteProblemText(const WriteProblem& problem, const QString& band);

// Every problem as a line, at most maxShown, then one saying how many more.
QStringList WriteProblemLines(const QList<WriteProblem>& problems, const MemoryImage& image, int maxShown = 12);

}  // namespace rp16
