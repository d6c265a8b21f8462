// Groups the board's runs of equal colour into combines and decides which special item each one
// leaves behind. One per level controller, kept for the whole run.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "board/BoardTypes.h"
#include "platform/Math.h"

namespace vo {

class Item;
class Square;

class Combine {
  public:
    Item* addingItem = nullptr;
    std::vector<Item*> items;
    int vCount = 0;
    int hCount = 0;
    Vec2 latestItemPositionH{-1, -1};
    Vec2 latestItemPositionV{-1, -1};
    ItemsTypes nextType = ItemsTypes::NONE;

    Item* AddingItem() const { return addingItem; }
    void SetAddingItem(Item* item);
    bool CompareColumns(Item* item) const;
    bool CompareRows(Item* item) const;
    Item* PreviousItem() const;
};

// Which group each item of one scan is in. The board is scanned after every cascade pass: an
// open table that keeps its room between scans, where a node map would allocate once an item.
class ItemCombineMap {
  public:
    void clear();
    // The group of `item`, or null.
    Combine* find(const Item* item) const;
    Combine*& operator[](Item* item);

  private:
    struct Entry {
        Item* key = nullptr;
        Combine* value = nullptr;
    };
    size_t SlotOf(const Item* item) const;
    void Grow();
    std::vector<Entry> table_;
    std::vector<size_t> used_;  // slots taken since the last clear
};

class CombineManager {
  public:
    std::vector<Combine*> combines;
    std::vector<Combine*> tempCombines;
    ItemCombineMap dic;
    int maxCols = 0, maxRows = 0;
    bool vChecking = false;

    // The groups of the board's lines, their items in scan order; valid until the next call.
    const std::vector<std::vector<Item*>>& GetCombine();
    Combine* FindCombine(Item* item);
    void AddItemToCombine(Combine* combine, Item* item);
    Combine* FindCombineInDic(Item* item);
    bool CheckColor(Item* item, Item* nextItem) const;
    void CheckCombines();
    Combine* MergeCombines(Combine* a, Combine* b);
    ItemsTypes SetNextItemType(Combine* combine);
    bool IsSquareNotNull(Square* square) const;

  private:
    Combine* NewCombine();
    // Every group made by the current scan is one of the first poolUsed_; the rest wait, with
    // their room, for the next scans.
    std::vector<std::unique_ptr<Combine>> pool_;
    size_t poolUsed_ = 0;
    std::vector<std::vector<Item*>> result_;
    std::vector<std::vector<Item*>> spareLines_;
};

}  // namespace vo
