#include "sim/LegalMoves.h"

#include <tuple>

#include "board/Item.h"
#include "board/Square.h"
#include "play/LevelManager.h"

namespace vo::sim {

namespace {

// Accepts null, so callers can pass on what GetSquare returns. An item already being destroyed no
// longer counts as one to swap.
bool Movable(const Square* s) {
    return s && s->type != SquareTypes::WIREBLOCK && s->item && !s->item->destroying;
}

bool Special(const Item& it) {
    return it.currentType != ItemsTypes::NONE && it.currentType != ItemsTypes::INGREDIENT;
}

// The crates a destroyed item on `s` knocks.
int CratesBeside(const Square* s) {
    int n = 0;
    if (s)
        for (const Square* b : s->GetAllNeghbors())
            n += b->type == SquareTypes::CRATE ? 1 : 0;
    return n;
}

// How much of the level's goal a destroyed item (or the square it stood on) serves.
int GoalValue(const LevelManager& lm, const Item& it) {
    switch (lm.target) {
        case Target::COLLECT:
            for (size_t k = 0; k < 2; ++k)
                if (lm.ingrCountTarget[k] > 0 &&
                    static_cast<int>(lm.collectItems[k]) == it.COLOR + 1)
                    return 1;
            return CratesBeside(it.square.Get());
        case Target::BLOCKS: {
            const Square* s = it.square.Get();
            const bool layer =
                s && (s->type == SquareTypes::BLOCK || s->type == SquareTypes::DOUBLEBLOCK);
            const bool jam = s && s->HasJam() && s->type == SquareTypes::EMPTY;
            return (layer || jam ? 1 : 0) + CratesBeside(s);
        }
        case Target::INGREDIENT: {
            // Clearing under an ingredient brings it down, also from a column that feeds this
            // one through a portal.
            const Square* s = it.square.Get();
            int col = s ? s->col : -1, from = s ? s->row - 1 : -1;
            for (int steps = 0; col >= 0 && steps <= lm.maxCols; ++steps) {
                for (int r = from; r >= 0; --r) {
                    const Square* above = lm.GetSquare(col, r, false);
                    if (above && above->item && above->item->currentType == ItemsTypes::INGREDIENT)
                        return 1;
                }
                const Square* entry = lm.board.FeedingEntry(col);
                col = entry ? entry->col : -1;
                from = entry ? entry->row : -1;
            }
            return CratesBeside(s);
        }
        case Target::SCORE:
            break;
    }
    // Crates stand in the way of every goal: a match beside one is worth taking.
    return CratesBeside(it.square.Get());
}

}  // namespace

std::vector<MoveInfo> LegalMoves(LevelManager& lm) {
    std::vector<MoveInfo> out;
    // The line search leaves what it saw in the controller's list; this look must leave nothing.
    const size_t counted = lm.countedSquares.size();
    for (int c = 0; c < lm.maxCols; ++c)
        for (int r = 0; r < lm.maxRows; ++r) {
            Square* a = lm.GetSquare(c, r, false);
            if (!Movable(a)) continue;
            for (auto [dc, dr, dir] :
                 {std::tuple{1, 0, SwapDir::Right}, std::tuple{0, 1, SwapDir::Down}}) {
                Square* b = lm.GetSquare(c + dc, r + dr, false);
                if (!Movable(b)) continue;
                Item& t = *a->item;
                Item& o = *b->item;
                // The swipe's test: the items change squares, the line search runs on both.
                b->item = &t;
                a->item = &o;
                const std::vector<Item*> onB = b->FindMatchesAround(FindSeparating::NONE, 3);
                const std::vector<Item*> onA = a->FindMatchesAround(FindSeparating::NONE, 3);
                a->item = &t;
                b->item = &o;
                const int c1 = static_cast<int>(onB.size()), c2 = static_cast<int>(onA.size());
                const bool ti = t.currentType == ItemsTypes::INGREDIENT,
                           oi = o.currentType == ItemsTypes::INGREDIENT;
                int here = c1 + c2;
                const bool bomb =
                    (t.currentType == ItemsTypes::BOMB || o.currentType == ItemsTypes::BOMB) &&
                    !ti && !oi;
                const bool pair =
                    t.currentType != ItemsTypes::NONE && o.currentType != ItemsTypes::NONE;
                if (bomb) ++here;
                if (pair) ++here;
                if (ti && oi) here = 0;
                if (here == 0 || ((ti || oi) && here + c2 < 3)) continue;
                MoveInfo info{{c, r, dir}, here, 0, 0};
                for (const std::vector<Item*>* line : {&onB, &onA})
                    for (const Item* it : *line) {
                        info.goal += GoalValue(lm, *it);
                        info.specials += Special(*it) ? 1 : 0;
                    }
                if (bomb || pair) info.specials += 1 + (Special(t) && Special(o) ? 1 : 0);
                out.push_back(info);
            }
        }
    lm.countedSquares.resize(counted);
    return out;
}

}  // namespace vo::sim
