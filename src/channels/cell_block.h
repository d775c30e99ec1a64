// Blocks of selected cells in the grid's coordinates (channel 1..16, column
// 1..7): the shape the clipboard and the channel commands work on.
#pragma once

#include <QList>

#include <map>
#include <set>

namespace rp16 {

// A block of cells, corners included.
struct CellBlock {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int Rows() const { return bottom - top + 1; }
    int Cols() const { return right - left + 1; }
    friend bool operator==(const CellBlock&, const CellBlock&) = default;
};

// The blocks that the cells make, top to bottom: each row's runs of
// columns, and the same run in the rows below, make a block.
QList<CellBlock> BlocksOfCells(const std::map<int, std::set<int>>& columnsOfRow);

}  // namespace rp16
