// The hint finder: on a quiet board it looks for one swap that makes a line of three, shows it
// after a pause by letting the three items play their "tip" animation and repeats that while the
// player waits; a board without such a swap is reshuffled. One per level, reachable as THIS.
#pragma once

#include <vector>

#include "board/BoardTypes.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace vo {

class Item;
class Square;

class AI : public Component {
    struct ClassState {
        AI* THIS = nullptr;
    };

  public:
    static constexpr ClassWide<&ClassState::THIS> THIS{};

    bool gotTip = false;                   // a hint task started since the last search began
    bool allowShowTip = false;             // cleared by every cascade, set when a search begins
    int tipID = 0;                         // the move number when the current hint was scheduled
    int corCount = 0;                      // running hint tasks; only one may go on
    std::vector<Ref<Item>> nextMoveItems;  // the item to move first, then its two partners
    Vec3 vDirection;                       // where the item to move goes on screen; zero when none
    CombineType combineType = CombineType::LShape;
    Ref<Item> tipItem;
    int tipsShown = 0;  // hints that reached the "tip" animation; informational

    void Awake() override;
    void OnDestroy() override;

    Task CheckPossibleCombines();
    // The search itself, without waits: true when a move was found (nextMoveItems, tipItem,
    // vDirection and combineType then describe it). Shows nothing.
    bool FindPossibleMove();
    Square* GetSquare(int row, int col) const;
    void CheckSquare(Square* square, int COLOR, bool moveThis = false);
    const std::vector<Ref<Item>>& GetCombine() const { return nextMoveItems; }
    void showTip(const std::vector<Ref<Item>>& items);
    Task showTipCor(std::vector<Ref<Item>> items);

  private:
    bool TryLinePatterns(int r, int c, int k);
    bool TryGapPattern(int r, int c, int k);
    int maxRow = 0;
    int maxCol = 0;
    Task tipTask_;
};

}  // namespace vo
