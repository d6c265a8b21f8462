// What the board asks of the level it is played in: the goal that new items and the exit arrows
// follow, the score and goal count of a hit obstacle, and the end of the board's slide-in. The
// level controller answers; the board never sees it, so board code stays below the level's rules.
#pragma once

#include <cstddef>
#include <vector>

#include "board/BoardTypes.h"
#include "platform/Math.h"

namespace vo {

class GameObject;
class Item;

class BoardRules {
  public:
    // ---- the level's goal and limit, as the board reads them ----
    virtual Target GoalTarget() const = 0;
    virtual Ingredients GoalIngredient(size_t slot) const = 0;
    virtual int GoalIngredientCount(size_t slot) const = 0;
    virtual LIMIT GoalLimitType() const = 0;
    virtual int GoalLimit() const = 0;  // moves or seconds left
    // The ingredients of goal slot i lying on the board.
    virtual std::vector<Item*> GetIngredients(int i) const = 0;

    // ---- a hit square ----
    // Score of breaking one cover layer or obstacle of this kind.
    virtual int ScoreForBlock(SquareTypes kind) const = 0;
    // Score of the hit that breaks an obstacle taking several hits (a crate's third).
    virtual int ScoreForLastHit(SquareTypes kind) const { return ScoreForBlock(kind); }
    virtual void PopupScore(int value, Vec3 pos, int color) = 0;
    virtual void CheckCollectedTarget(GameObject* obj) = 0;
    virtual int TargetBlocks() const = 0;
    virtual void SetTargetBlocks(int v) = 0;

    // The board has slid in: play begins.
    virtual void EndAnimGamField() = 0;

  protected:
    ~BoardRules() = default;
};

}  // namespace vo
