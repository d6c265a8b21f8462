/*
 * Finds lines of same-coloured items on the current cascade's board and decides which special item
 * each one leaves behind. GetCombine scans the rows, then the columns, growing groups item by item
 * while a map records the group each item joined last. Crossing rows and columns are then merged,
 * and one item of a group that earns a special is marked through nextType. Groups come from a pool
 * that the next scan reuses, so no pointer to one may be kept across scans.
 */
#include "match/CombineManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "board/Item.h"
#include "board/Square.h"
#include "match/Cascade.h"
#include "platform/Random.h"

namespace vo {

namespace {

template <class T>
bool Holds(const std::vector<T*>& list, const T* x) {
    return std::find(list.begin(), list.end(), x) != list.end();
}

}  // namespace

// Resets just the slots listed in used_, so clearing costs as much as the items entered and the
// table keeps its size.
void ItemCombineMap::clear() {
    for (size_t i : used_)
        table_[i] = {};
    used_.clear();
}

size_t ItemCombineMap::SlotOf(const Item* item) const {
    const size_t mask = table_.size() - 1;
    // The mask works as a modulo because the table size is a power of two: 256, doubled on each
    // growth. Probing ends because operator[] keeps at least half of the slots empty.
    size_t i = std::hash<const Item*>{}(item)*0x9E3779B97F4A7C15ull >> 7 & mask;
    while (table_[i].key && table_[i].key != item)
        i = (i + 1) & mask;
    return i;
}

Combine* ItemCombineMap::find(const Item* item) const {
    if (table_.empty()) return nullptr;
    const Entry& e = table_[SlotOf(item)];
    return e.key ? e.value : nullptr;
}

void ItemCombineMap::Grow() {
    std::vector<Entry> old;
    old.swap(table_);
    table_.assign(old.empty() ? 256 : old.size() * 2, {});
    used_.clear();
    // A slot depends on the table size, so the entries are inserted anew, which also refills
    // used_.
    for (const Entry& e : old)
        if (e.key) (*this)[e.key] = e.value;
}

Combine*& ItemCombineMap::operator[](Item* item) {
    // With 256 slots the 129th item gives 258 > 256 and the table grows first. Growing moves the
    // entries, so a returned reference holds only until the next insertion.
    if ((used_.size() + 1) * 2 > table_.size()) Grow();
    const size_t i = SlotOf(item);
    if (!table_[i].key) {
        table_[i].key = item;
        used_.push_back(i);
    }
    return table_[i].value;
}

Combine* CombineManager::NewCombine() {
    if (poolUsed_ == pool_.size()) pool_.push_back(std::make_unique<Combine>());
    Combine* c = pool_[poolUsed_++].get();
    // The item list is carried over the reset to keep its capacity.
    std::vector<Item*> room = std::move(c->items);
    room.clear();
    *c = Combine{};
    c->items = std::move(room);
    return c;
}

bool CombineManager::IsSquareNotNull(Square* square) const {
    return square && square->item.Get();
}

bool CombineManager::CheckColor(Item* item, Item* nextItem) const {
    if (!item || !nextItem) return false;
    // Ingredients are goal pieces: three of a kind side by side must not vanish as a line.
    if (item->currentType == ItemsTypes::INGREDIENT ||
        nextItem->currentType == ItemsTypes::INGREDIENT)
        return false;
    return item->COLOR == nextItem->COLOR;
}

// An unrecorded item gets a fresh group that is not yet in dic; AddItemToCombine enters it.
Combine* CombineManager::FindCombineInDic(Item* item) {
    if (Combine* c = dic.find(item)) return c;
    return NewCombine();
}

Combine* CombineManager::FindCombine(Item* item) {
    Square* square = item ? item->square.Get() : nullptr;
    if (square) {
        // The row pass chains an item to its left neighbour's group, the column pass to the one
        // above.
        Square* before = vChecking ? square->GetNeighborTop(false) : square->GetNeighborLeft(false);
        if (before) {
            Item* other = before->item.Get();
            if (other && CheckColor(item, other)) return FindCombineInDic(other);
        }
    }
    return NewCombine();
}

void CombineManager::AddItemToCombine(Combine* combine, Item* item) {
    combine->SetAddingItem(item);
    // The column pass overwrites the entry of the row pass; CheckCombines relies on this to find
    // crossings.
    dic[item] = combine;
    if ((combine->hCount > 2 || combine->vCount > 2) && !Holds(tempCombines, combine))
        tempCombines.push_back(combine);
}

Combine* CombineManager::MergeCombines(Combine* a, Combine* b) {
    Combine* m = NewCombine();
    // Both lines count the item they share, so one is taken off: a row of 3 by 1 and a column of 1
    // by 3 make 3 by 3, a PACKAGE. The shared item ends up in the list twice.
    m->hCount = a->hCount + b->hCount - 1;
    m->vCount = a->vCount + b->vCount - 1;
    m->items = a->items;
    m->items.insert(m->items.end(), b->items.begin(), b->items.end());
    m->nextType = SetNextItemType(m);
    return m;
}

void CombineManager::CheckCombines() {
    std::vector<Combine*> merged;
    if (tempCombines.size() >= 2) {
        for (Combine* g : tempCombines) {
            for (Item* item : g->items) {  // a merge rewrites dic, never g->items
                // After the scan dic names column groups, so a row group meets the columns that
                // cross it through its own items.
                Combine* o = FindCombineInDic(item);
                if (o == g || Holds(merged, o) || Holds(merged, g)) continue;
                // A crossing run of one or two items is no line and must not be drawn into the
                // group.
                if (o->hCount <= 2 && o->vCount <= 2) continue;
                merged.push_back(o);
                merged.push_back(g);
                Combine* m = MergeCombines(g, o);
                combines.push_back(m);
                for (Item* x : g->items)
                    dic[x] = m;
                for (Item* x : o->items)
                    dic[x] = m;
                break;
            }
        }
    }
    // Lines that took part in no merge become groups of their own.
    for (Combine* g : tempCombines) {
        if (Holds(combines, g) || Holds(merged, g)) continue;
        if (g->hCount <= 2 && g->vCount <= 2) continue;
        combines.push_back(g);
        g->nextType = SetNextItemType(g);
    }
}

// The order of the tests ranks the specials: 5 by 3 is a BOMB although it also passes the PACKAGE
// test, 4 by 3 is a PACKAGE, 4 by 1 a stripe and 3 by 1 nothing.
ItemsTypes CombineManager::SetNextItemType(Combine* combine) {
    const int h = combine->hCount;
    const int v = combine->vCount;
    if (h >= 5 || v >= 5) return ItemsTypes::BOMB;
    if (h >= 3 && v >= 3) return ItemsTypes::PACKAGE;
    const int n = h >= 3 ? h : v;
    if (n != 4) return ItemsTypes::NONE;
    Cascade* cascade = Cascade::Current();
    if (Item* dragged = cascade ? cascade->lastDraggedItem.Get() : nullptr) {
        // The stripe follows the axis of the player's swap; a tie reads as vertical.
        const Vec2 d = dragged->moveDirection;
        return std::fabs(d.x) > std::fabs(d.y) ? ItemsTypes::HORIZONTAL_STRIPPED
                                               : ItemsTypes::VERTICAL_STRIPPED;
    }
    // FallingDown clears lastDraggedItem during a pass, so lines that form later in the cascade
    // get a random stripe.
    return Random::Range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED
                                    : ItemsTypes::HORIZONTAL_STRIPPED;
}

// The result belongs to the manager and is overwritten by the next call. Without a current cascade
// it is empty.
const std::vector<std::vector<Item*>>& CombineManager::GetCombine() {
    // The lines handed out last time keep their room for this one.
    for (auto& line : result_) {
        line.clear();
        spareLines_.push_back(std::move(line));
    }
    result_.clear();
    combines.clear();
    tempCombines.clear();
    dic.clear();
    poolUsed_ = 0;  // the groups of the previous scan go here, with every pointer into them
    Cascade* cascade = Cascade::Current();
    if (!cascade) return result_;
    const Board& board = cascade->board;
    maxCols = board.maxCols;
    maxRows = board.maxRows;

    vChecking = false;
    // Left to right, so the left neighbour already has its group when an item looks for it; the
    // column pass goes top down for the same reason.
    for (int row = 0; row < maxRows; ++row)
        for (int col = 0; col < maxCols; ++col)
            if (Square* s = board.GetSquare(col, row, false); IsSquareNotNull(s)) {
                Item* item = s->item.Get();
                AddItemToCombine(FindCombine(item), item);
            }
    vChecking = true;
    for (int col = 0; col < maxCols; ++col)
        for (int row = 0; row < maxRows; ++row)
            if (Square* s = board.GetSquare(col, row, false); IsSquareNotNull(s)) {
                Item* item = s->item.Get();
                AddItemToCombine(FindCombine(item), item);
            }

    CheckCombines();

    for (Combine* g : combines) {
        if (g->nextType != ItemsTypes::NONE && !g->items.empty()) {
            Item* chosen =
                g->items[static_cast<size_t>(Random::Range(0, static_cast<int>(g->items.size())))];
            if (Item* d = cascade->lastDraggedItem.Get()) {
                // The dragged item only counts when it has the group's colour; else the other one.
                if (d->COLOR != chosen->COLOR) d = cascade->lastSwitchedItem.Get();
                // The swapped item takes the special only if it is in this group; otherwise the
                // random choice stands.
                if (d && Holds(g->items, d)) chosen = d;
            }
            chosen->nextType = g->nextType;
        }
        std::vector<Item*> line;
        if (!spareLines_.empty()) {
            line = std::move(spareLines_.back());
            spareLines_.pop_back();
        }
        line.assign(g->items.begin(), g->items.end());
        result_.push_back(std::move(line));
    }
    return result_;
}

}  // namespace vo
