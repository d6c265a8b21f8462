// One cell of the board: its kind, the item resting on it and the layer and obstacle objects drawn
// on it. Squares live for the length of a level; only their kind, stack and item change.
#pragma once

#include <vector>

#include "board/BoardTypes.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace vo {

class Item;

class Square : public Component {
  public:
    Ref<Item> item;
    int row = 0;
    int col = 0;
    SquareTypes type = SquareTypes::EMPTY;
    std::vector<Ref<GameObject>>
        block;    // cover layers first, then the obstacle; the last goes next
    int ccc = 0;  // visits of the line search; informational

    // Neighbours; unsafe: none outside the grid; safe: clamped, so an edge gives the square itself.
    Square* GetNeighborLeft(bool safe = false) const;
    Square* GetNeighborRight(bool safe = false) const;
    Square* GetNeighborTop(bool safe = false) const;
    Square* GetNeighborBottom(bool safe = false) const;
    // Existing neighbours in the order bottom, top, left, right.
    std::vector<Square*> GetAllNeghbors() const;

    bool IsNone() const { return type == SquareTypes::NONE; }
    bool CanGoInto() const;
    bool CanGoOut() const { return type != SquareTypes::WIREBLOCK; }
    bool IsHaveDestroybleObstacle() const {
        return type == SquareTypes::SOLIDBLOCK || type == SquareTypes::THRIVING;
    }
    bool IsHaveSolidAbove() const;

    // Where an item resting here is drawn: the square's centre, 0.2 towards the viewer.
    Vec3 ItemRestPosition() const;

    // Makes a new item here (none on a hole). falling: it starts 3 units higher and drops in.
    Item* GenItem(bool falling = true);

    // Line search along one axis from this square (see the match engine).
    std::vector<Item*>& FindMoreMatches(int spr_COLOR, std::vector<Item*>& countedSquares,
                                        FindSeparating separating,
                                        std::vector<Item*>* countedSquaresGlobal = nullptr);
    std::vector<Item*> FindMatchesAround(FindSeparating separating = FindSeparating::NONE,
                                         int matches = 3,
                                         std::vector<Item*>* countedSquaresGlobal = nullptr);
    // The same into `run`, whose room is kept from one search to the next.
    void FindMatchesAround(std::vector<Item*>& run, FindSeparating separating, int matches,
                           std::vector<Item*>* countedSquaresGlobal = nullptr);

    // Gravity: moves this square's item down to the first free square below (logical only).
    void FallOut();

    // One hit on the square: peels the top layer or damages the obstacle.
    void DestroyBlock();

    void Start() override;
};

}  // namespace vo
