/*
 * Works out the square a move's item lands on and spells a move as text.
 */
#include "sim/SimMove.h"

namespace vo::sim {

int TargetCol(const SimMove& m) {
    return ColumnTowards(m.col, m.dir);
}

int TargetRow(const SimMove& m) {
    return RowTowards(m.row, m.dir);
}

std::string MoveText(const SimMove& m) {
    return std::to_string(m.col) + " " + std::to_string(m.row) + " " + SwapDirName(m.dir);
}

}  // namespace vo::sim
