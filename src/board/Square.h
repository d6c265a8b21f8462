// One cell of the board: its kind, the item resting on it and the layer and obstacle objects drawn
// on it. Squares live for the length of a level; only their kind, stack and item change.
#pragma once

#include <cstdint>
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
    // The conveyor belt laid on the square, if any: after each move it carries the item along.
    BeltDir belt = BeltDir::None;
    std::vector<Ref<GameObject>>
        block;    // cover layers first, then the obstacle; the last goes next
    int ccc = 0;  // visits of the line search; informational
    // A crate's hits left (kCrateHits..1 while it stands) and the cascade pass of its last hit:
    // a pass hits a crate once, however many of its matches and effects touch it.
    int crateHits = 0;
    int crateHitPass = -1;
    // The jam cover under the item, when the square has jam; it stays under any obstacle on it.
    Ref<GameObject> jam;
    // Portals (board/Portals.cpp): this square's end of a pair and the other end, set when the
    // board links its pairs; an end with no partner does nothing.
    PortalEnd portal = PortalEnd::NONE;
    Ref<Square> portalPartner;
    int portalPair = -1;  // 0 for the first pair in reading order; tints both ends alike
    // The frame of this entry's last swirl: a gravity phase moves many items through at once,
    // and they show and sound as one.
    uint64_t portalShownFrame = 0;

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
        return type == SquareTypes::SOLIDBLOCK || type == SquareTypes::THRIVING ||
               type == SquareTypes::CRATE;
    }
    bool HasJam() const { return static_cast<bool>(jam); }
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
    // True when the item moved (down, or through a portal).
    bool FallOut();

    // One hit on the square: peels the top layer or damages the obstacle.
    void DestroyBlock();
    // The jam goes: score, the squelch, one less for a cover-layer goal (JamCover.cpp).
    void ClearJam();

    void Start() override;

  private:
    void KnockCrate(GameObject& crate);
};

// The picture of a crate with this many hits left: boards, then cracks, then splinters.
const char* CrateSpriteName(int hitsLeft);

}  // namespace vo
