// Texts of the channel table that the program holds itself, in three
// languages: the tone-off text, the option texts, and the ToneTable that the
// tone editor offers. The column captions are in the table of columns.
#pragma once

#include "channels/channel_columns.h"

#include <QString>
#include <QStringList>

namespace rp16 {

QString ToneOffText(int languageIndex);
bool IsToneOffText(const QString& text);  // any language

// The ToneTable: entry 0 the tone-off text of languageIndex, then the 260
// fixed CTCSS and DCS texts.
QStringList ToneTable(int languageIndex);

// Options 0..2 are OptionA, OptionB, OptionC (grid columns 5, 6, 7).
QString OptionClearText(int option, int languageIndex);
QString OptionSetText(int option, int languageIndex);
// Whether text is the option's clear or set text in any language.
bool IsOptionClearText(int option, const QString& text);
bool IsOptionSetText(int option, const QString& text);
// The two entries of the option editor for an option column (5, 6 or 7).
QStringList OptionEditorEntries(int column, int languageIndex);

}  // namespace rp16
