// The pointer on the board, shared by the swap and the level's input step: where a screen point
// lies on the board, and which item a press there takes.
#pragma once

#include "platform/Math.h"

namespace vo {

class Board;
class Item;
class Square;
class World;

// A screen point through the main camera; the origin without a camera.
Vec3 ScreenToBoard(Vec3 screen);
// The item a press at this screen point takes, or none.
Item* ItemUnderPointer(World& world, const Board& board, Vec3 screen);
// A caged square: its item can be neither dragged nor swapped.
bool IsCage(const Square* s);

}  // namespace vo
