// The level designer's keys on the board, read by the level controller's input step in a
// developer run: F5 writes the board to "levelstate.txt", F9 reads it back; W wins the level and
// L loses it now, M adds moves (seconds on a timed level), R reshuffles, H shows a hint; C and S
// step the colour and the kind of the piece under the pointer (backwards with left Control).
// Each one goes through the level controller's own operations and writes one log line.
#pragma once

#include "dev/LevelStateFile.h"

namespace vo {

class Item;
class LevelManager;

class BoardShortcuts {
  public:
    static constexpr int kExtraMoves = 5;
    static constexpr int kExtraSeconds = 15;

    LevelStateFile stateFile;

    // Acts on the keys released this frame.
    void OnKeys(LevelManager& lm);

    // The item of the square under the pointer, or none.
    static Item* PieceUnderPointer(const LevelManager& lm);

    void WinNow(LevelManager& lm);
    void LoseNow(LevelManager& lm);
    void AddMoves(LevelManager& lm);
    void Reshuffle(LevelManager& lm);
    void ShowHint(LevelManager& lm);
    void CyclePiece(LevelManager& lm, bool kind, int step);
};

}  // namespace vo
