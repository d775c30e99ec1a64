// The grid's column widths and row heights, fitted to the texts once, so that
// the whole table shows in the window's initial size.
#pragma once

#include <QStringList>

class QComboBox;

namespace rp16 {

class ChannelGrid;

// Each column as wide as its caption and the widest value it can hold (for
// the list columns, the drop-down list laid over it, measured in the style of
// listEditor); every row as high as a line of either font.
void FitGridToTexts(ChannelGrid& grid, const QComboBox& listEditor, const QStringList& toneTable,
                    int languageIndex);

}  // namespace rp16
