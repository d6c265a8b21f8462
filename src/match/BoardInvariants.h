// What must hold on a quiet board, checked from outside the rules: every square that items can
// reach holds exactly one item, none stands where no item can be, no item is on two squares or on
// none, every striped item and package has one of the level's colours, no line of three is left,
// nothing of a cascade is still running and the input is free.
// Used by tests, the board lab and the simulator.
//
//   if (std::string broken = CheckQuietBoard(*Cascade::Current()); !broken.empty()) report(broken);
#pragma once

#include <string>
#include <vector>

namespace vo {

class Board;
class Cascade;
class Square;

struct InvariantOptions {
    // New items drop in from the top. Off (the lab's --no-refill) only gravity and the diagonal
    // slide are expected to have filled squares.
    bool refill = true;
};

// The level-file code of a square as it is now: base digit from the layers left (1 none, 2 one,
// 5 two; 0 a hole), obstacle digit from what stands on it.
std::string SquareCode(const Square* square);
// One line per row of item tokens (board/PieceNotation.h), "-" where no item can be.
std::vector<std::string> BoardRows(const Board& board);
// The board as text, one row a line, tokens aligned.
std::string DrawBoard(const Board& board);

// Each broken rule as one readable line; empty when the board is sound.
[[nodiscard]] std::vector<std::string> FindBoardViolations(const Cascade& cascade,
                                                           const InvariantOptions& options = {});
// The violations followed by the board drawn as text; empty when the board is sound.
[[nodiscard]] std::string CheckQuietBoard(const Cascade& cascade,
                                          const InvariantOptions& options = {});

}  // namespace vo
