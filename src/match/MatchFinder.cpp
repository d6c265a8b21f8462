// Line search: the walk along one axis from a square, the search through one square, the
// whole-board scan and the 3 x 3 neighbourhood used by the area effects. None of these change an
// item or a square; they only fill the level controller's search collections (and `ccc`).
#include <algorithm>

#include "board/Item.h"
#include "board/Square.h"
#include "match/Cascade.h"

namespace vo {

namespace {

bool Holds(const std::vector<Item*>& list, const Item* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

void AppendAll(std::vector<Item*>& to, const std::vector<Item*>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

std::vector<Item*>& Square::FindMoreMatches(int spr_COLOR, std::vector<Item*>& countedSquares,
                                            FindSeparating separating,
                                            std::vector<Item*>* /*countedSquaresGlobal*/) {
    ++ccc;
    Item* it = item.Get();
    const Cascade* cascade = Cascade::Current();
    if (!it || it->destroying || it->COLOR != spr_COLOR || Holds(countedSquares, it) ||
        it->currentType == ItemsTypes::INGREDIENT ||
        (cascade && cascade->onlyFalling && !it->justCreatedItem))
        return countedSquares;
    countedSquares.push_back(it);
    if (separating == FindSeparating::HORIZONTAL) {
        if (Square* s = GetNeighborLeft(false))
            s->FindMoreMatches(spr_COLOR, countedSquares, separating);
        if (Square* s = GetNeighborRight(false))
            s->FindMoreMatches(spr_COLOR, countedSquares, separating);
    } else if (separating == FindSeparating::VERTICAL) {
        if (Square* s = GetNeighborTop(false))
            s->FindMoreMatches(spr_COLOR, countedSquares, separating);
        if (Square* s = GetNeighborBottom(false))
            s->FindMoreMatches(spr_COLOR, countedSquares, separating);
    }
    return countedSquares;
}

void Square::FindMatchesAround(std::vector<Item*>& run, FindSeparating separating, int matches,
                               std::vector<Item*>* countedSquaresGlobal) {
    run.clear();
    Item* own = item.Get();
    if (!own) return;
    Cascade* cascade = Cascade::Current();
    const int color = own->COLOR;
    const auto tooShort = [&] { return static_cast<int>(run.size()) < matches; };

    if (separating != FindSeparating::HORIZONTAL)
        FindMoreMatches(color, run, FindSeparating::VERTICAL, countedSquaresGlobal);
    if (cascade) AppendAll(cascade->countedSquares, run);
    if (tooShort()) run.clear();

    // With the vertical run still held, this square's own item is in it, so the walk stops at once:
    // a square reports its column line or its row line, never both.
    if (separating != FindSeparating::VERTICAL)
        FindMoreMatches(color, run, FindSeparating::HORIZONTAL, countedSquaresGlobal);
    if (cascade) AppendAll(cascade->countedSquares, run);
    if (tooShort()) run.clear();
}

std::vector<Item*> Square::FindMatchesAround(FindSeparating separating, int matches,
                                             std::vector<Item*>* countedSquaresGlobal) {
    std::vector<Item*> run;
    FindMatchesAround(run, separating, matches, countedSquaresGlobal);
    return run;
}

std::vector<std::vector<Item*>>& Cascade::GetMatches(FindSeparating separating, int matches) {
    newCombines.clear();
    countedSquares.clear();
    // The walk of every square fills one buffer; only a line that is kept is copied out.
    thread_local std::vector<Item*> line;
    for (int col = 0; col < board.maxCols; ++col)
        for (int row = 0; row < board.maxRows; ++row) {
            Square* s = board.GetSquare(col, row, false);
            if (!s) continue;
            if (Item* it = s->item.Get(); it && Holds(countedSquares, it)) continue;
            s->FindMatchesAround(line, separating, matches, &countedSquares);
            if (static_cast<int>(line.size()) >= matches) newCombines.push_back(line);
        }
    return newCombines;
}

std::vector<Item*> Cascade::GetItemsAround(Square* square) const {
    std::vector<Item*> out;
    out.reserve(9);
    if (!square) return std::vector<Item*>(9, nullptr);
    for (int row = square->row - 1; row <= square->row + 1; ++row)
        for (int col = square->col - 1; col <= square->col + 1; ++col) {
            Square* s = board.GetSquare(col, row, true);
            out.push_back(s ? s->item.Get() : nullptr);
        }
    return out;
}

}  // namespace vo
