/*
 * Gives each reason for refusing a cell text its translated sentence, with the remedy in it. The
 * language is read once per call, so the caption and the permitted texts named in one sentence
 * belong together. CommitRefusal::None gives an empty text.
 */
#include "channels/commit_refusal.h"

#include "channels/channel_texts.h"
#include "texts/languages.h"

#include <QCoreApplication>

namespace rp16 {

QString CommitRefusalText(CommitRefusal refusal, int channel, int column, const QString& text)
{
    // The texts it names (a caption, Off, the option texts) are those of the
    // cells, in the language in force.
    const int language = CurrentLanguage();
    switch (refusal) {
    case CommitRefusal::None:
        return QString();
    case CommitRefusal::EmptyChannel:
        // Names the first frequency column rather than the column asked for, since that is the one
        // that starts a channel.
        return QCoreApplication::translate("channels", "channel %1 is empty: set its column 1 (%2) first")
            .arg(channel)
            .arg(ColumnCaption(FirstFrequencyColumn, language));
    case CommitRefusal::NotAFrequency:
        return QCoreApplication::translate(
                   "channels",
                   "\"%1\" is not a frequency: write it in MHz with digits and a decimal point, "
                   "e.g. 446.00625; an empty text clears the cell (in column 1 it deletes the channel)")
            .arg(text);
    case CommitRefusal::UnknownTone:
        // The refused text and the tone-off text are filled in by one call, so a refused "%2" is
        // quoted unchanged.
        return QCoreApplication::translate(
                   "channels",
                   "\"%1\" is not a tone of the list: use %2, a CTCSS tone such as 88.5 or a DCS code such as "
                   "D023N or D023I")
            .arg(text, ToneOffText(language));
    case CommitRefusal::UnknownOption:
        // The entries are joined by a translated " or ", whose third argument only tells
        // translators where it stands; column must be an option column for the list to make sense.
        return QCoreApplication::translate("channels", "\"%1\" is not a text of %2: use %3")
            .arg(text, ColumnCaption(column, language),
                 OptionEditorEntries(column, language)
                     .join(QCoreApplication::translate("channels", " or ", "between the texts of an option")));
    }
    return QString();
}

}  // namespace rp16
