// Hand edits of a piece for level designers: gives an item another colour or kind at once, the
// way the game itself settles a piece (its kind, the kind it shows by hand, its picture), and
// steps through the colours and kinds for the board's keyboard shortcuts.
#pragma once

#include "board/BoardTypes.h"

namespace vo {

class Item;

// Makes `item` a piece of `kind` and `color` (a fruit colour; the ingredient's number for an
// ingredient; ignored for a bomb), with the matching picture. Nothing waits to be made of it.
void SetPiece(Item& item, ItemsTypes kind, int color);

// The next fruit colour of a plain, striped or package item among `colorLimit` colours (`step`
// 1 or -1). False, changing nothing, for a bomb or an ingredient, which have no fruit colour.
bool CycleColour(Item& item, int colorLimit, int step);

// The next kind in the order plain, striped across, striped down, package, colour bomb (`step` 1
// or -1). A bomb turned back into a fruit takes colour 0. False, changing nothing, for an
// ingredient: it is a goal piece, not a fruit.
bool CycleKind(Item& item, int step);

}  // namespace vo
