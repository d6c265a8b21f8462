// What the cascade and the swap ask of the level they run in, beyond what the board asks: the
// game state and the board-wide input lock, what a swap that stands spends (a move, or the armed
// Hand), the score of a destroyed item, and what a quiet board hands back to the level (the win
// and loss check, the praise words, the pre-level boosts). The level controller answers; match
// code never sees it, so it stays below the level's rules.
#pragma once

#include <vector>

#include "board/BoardRules.h"
#include "board/BoardTypes.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace vo {

class CascadeRules : public BoardRules {
  public:
    // ---- state and the input lock ----
    virtual GameState gameStatus() const = 0;
    virtual void SetGameStatus(GameState s) = 0;
    virtual bool DragBlocked() const = 0;
    virtual void SetDragBlocked(bool b) = 0;

    // ---- a swap ----
    // The kind of the armed boost (None when nothing is armed).
    virtual BoostType ArmedBoost() const = 0;
    // Spends the armed boost (the Hand's free swap).
    virtual void SpendArmedBoost() = 0;
    // A swap that stands: one move off a move limit, and the move counted.
    virtual void CountMove() = 0;
    // Moves made in this level; the hint's wait checks it to see whether the player moved.
    virtual int MoveCount() const = 0;
    // Seconds added to a time limit (a destroyed bonus item).
    virtual void AddSeconds(int seconds) = 0;

    // ---- destruction ----
    virtual int ScoreForItem() const = 0;

    // ---- a quiet board ----
    virtual bool IngredientFlying() const = 0;  // a collected ingredient is on its way
    virtual void CheckWinLose() = 0;
    virtual const std::vector<Ref<GameObject>>& PraiseWords() const = 0;
    // The chosen pre-level specials, placed once the new board is ready.
    virtual void SetPreBoosts() = 0;
    // Clears and refills the board's items (a reshuffle).
    virtual void ReGenLevel() = 0;

  protected:
    ~CascadeRules() = default;
};

}  // namespace vo
