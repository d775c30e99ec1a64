// The channel grid as the tests read and write it, in the grid's own
// coordinates: row 0 the captions (the corner above the numbers at column
// 0), column 0 the channel numbers, the cells at channel 1..16, column 1..7.
// Everything goes through the grid's model.
#pragma once

#include "channels/channel_grid.h"
#include "channels/channel_table_model.h"

#include <QHeaderView>
#include <QPoint>

namespace rp16::testing {

inline ChannelTableModel* TableModel(const ChannelGrid* grid)
{
    return qobject_cast<ChannelTableModel*>(grid->model());
}

inline QString CellText(const ChannelGrid* grid, int row, int col)
{
    const ChannelTableModel* model = TableModel(grid);
    if (row == 0 && col == 0)
        return model->NumberCaption();
    if (row == 0)
        return model->headerData(col - 1, Qt::Horizontal).toString();
    if (col == 0)
        return model->headerData(row - 1, Qt::Vertical).toString();
    return model->CellIndex(row, col).data().toString();
}

// A text put into a cell as it stands, without the rules: an edit that the
// grid holds but the image does not yet. Row 0 marks a caption.
inline void PutCellText(ChannelGrid* grid, int row, int col, const QString& text)
{
    ChannelTableModel* model = TableModel(grid);
    if (row == 0) {
        model->setHeaderData(col - 1, Qt::Horizontal, text);
        return;
    }
    model->WorkingCopy().SetText(row, col, text);
    const QModelIndex cell = model->CellIndex(row, col);
    Q_EMIT model->dataChanged(cell, cell);
}

inline int ColWidth(const ChannelGrid* grid, int col)
{
    return col == 0 ? grid->verticalHeader()->width() : grid->columnWidth(col - 1);
}

inline int RowHeight(const ChannelGrid* grid, int row)
{
    return row == 0 ? grid->horizontalHeader()->height() : grid->rowHeight(row - 1);
}

// The current cell as (column, row).
inline QPoint CurrentCell(const ChannelGrid* grid)
{
    return QPoint(grid->CurrentColumn(), grid->CurrentChannel());
}

}  // namespace rp16::testing
