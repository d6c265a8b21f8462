/*
 * Checks that a board at rest is consistent and puts into words whatever is not. CheckQuietBoard
 * asks FindBoardViolations for a list of sentences and, if there are some, joins them and adds the
 * picture from DrawBoard. FindBoardViolations goes over the squares first and records which square
 * holds which item, then compares the objects of the game field with that record, and ends with
 * leftover lines and the cascade's running state. SquareCode and BoardRows stand apart from that
 * path: they write a square's make-up and the rows of items as short text.
 */
#include "match/BoardInvariants.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "board/Belts.h"
#include "board/Item.h"
#include "board/PieceNotation.h"
#include "board/Square.h"
#include "match/Cascade.h"
#include "platform/GameObject.h"

namespace vo {

namespace {

std::string At(int col, int row) {
    return "(" + std::to_string(col) + ", " + std::to_string(row) + ")";
}
// An item may have no square, so the null case gets words of its own and the messages can pass
// it->square straight in.
std::string At(const Square* s) {
    return s ? At(s->col, s->row) : std::string("(no square)");
}

// An item that still counts as on the board: alive, not being destroyed, not on its way out.
bool Live(const Item* it) {
    return it && !it->destroying && it->gameObject() && !it->gameObject()->isDestroying();
}

// Gives the same null for no square, no item and an item on its way out. A square whose item is
// being destroyed therefore counts as empty in the fill check and in the drawings.
Item* LiveItem(const Square* s) {
    Item* it = s ? s->item.Get() : nullptr;
    return Live(it) ? it : nullptr;
}

bool IsObstacle(SquareTypes t) {
    return t == SquareTypes::WIREBLOCK || t == SquareTypes::SOLIDBLOCK ||
           t == SquareTypes::UNDESTROYABLE || t == SquareTypes::THRIVING || t == SquareTypes::CRATE;
}

// Striped items and packages clear by their colour and match with it: they must have one of
// the level's. The name of such a kind, or "" for the others.
std::string ColouredKind(ItemsTypes t) {
    switch (t) {
        case ItemsTypes::HORIZONTAL_STRIPPED:
        case ItemsTypes::VERTICAL_STRIPPED:
            return "striped item";
        case ItemsTypes::PACKAGE:
            return "package";
        default:
            return "";
    }
}

// The colour a line is made of, or -1 for an item that never takes part in one.
int LineColor(const Item* it) {
    if (!Live(it) || it->currentType == ItemsTypes::INGREDIENT) return -1;
    return it->COLOR;
}

// Scans the rows, then the columns, so a cross of two lines gives two messages. Board::GetSquare
// takes the column first, which is why a and b change places between the two directions.
void FindLines(const Board& board, std::vector<std::string>& out) {
    auto scan = [&](bool horizontal) {
        const int outer = horizontal ? board.maxRows : board.maxCols;
        const int inner = horizontal ? board.maxCols : board.maxRows;
        for (int a = 0; a < outer; ++a) {
            int runStart = 0, runColor = -1;
            // b runs one step past the end, where the colour stays -1, so a run touching the edge
            // is closed like one in the middle. With colours 2 2 2 1 the run from 0 is closed at b
            // = 3, length 3 - 0, and reported as 0 to 2.
            for (int b = 0; b <= inner; ++b) {
                int color = -1;
                if (b < inner) {
                    const Square* s =
                        horizontal ? board.GetSquare(b, a, false) : board.GetSquare(a, b, false);
                    color = LineColor(s ? s->item.Get() : nullptr);
                }
                // The test for color >= 0 keeps neighbouring squares without a line colour from
                // joining into a run of -1.
                if (b < inner && color >= 0 && color == runColor) continue;
                if (runColor >= 0 && b - runStart >= 3) {
                    const int last = b - 1;
                    out.push_back("a line of " + std::to_string(b - runStart) + " of colour " +
                                  std::to_string(runColor) + " is left from " +
                                  (horizontal ? At(runStart, a) : At(a, runStart)) + " to " +
                                  (horizontal ? At(last, a) : At(a, last)));
                }
                runStart = b;
                runColor = color;
            }
        }
    };
    scan(true);
    scan(false);
}

// Why an empty square that items can stand on should not be empty, or "" when it may be.
std::string WhyShouldBeFilled(const Board& board, const Square& s, const InvariantOptions& o) {
    // With refill on, an open way to the top is reason enough and the neighbours are not looked
    // at. Without refill, only items already on the board can fill the gap.
    if (o.refill && !s.IsHaveSolidAbove()) return "new items can reach it from the top";
    // Holes are passed through: for a square in row 5 with holes in rows 4 and 3, the walk ends on
    // row 2. It also ends when GetSquare gives null, and above is then null for the portal test
    // below.
    const Square* above = board.GetSquare(s.col, s.row - 1, false);
    for (int r = s.row - 2; above && above->IsNone(); --r)
        above = board.GetSquare(s.col, r, false);
    if (above && LiveItem(above))
        return "the item above it at " + At(above) + " should have fallen";
    if (!above && board.hasPortals)
        if (const Square* entry = board.FeedingEntry(s.col); entry && LiveItem(entry))
            return "the item on the portal entry at " + At(entry) + " should have come through";
    // Reached also when the square above exists but is empty. Only the two squares one row up are
    // asked, and MaySlideOutOf decides whether the item there could have left for s.
    for (int dc : {-1, +1})
        if (const Square* d = board.GetSquare(s.col + dc, s.row - 1, false);
            d && LiveItem(d) && board.MaySlideOutOf(*d, s))
            return "the item at " + At(d) + " should have slid into it";
    return "";
}

}  // namespace

// Two characters: the ground, then what stands on it. An obstacle has an entry of its own in
// block, so it is taken off before the layers are counted: an obstacle with two entries has one
// layer and starts with '2'. A belt replaces the layer or jam digit, and a portal shows only where
// there is no obstacle. The enum values are added to '0', so they must stay within 0 to 9 to give
// digits.
std::string SquareCode(const Square* s) {
    if (!s || s->IsNone()) return "00";
    const bool obstacle = IsObstacle(s->type);
    const int layers = static_cast<int>(s->block.size()) - (obstacle ? 1 : 0);
    char base = layers <= 0 ? '1' : (layers == 1 ? '2' : '5');
    if (s->HasJam() && layers <= 0) base = kJamDigit;
    if (s->belt != BeltDir::None) base = static_cast<char>('0' + static_cast<int>(s->belt));
    char top = obstacle ? static_cast<char>('0' + static_cast<int>(s->type)) : '0';
    if (!obstacle && s->portal != PortalEnd::NONE) top = s->portal == PortalEnd::ENTRY ? '1' : '2';
    return std::string{base, top};
}

// Tokens are parted by one space. "-" marks a square that is empty and cannot take an item; an
// empty square that can take one gets ItemToken's text for null.
std::vector<std::string> BoardRows(const Board& board) {
    std::vector<std::string> rows;
    for (int r = 0; r < board.maxRows; ++r) {
        std::string line;
        for (int c = 0; c < board.maxCols; ++c) {
            const Square* s = board.GetSquare(c, r, false);
            Item* it = LiveItem(s);
            std::string tok = !it && (!s || !s->CanGoInto()) ? "-" : ItemToken(it);
            if (c) line += ' ';
            line += tok;
        }
        rows.push_back(line);
    }
    return rows;
}

std::string DrawBoard(const Board& board) {
    std::string out;
    for (int r = 0; r < board.maxRows; ++r) {
        for (int c = 0; c < board.maxCols; ++c) {
            const Square* s = board.GetSquare(c, r, false);
            Item* it = LiveItem(s);
            std::string tok = !it && (!s || !s->CanGoInto()) ? "-" : ItemToken(it);
            if (s && s->belt != BeltDir::None) tok += BeltArrow(s->belt);  // "2>": a 2 on a belt
            // Pads or cuts each token to three characters, so the columns line up.
            tok.resize(3, ' ');
            out += tok;
        }
        // The trim cannot reach into earlier rows, as each of those ends in a newline.
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        out += '\n';
    }
    return out;
}

std::vector<std::string> FindBoardViolations(const Cascade& cascade,
                                             const InvariantOptions& options) {
    const Board& board = cascade.board;
    std::vector<std::string> out;
    // Which square holds each item, kept sorted by item: looked at on every quiet board, so a
    // buffer of the thread's that keeps its room, not a tree that allocates once an item.
    thread_local std::vector<std::pair<const Item*, const Square*>> holder;
    // The buffer outlives the call, so pointers from the last board must go before the first
    // lookup.
    holder.clear();
    // Gives the item's entry or, if it has none, the place where it must go to keep the order.
    // Callers have to compare pos->first with the item to tell the two apart.
    const auto holderOf = [](const Item* it) {
        return std::lower_bound(
            holder.begin(), holder.end(), it,
            [](const auto& e, const Item* key) { return std::less<>{}(e.first, key); });
    };
    for (int r = 0; r < board.maxRows; ++r)
        for (int c = 0; c < board.maxCols; ++c) {
            const Square* s = board.GetSquare(c, r, false);
            if (!s) {
                out.push_back("square " + At(c, r) + " is missing");
                continue;
            }
            if (s->type == SquareTypes::CRATE && (s->crateHits < 1 || s->crateHits > kCrateHits))
                out.push_back("the crate on " + At(s) + " has " + std::to_string(s->crateHits) +
                              " hits left, outside 1 to " + std::to_string(kCrateHits));
            if (s->HasJam() && (s->IsNone() || s->type == SquareTypes::BLOCK))
                out.push_back("jam lies on " + At(s) + ", " +
                              (s->IsNone() ? "a hole" : "a cover layer"));
            // A belt's item must be free to ride: nothing may grow or stand on the square.
            if (s->belt != BeltDir::None && s->type != SquareTypes::EMPTY)
                out.push_back("belt at " + At(s) + " is covered by square kind " +
                              std::to_string(static_cast<int>(s->type)));
            Item* it = LiveItem(s);
            if (it && !s->CanGoInto())
                out.push_back("item " + ItemToken(it) + " stands on " + At(s) +
                              ", where no item can be");
            if (!it && s->CanGoInto()) {
                if (std::string why = WhyShouldBeFilled(board, *s, options); !why.empty())
                    out.push_back("square " + At(s) + " is empty but " + why);
            }
            if (!it) continue;
            // The first square found stays on record, so an item on three squares gives two
            // messages, both naming that first one.
            if (auto pos = holderOf(it); pos != holder.end() && pos->first == it)
                out.push_back("item " + ItemToken(it) + " is on two squares, " + At(pos->second) +
                              " and " + At(s));
            else
                holder.insert(pos, {it, s});
            if (it->square.Get() != s)
                out.push_back("item " + ItemToken(it) + " on " + At(s) + " believes it is on " +
                              At(it->square.Get()));
            // The small tolerance lets rounding in the position pass.
            if (Distance(it->transform().position(), s->ItemRestPosition()) > 0.01f)
                out.push_back("item " + ItemToken(it) + " on " + At(s) +
                              " is drawn away from its square");
            if (it->falling)
                out.push_back("item " + ItemToken(it) + " on " + At(s) + " is still falling");
            // With colorLimit 5 the colours 0 to 4 pass. The limit is checked for the coloured
            // kinds only.
            if (const std::string kind = ColouredKind(it->currentType);
                !kind.empty() && (it->COLOR < 0 || it->COLOR >= board.colorLimit))
                out.push_back("item " + ItemToken(it) + " on " + At(s) + " is a " + kind +
                              " of colour " + std::to_string(it->COLOR) +
                              ", not one of the level's colours 0 to " +
                              std::to_string(board.colorLimit - 1));
        }

    // Finds items that no square points at, which the pass over the squares cannot see. It needs
    // the finished holder record, so it must come after that pass.
    if (GameObject* field = board.GameField.Get())
        for (GameObject* obj : field->children()) {
            Item* it = obj->GetComponent<Item>();
            if (!it || obj->isDestroying()) continue;
            // Items being destroyed are sorted out before the lookup: LiveItem kept them out of
            // holder, so they would otherwise be reported as belonging to no square.
            if (it->destroying && !it->animationFinished)
                out.push_back("item " + ItemToken(it) + " is still being destroyed");
            else if (it->destroying)
                continue;  // done and fading out: no longer part of the board
            else if (auto pos = holderOf(it); pos == holder.end() || pos->first != it)
                out.push_back("item " + ItemToken(it) + " belongs to no square (it thinks " +
                              At(it->square.Get()) + ")");
        }

    FindLines(board, out);
    // These tell whether the board was at rest at all. While a cascade runs, gaps and falling
    // items listed above may be just its unfinished work.
    if (cascade.cascadesRunning > 0) out.push_back("a cascade is still running");
    if (cascade.regensRunning > 0) out.push_back("a recolouring of new items is still running");
    if (cascade.rules && cascade.rules->DragBlocked()) out.push_back("the input is still locked");
    return out;
}

// An empty string means that nothing was found; otherwise the text has one line per violation,
// then the drawn board.
std::string CheckQuietBoard(const Cascade& cascade, const InvariantOptions& options) {
    const std::vector<std::string> broken = FindBoardViolations(cascade, options);
    if (broken.empty()) return "";
    std::string out = "Board invariants broken:\n";
    for (const std::string& line : broken)
        out += "  - " + line + "\n";
    out += DrawBoard(cascade.board);
    return out;
}

}  // namespace vo
