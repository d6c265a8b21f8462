// One player move as the simulator and its replays write it: the item on (col, row) dragged one
// square towards `dir`. Rows count from the top, as in the level file.
#pragma once

#include <string>

#include "match/SwapDir.h"

namespace vo::sim {

struct SimMove {
    int col = 0, row = 0;
    SwapDir dir = SwapDir::Right;
    bool operator==(const SimMove&) const = default;
};

// The square the move's item goes to.
int TargetCol(const SimMove& m);
int TargetRow(const SimMove& m);
// "3 4 right".
std::string MoveText(const SimMove& m);

}  // namespace vo::sim
