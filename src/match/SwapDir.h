// The four ways an item can be swapped with its neighbour, as the simulator's moves, its replays
// and the board lab's scenarios write them ("left", "right", "up", "down"). Rows count from the
// top, as in the level file, so "down" is the next row; on screen "up" is +y.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Math.h"

namespace vo {

enum class SwapDir { Left, Right, Up, Down };

const char* SwapDirName(SwapDir d);
std::optional<SwapDir> SwapDirByName(std::string_view name);
// One square's step towards `d` on screen: x to the right, y up.
Vec2 ScreenStep(SwapDir d);
// The direction of a step on screen along one axis (a hint's direction); right when it is none.
SwapDir SwapDirOf(Vec2 step);
// The column and row of the neighbour towards `d` of the square on (col, row).
int ColumnTowards(int col, SwapDir d);
int RowTowards(int row, SwapDir d);

}  // namespace vo
