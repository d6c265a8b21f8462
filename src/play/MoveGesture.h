// A move as a finger makes it: pressed on an item, dragged half a square its way, well past the
// swap's threshold. The window's autoplay, the simulator and its replays, and the tests all make
// their moves through these points, so a move lands the same whoever makes it.
#pragma once

#include <optional>

#include "platform/Math.h"

namespace vo {

class LevelManager;

struct MoveGesture {
    Vec2 from, to;  // screen points of the press and of the release
};

// The item on (col, row) dragged one square towards `step` ((1, 0) right, (0, 1) up). None
// without a camera or a square there.
std::optional<MoveGesture> GestureOf(const LevelManager& lm, int col, int row, Vec2 step);

// The move the move search hints at: the hinted item's square and the way it goes.
struct HintedMove {
    int col = 0, row = 0;
    Vec2 step;
};

// Runs the move search; none when it finds no move (the game reshuffles such a board).
std::optional<HintedMove> FindHintedMove();

}  // namespace vo
