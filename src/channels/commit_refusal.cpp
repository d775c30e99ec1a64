#include "channels/commit_refusal.h"

#include "channels/channel_texts.h"
#include "texts/program_texts.h"

namespace rp16 {

namespace {

constexpr Texts3 kEmptyChannel{
    "channel %1 is empty: set its column 1 (%2) first",
    "Kanal %1 ist leer: setzen Sie zuerst seine Spalte 1 (%2)",
    "信道 %1 为空：请先设置其第 1 列（%2）",
};
constexpr Texts3 kBadFrequency{
    "\"%1\" is not a frequency: write it in MHz with digits and a decimal point, "
    "e.g. 446.00625; an empty text clears the cell (in column 1 it deletes the channel)",
    "„%1“ ist keine Frequenz: schreiben Sie sie in MHz mit Ziffern und Dezimalpunkt, "
    "z. B. 446.00625; ein leerer Text leert die Zelle (in Spalte 1 löscht er den Kanal)",
    "“%1”不是频率：请以 MHz 为单位，用数字和小数点书写，例如 446.00625；"
    "空文本清空该单元格（在第 1 列中删除该信道）",
};
constexpr Texts3 kBadTone{
    "\"%1\" is not a tone of the list: use %2, a CTCSS tone such as 88.5 or a DCS code such as "
    "D023N or D023I",
    "„%1“ ist kein Ton der Liste: verwenden Sie %2, einen CTCSS-Ton wie 88.5 oder einen DCS-Code "
    "wie D023N oder D023I",
    "“%1”不在亚音列表中：请使用%2、CTCSS 亚音（例如 88.5）或 DCS 码（例如 D023N、D023I）",
};
constexpr Texts3 kBadOption{
    "\"%1\" is not a text of %2: use %3",
    "„%1“ ist kein Text von %2: verwenden Sie %3",
    "“%1”不是%2的有效文本：请使用 %3",
};
constexpr Texts3 kOr{" or ", " oder ", " 或 "};

}  // namespace

QString CommitRefusalText(CommitRefusal refusal, int channel, int column, const QString& text,
                          int languageIndex)
{
    switch (refusal) {
    case CommitRefusal::None:
        return QString();
    case CommitRefusal::EmptyChannel:
        return TextFor(kEmptyChannel, languageIndex).arg(channel).arg(ColumnCaption(FirstFrequencyColumn, languageIndex));
    case CommitRefusal::NotAFrequency:
        return TextFor(kBadFrequency, languageIndex).arg(text);
    case CommitRefusal::UnknownTone:
        return TextFor(kBadTone, languageIndex).arg(text, ToneOffText(languageIndex));
    case CommitRefusal::UnknownOption:
        return TextFor(kBadOption, languageIndex)
            .arg(text, ColumnCaption(column, languageIndex),
                 OptionEditorEntries(column, languageIndex).join(TextFor(kOr, languageIndex)));
    }
    return QString();
}

}  // namespace rp16
