// The board of the current level: its grid of squares (and through them the items), the cell
// codes read from the level file, the geometry that places a grid position on screen, the
// queries every board rule uses, the building of the squares, obstacles and outline, the
// explosion pool and the spread of thriving blocks. The level controller owns it (its tasks are
// the controller's) and answers what the board asks of the level through BoardRules.
//
//   Board* board = Board::Current();           // the board of this world's level, or null
//   Square* s = board->GetSquare(col, row, true);
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "board/BoardRules.h"
#include "board/BoardTypes.h"
#include "board/ItemSteps.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace vo {

class Item;
class Square;

class Board {
    struct ClassState {
        Board* current = nullptr;
    };

  public:
    explicit Board(Component& owner) : owner_(owner), levelSquaresFile(81) {}
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // The board of the level being played in this world; set by its owner while it is awake.
    static constexpr ClassWide<&ClassState::current> current{};
    static Board* Current() { return current; }
    void MakeCurrent() { current = this; }
    void ReleaseCurrent() {
        if (current == this) current = nullptr;
    }
    Component* TaskOwner() const { return &owner_; }

    // The level above the board; null until the owner hands itself over.
    BoardRules* rules = nullptr;
    // The match engine's part of an item's steps; set by the cascade that plays on this board.
    ItemSteps* itemSteps = nullptr;

  private:
    Component& owner_;

  public:
    // ---- grid ----
    int maxRows = 9;
    int maxCols = 9;
    float squareWidth = 1.2f;
    float squareHeight = 1.2f;
    Vec2 firstSquarePosition;
    std::vector<Ref<Square>> squaresArray;       // maxRows x maxCols, row by row
    std::vector<SquareBlocks> levelSquaresFile;  // the cell codes of the level file, same indexing
    Ref<GameObject> GameField;                   // the board object: parent of squares and items
    std::vector<Ref<GameObject>> itemExplPool;   // 20 explosion effects
    // ---- colours of new items ----
    int colorLimit = 5;
    int lastRandColor = 0;
    // A thriving block was broken in this move: none spreads at its end.
    bool thrivingBlockDestroyed = false;
    // The cascade pass under way, counted over the level: crates take one hit per pass.
    int hitPass = 0;
    // Jam: the player's move whose cascade has yet to end, and whether it cleared any jam.
    bool jamMovePending = false;
    bool jamCleared = false;
    // Some portal pair is linked: without one, no rule asks about portals at all.
    bool hasPortals = false;
    // The level lays conveyor belts; set when the board is built.
    bool hasBelts = false;

    // ---- board pictures (found by name when the owner starts) ----
    Sprite squareSprite, squareSprite1;   // the two chessboard colours
    Sprite doubleBlock;                   // the second cover layer
    Sprite outline1, outline2, outline3;  // straight edge, inner corner, outer corner

    // ---- queries ----
    Square* GetSquare(int col, int row, bool safe = false) const;
    Vec2 GetPosition(const Square* s) const;
    Vec2 GetPosition(const Item* i) const;
    std::vector<Item*> GetRow(int row) const;
    std::vector<Item*> GetColumn(int col) const;
    std::vector<Square*> GetRowSquaresObstacles(int row) const;
    std::vector<Square*> GetColumnSquaresObstacles(int col) const;
    std::vector<Item*> GetItems() const;
    std::vector<Square*> GetBottomRow() const;
    // Centre of a grid position in the board's frame.
    Vec3 SquareLocalPosition(int col, int row) const;

    // ---- portals (board/Portals.cpp) ----
    // The highest and lowest square of a column that is not a hole, or none.
    Square* TopOfColumn(int col) const;
    Square* BottomOfColumn(int col) const;
    // The entry that feeds a column instead of new items: the partner of the exit at its top.
    Square* FeedingEntry(int col) const;
    // An item stands on an entry while its exit is free: gravity has more to do.
    bool PortalWaiting() const;
    // Whether an item may slide diagonally from one square to the other: out of a column under
    // an exit only into a square that new items cannot reach from the top.
    bool MaySlideOutOf(const Square& from, const Square& to) const;
    // Pairs the k-th entry with the k-th exit in reading order, and drops pairs that are not
    // where they can work (an entry with squares below, an exit with squares above, a chain
    // that comes back to itself), saying so in the log.
    void LinkPortals();
    // The tint of a pair's rings, so the eye finds its two ends; grey for an unpaired end.
    static Color PortalTint(int pair);

    // ---- construction ----
    void GenerateLevel();
    void CreateSquare(int col, int row, bool chessColor);
    void CreateObstacles(int col, int row, Square* square, SquareTypes type);
    void GenerateOutline();
    void SetOutline(int col, int row, float zRot);
    GameObject* CreateOutline(Square* square);
    void AnimateField(Vec3 pos);
    GameObject* GetExplFromPool();
    void ClearBoard();
    void FindBoardSprites();
    void FillExplosionPool();
    // End of a cascade: unless a thriving block was destroyed in this move, one may spread; the
    // flag is cleared either way.
    void GrowThriving();
    // End of a move that cleared no jam: jam spreads to one plain square next to it, picked with
    // the level's random; nothing is drawn when no square can take it.
    void SpreadJam();
    // The squares with jam now.
    int CountJam() const;
    // Puts jam under the square's item; spreading: it grows in with a sound.
    void AddJam(Square& square, bool spreading);
    // Lays the picture of the belt on `square`, bent where the track turns.
    void CreateBelt(Square& square);

  private:
    World& world() const { return owner_.world(); }
    Task SlideField(Vec3 pos, float y);
    Task HideExplosionLater(Ref<GameObject> effect);
    Task fieldSlide_;
};

}  // namespace vo

// The squares' queries are the rules' innermost step (the line search, gravity): inline.
#include "board/Square.h"

namespace vo {

inline Square* Board::GetSquare(int col, int row, bool safe) const {
    if (maxCols <= 0 || maxRows <= 0) return nullptr;
    if (safe) {
        row = std::clamp(row, 0, maxRows - 1);
        col = std::clamp(col, 0, maxCols - 1);
    } else if (row < 0 || row >= maxRows || col < 0 || col >= maxCols) {
        return nullptr;
    }
    const size_t i =
        static_cast<size_t>(row) * static_cast<size_t>(maxCols) + static_cast<size_t>(col);
    return i < squaresArray.size() ? squaresArray[i].Get() : nullptr;
}

}  // namespace vo
