// Groups the board's runs of equal colour into combines and decides which special item each one
// leaves behind. One per level controller, kept for the whole run.
#pragma once

#include <memory>
#include <unordered_map>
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

class CombineManager {
  public:
    std::vector<Combine*> combines;
    std::vector<Combine*> tempCombines;
    std::unordered_map<Item*, Combine*> dic;
    int maxCols = 0, maxRows = 0;
    bool vChecking = false;

    std::vector<std::vector<Item*>> GetCombine();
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
    std::vector<std::unique_ptr<Combine>> pool_;  // every group made by the current scan
};

}  // namespace vo
