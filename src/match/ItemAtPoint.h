// Which item a point on the board means: the press of a swipe, the square a designer's shortcut
// works on.
#pragma once

#include "platform/Math.h"

namespace vo {

class Board;
class Item;

// The distance between the centres of two neighbouring squares in world units: the board is
// scaled to fit, so it is measured, and the level's square width stands in on a board of one.
float SquareSpacing(const Board& board);
// The item standing on the square whose cell holds `point` (world units), or null: at rest every
// item stands on its square.
Item* ItemOnSquareAt(const Board& board, Vec2 point);

}  // namespace vo
