// Whether the board is at rest: no swap, cascade, recolouring, counted flight or falling piece is
// under way, so a new move may start. Bots and scripted players wait for this before each move.
#pragma once

namespace vo {

class LevelManager;

bool BoardIsSettled(const LevelManager& lm);

}  // namespace vo
