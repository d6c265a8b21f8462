// The match engine's state for the level being played: the line search's lists, the groups of
// the current pass and the items to destroy whatever their lines, the last swap, and the running
// cascade loops and refills; and what runs on it: the cascade loop of one move (FallingDown),
// gravity's refill, the recolouring of new lines, the reshuffle and the board-wide effects. The
// level controller owns it (its tasks are the controller's) and answers what the cascade asks of
// the level through CascadeRules.
//
//   Cascade* cascade = Cascade::Current();   // the cascade of this world's level, or null
//   cascade->FallingDown();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/BoardTypes.h"
#include "match/CascadeRules.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace vo {

class CombineManager;
class Item;
class Square;

class Cascade : public ItemSteps {
    struct ClassState {
        Cascade* current = nullptr;
    };

  public:
    Cascade(Component& owner, Board& board);
    ~Cascade();
    Cascade(const Cascade&) = delete;
    Cascade& operator=(const Cascade&) = delete;

    // The cascade of the level being played in this world; set by its owner while it is awake.
    static constexpr ClassWide<&ClassState::current> current{};
    static Cascade* Current() { return current; }
    void MakeCurrent() { current = this; }
    void ReleaseCurrent() {
        if (current == this) current = nullptr;
    }
    Component* TaskOwner() const { return &owner_; }

    Board& board;
    // The level above; null until the owner hands itself over.
    CascadeRules* rules = nullptr;

    // ---- state ----
    std::unique_ptr<CombineManager> combineManager;
    std::vector<Item*> countedSquares;
    std::vector<std::vector<Item*>> newCombines;
    std::vector<std::vector<Ref<Item>>> combinedItems;
    std::vector<Ref<Item>> destroyAnyway;
    bool onlyFalling = false;
    Ref<Item> lastDraggedItem;
    Ref<Item> lastSwitchedItem;
    int latstMatchColor = -1;
    bool itemsHided = false;
    std::string stripesEffect = "Prefabs/Effects/Stripes";  // template of the line-clear effect
    // Running cascade loops and refill recolourings; a quiet board has none.
    int cascadesRunning = 0;
    int regensRunning = 0;
    // A cascade that still finds lines after this many passes stops and frees the board, so a
    // level that can never settle (one colour, say) does not lock the game.
    int maxCascadePasses = 50;
    // The recolouring of lines gives up after this many rounds for the same reason.
    int maxRecolourRounds = 100;
    // The player's swap stood on a board with belts: they move once the board has settled.
    bool beltsDue = false;
    // Tools only: nothing new drops in from the top, so a move's outcome is fully determined.
    bool noRefill = false;

    // ---- the line search ----
    std::vector<std::vector<Item*>>& GetMatches(FindSeparating separating = FindSeparating::NONE,
                                                int matches = 3);
    std::vector<Item*> GetItemsAround(Square* square) const;

    // ---- the cascade loop ----
    Task FallingDown();
    Task FindMatchDelay();
    void FindMatches();
    bool IsAllDestoyFinished() const;
    bool IsAllItemsFallDown() const;
    bool IsIngredientFalling() const;
    void CheckIngredient();
    void GenerateNewItems(bool falling = true);
    void CheckItemsPositions();
    Task RegenMatches(bool onlyFalling = false);
    // Moves every item on a belt one step along its arrow, all at once, and starts their slides.
    // True when an item moved.
    bool ShiftBelts();
    void NoMatches();
    Task NoMatchesCor();

    // ---- board-wide effects ----
    void SetTypeByColor(int p, ItemsTypes nextType);
    void DestroyDoubleBomb(int col);
    // The two sweeps of two swapped colour bombs, outwards from their column.
    Task DestroyDoubleBombForward(int col);
    Task DestroyDoubleBombBackward(int col);
    void StrippedShow(GameObject* obj, bool horrizontal);
    void DestroyItems(bool withoutEffects = false);
    // Distinct random plain items that are neither marked nor being destroyed, in the order drawn.
    std::vector<Item*> GetRandomItems(int count) const;

    // ---- an item's steps (ItemSteps) ----
    void ChangeType(Item& item) override;
    void DragStep(Item& item) override;
    void SetAnimationDestroyingFinished(Item& item) override;

  private:
    World& world() const { return owner_.world(); }
    Component& owner_;
};

}  // namespace vo
