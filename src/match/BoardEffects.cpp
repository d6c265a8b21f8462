// Board-wide effects of the cascade: turning one colour into specials, the sweep of two
// colour bombs, the line-clear picture, removing the plain items for a rebuild, and the random
// pick of plain items.
#include <algorithm>
#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "match/Cascade.h"
#include "match/EffectSpawn.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace vo {

namespace {

std::vector<Ref<Item>> HoldItems(const std::vector<Item*>& items) {
    std::vector<Ref<Item>> out;
    for (Item* it : items)
        if (it) out.emplace_back(it);
    return out;
}

// A square of the board a sweep started on: once it is gone the board was cleared, and the sweep
// must neither touch a board built after it nor start a cascade.
Ref<Square> AnySquare(const std::vector<Ref<Square>>& squares) {
    for (const Ref<Square>& s : squares)
        if (s) return s;
    return nullptr;
}

bool IsStripe(ItemsTypes t) {
    return t == ItemsTypes::VERTICAL_STRIPPED || t == ItemsTypes::HORIZONTAL_STRIPPED;
}

}  // namespace

void Cascade::SetTypeByColor(int p, ItemsTypes nextType) {
    std::vector<Ref<Item>> targets;
    for (Item* it : board.GetItems())
        if (it && it->COLOR == p) targets.emplace_back(it);
    for (const Ref<Item>& r : targets) {
        Item* it = r.Get();
        if (!it) continue;
        if (IsStripe(nextType))
            it->nextType = Random::Range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED
                                                    : ItemsTypes::HORIZONTAL_STRIPPED;
        else
            it->nextType = nextType;
        it->ChangeType();
        if (nextType == ItemsTypes::NONE) destroyAnyway.emplace_back(it);
    }
}

void Cascade::DestroyDoubleBomb(int col) {
    DestroyDoubleBombForward(col);
    DestroyDoubleBombBackward(col);
}

Task Cascade::DestroyDoubleBombForward(int col) {
    const Ref<Square> first = AnySquare(board.squaresArray);
    for (int c = std::max(col, 0); c < board.maxCols; ++c) {
        for (const Ref<Item>& r : HoldItems(board.GetColumn(c)))
            if (Item* it = r.Get()) it->DestroyItem(true, "", true);
        co_await WaitForSeconds{0.3f};
        if (!first) co_return;
    }
    // The longer of the two sweeps hands over to the cascade.
    if (board.maxCols - col - 1 >= col) FallingDown();
}

Task Cascade::DestroyDoubleBombBackward(int col) {
    const Ref<Square> first = AnySquare(board.squaresArray);
    for (int c = std::min(col - 1, board.maxCols - 1); c >= 0; --c) {
        for (const Ref<Item>& r : HoldItems(board.GetColumn(c)))
            if (Item* it = r.Get()) it->DestroyItem(true, "", true);
        co_await WaitForSeconds{0.3f};
        if (!first) co_return;
    }
    if (board.maxCols - col - 1 < col) FallingDown();
}

void Cascade::StrippedShow(GameObject* obj, bool horrizontal) {
    if (!obj) return;
    if (GameObject* fx = PlaceEffect(stripesEffect, obj->transform.position(), 1.f);
        fx && !horrizontal)
        fx->transform.localRotation += 90;
}

void Cascade::DestroyItems(bool withoutEffects) {
    for (const Ref<Item>& r : HoldItems(board.GetItems())) {
        Item* it = r.Get();
        if (!it || it->currentType != ItemsTypes::NONE) continue;
        if (withoutEffects)
            it->SmoothDestroyCor();
        else
            it->DestroyItem(false, "", false);
    }
}

std::vector<Item*> Cascade::GetRandomItems(int count) const {
    std::vector<Item*> eligible;
    for (Item* it : board.GetItems())
        if (it && it->currentType == ItemsTypes::NONE && it->nextType == ItemsTypes::NONE &&
            !it->destroying)
            eligible.push_back(it);
    std::vector<Item*> out;
    const size_t wanted = std::min(static_cast<size_t>(std::max(count, 0)), eligible.size());
    while (out.size() < wanted) {
        Item* pick =
            eligible[static_cast<size_t>(Random::Range(0, static_cast<int>(eligible.size())))];
        if (std::find(out.begin(), out.end(), pick) == out.end()) out.push_back(pick);
    }
    return out;
}

}  // namespace vo
