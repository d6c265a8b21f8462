/*
 * Steps an item round a ring of colours or a ring of kinds, with Wrap closing the ring at both
 * ends, and leaves the actual change to SetPiece.
 */
#include "dev/PieceEdit.h"

#include <array>

#include "board/Item.h"

namespace vo {

namespace {

constexpr std::array<ItemsTypes, 5> kKindOrder = {ItemsTypes::NONE, ItemsTypes::HORIZONTAL_STRIPPED,
                                                  ItemsTypes::VERTICAL_STRIPPED,
                                                  ItemsTypes::PACKAGE, ItemsTypes::BOMB};

// In C++ the % of a negative number can be negative, so n is added before the second %: -1 in a
// ring of 5 gives (-1 + 5) % 5 = 4.
int Wrap(int v, int n) {
    return ((v % n) + n) % n;
}

}  // namespace

bool CycleColour(Item& item, int colorLimit, int step) {
    // A limit of 0 would make Wrap divide by zero, so it is refused before the call.
    if (colorLimit < 1 || item.currentType == ItemsTypes::BOMB ||
        item.currentType == ItemsTypes::INGREDIENT)
        return false;
    SetPiece(item, item.currentType, Wrap(item.COLOR + step, colorLimit));
    return true;
}

bool CycleKind(Item& item, int step) {
    if (item.currentType == ItemsTypes::INGREDIENT) return false;
    // A kind missing from kKindOrder counts as its first entry, NONE.
    int at = 0;
    for (size_t i = 0; i < kKindOrder.size(); ++i)
        if (kKindOrder[i] == item.currentType) at = static_cast<int>(i);
    const ItemsTypes next =
        kKindOrder[static_cast<size_t>(Wrap(at + step, static_cast<int>(kKindOrder.size())))];
    const int color = item.currentType == ItemsTypes::BOMB ? 0 : item.COLOR;
    SetPiece(item, next, color);
    return true;
}

}  // namespace vo
