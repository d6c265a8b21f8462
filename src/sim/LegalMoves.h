// The moves a player could make on the board as it stands: every swap of two neighbours that the
// game would let stand, found with the game's own line search on the swapped squares (the swipe's
// test, run without moving anything). Each comes with what it does at once, for the bots.
#pragma once

#include <vector>

#include "sim/SimMove.h"

namespace vo {
class LevelManager;
}

namespace vo::sim {

struct MoveInfo {
    SimMove move;
    int matched = 0;   // items in the lines the swap makes on its two squares
    int specials = 0;  // specials the swap sets off or combines
    int goal = 0;      // of those items, the ones that serve the level's goal
    // What a greedy player weighs: items destroyed at once, specials counted by their reach.
    int Worth() const { return matched + 6 * specials; }
};

// Right and down neighbours, column by column, so the order is fixed for a given board.
std::vector<MoveInfo> LegalMoves(LevelManager& lm);

}  // namespace vo::sim
