#include "board/Item.h"
#include "board/Square.h"
#include "match/CombineManager.h"

namespace vo {

namespace {

// Grid position of an item: the square it belongs to (an item without one sorts before the grid).
int ColOf(const Item* item) {
    const Square* s = item ? item->square.Get() : nullptr;
    return s ? s->col : -1;
}
int RowOf(const Item* item) {
    const Square* s = item ? item->square.Get() : nullptr;
    return s ? s->row : -1;
}

}  // namespace

Item* Combine::PreviousItem() const {
    return items.empty() ? nullptr : items.back();
}

bool Combine::CompareColumns(Item* item) const {
    return ColOf(PreviousItem()) < ColOf(item);
}

bool Combine::CompareRows(Item* item) const {
    return RowOf(PreviousItem()) < RowOf(item);
}

void Combine::SetAddingItem(Item* item) {
    addingItem = item;
    const auto col = static_cast<float>(ColOf(item));
    const auto row = static_cast<float>(RowOf(item));
    if (items.empty() || CompareColumns(item)) {
        // A step to the right on another row starts a new horizontal count.
        if (latestItemPositionH.y != row && latestItemPositionH.y > -1) hCount = 0;
        ++hCount;
        latestItemPositionH = {col, row};
    } else if (CompareRows(item)) {
        if (latestItemPositionV.x != col && latestItemPositionV.x > -1) vCount = 0;
        ++vCount;
        latestItemPositionV = {col, row};
    }
    if (hCount > 0 && vCount == 0) vCount = 1;
    items.push_back(item);
}

}  // namespace vo
