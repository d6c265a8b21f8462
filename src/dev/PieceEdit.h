// Hand edits of a piece for level designers: steps through the colours and kinds for the board's
// keyboard shortcuts, each step settled by SetPiece (board/PieceNotation.h) as the game settles a
// piece.
#pragma once

#include "board/PieceNotation.h"

namespace vo {

class Item;

// The next fruit colour of a plain, striped or package item among `colorLimit` colours (`step`
// 1 or -1). False, changing nothing, for a bomb or an ingredient, which have no fruit colour.
bool CycleColour(Item& item, int colorLimit, int step);

// The next kind in the order plain, striped across, striped down, package, colour bomb (`step` 1
// or -1). A bomb turned back into a fruit takes colour 0. False, changing nothing, for an
// ingredient: it is a goal piece, not a fruit.
bool CycleKind(Item& item, int step);

}  // namespace vo
