// One player move as the simulator and its replays write it: the item on (col, row) dragged one
// square towards `dir`. Rows count from the top, as in the level file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vo::sim {

enum class MoveDir { Left, Right, Up, Down };

struct SimMove {
    int col = 0, row = 0;
    MoveDir dir = MoveDir::Right;
    bool operator==(const SimMove&) const = default;
};

const char* MoveDirName(MoveDir d);
std::optional<MoveDir> MoveDirByName(std::string_view name);
// The square the move's item goes to.
int TargetCol(const SimMove& m);
int TargetRow(const SimMove& m);
// "3 4 right".
std::string MoveText(const SimMove& m);

}  // namespace vo::sim
