// Conveyor belts: the geometry of a belt track. Every belt passes its item to the square its
// arrow points at, and a playable track is made of closed loops, so one shift of all belts moves
// every item on them one step and no two items ever meet.
//
//   const BeltStep step = BeltOffset(BeltDir::Down);   // {0, 1}: one row down
//   std::vector<BeltFault> faults = FindBeltFaults(cells, cols, rows);
#pragma once

#include <string>
#include <vector>

#include "board/BoardTypes.h"

namespace vo {

struct BeltStep {
    int dcol = 0;
    int drow = 0;
};

// The step a belt's arrow points along; none for no belt.
BeltStep BeltOffset(BeltDir dir);
// The belt a cell-code digit lays (6 right, 7 down, 8 left, 9 up), None for any other digit.
BeltDir BeltFromDigit(int digit);
// "right", "down", "left" or "up"; "none".
const char* BeltName(BeltDir dir);
// The one character a text board shows for it: '>', 'v', '<', '^'; ' ' for none.
char BeltArrow(BeltDir dir);

// A cell of a track that cannot run, with the reason in words.
struct BeltFault {
    int col = 0;
    int row = 0;
    std::string message;
};

// Everything wrong with the belts of a board of `cols` x `rows` cells (row by row): a belt that
// points off the board, at a hole or at a square that is no belt; two belts that point at one
// square; a belt that carries an obstacle. An empty list is a track of closed loops.
std::vector<BeltFault> FindBeltFaults(const std::vector<SquareBlocks>& cells, int cols, int rows);

// The cell that feeds the belt at (col, row), as an index into `cells`; -1 when no belt points at
// it. Used to lay the track's picture, which bends where the belt turns.
int BeltFeeder(const std::vector<SquareBlocks>& cells, int cols, int rows, int col, int row);

}  // namespace vo
