/*
 * Joins selected cells into rectangles: a row's consecutive columns form a run, which extends a
 * matching block from the row above or starts a new one.
 */
#include "channels/cell_block.h"

#include <algorithm>

namespace rp16 {

QList<CellBlock> BlocksOfCells(const std::map<int, std::set<int>>& columnsOfRow)
{
    QList<CellBlock> blocks;
    for (const auto& [row, columns] : columnsOfRow) {
        for (auto it = columns.begin(); it != columns.end();) {
            CellBlock run{row, *it, row, *it};
            while (++it != columns.end() && *it == run.right + 1)
                ++run.right;
            // Rows come in ascending order, so a block can grow only while it ends one row up.
            // Columns {1,2,4} in row 1 and {1,2} in row 2 give two blocks.
            auto above = std::find_if(blocks.begin(), blocks.end(), [&run](const CellBlock& b) {
                return b.bottom == run.top - 1 && b.left == run.left && b.right == run.right;
            });
            if (above != blocks.end())
                above->bottom = row;
            else
                blocks.append(run);
        }
    }
    std::sort(blocks.begin(), blocks.end(), [](const CellBlock& a, const CellBlock& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    return blocks;
}

}  // namespace rp16
