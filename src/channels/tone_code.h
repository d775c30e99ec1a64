// The two-byte ToneCode of a channel and its text: "Off" (in the user's
// language), a CTCSS tone such as "88.5", or a DCS code such as "D023N"
// (polarity bit clear) and "D023I" (polarity bit set).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace rp16 {

inline constexpr QChar DcsPrefix = u'D';
inline constexpr QChar DcsMarkClear = u'N';  // polarity bit clear
inline constexpr QChar DcsMarkSet = u'I';    // polarity bit set
inline constexpr int CtcssToneCount = 50;
inline constexpr int DcsCodeCount = 105;
inline constexpr int FixedToneCount = CtcssToneCount + 2 * DcsCodeCount;  // 260

// The 260 fixed texts of the ToneTable: the 50 CTCSS tones rising, then the
// 105 DCS codes rising with the clear mark, then the same with the set mark.
const QStringList& FixedToneTexts();

// Decoding; low is the byte at the lower offset.
QString ToneText(std::uint8_t low, std::uint8_t high, int languageIndex);

// Encoding a tone text (any language's tone-off text is accepted).
void EncodeToneText(const QString& text, std::uint8_t& low, std::uint8_t& high);

}  // namespace rp16
