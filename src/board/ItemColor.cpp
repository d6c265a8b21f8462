// An item's start-up and looks: its colour, drawn so that it does not simply repeat its
// neighbours; ingredients seeded into the stream on ingredient levels; the time bonus of timed
// levels; and the slow idle squash-and-stretch once it has appeared.
#include <vector>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Square.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace vo {

namespace {

bool IsSpecialKind(ItemsTypes t) {
    return t == ItemsTypes::VERTICAL_STRIPPED || t == ItemsTypes::HORIZONTAL_STRIPPED ||
           t == ItemsTypes::PACKAGE || t == ItemsTypes::BOMB;
}

bool IsIngredient(Ingredients i) {
    return i == Ingredients::Ingredient1 || i == Ingredients::Ingredient2;
}

template <class T>
const Sprite* At(const std::vector<T>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}

// The picture of an item of kind `kind` and colour `color`; null when the art has none.
const Sprite* PictureOf(const Item& item, ItemsTypes kind, int color) {
    const auto striped = [&](bool horizontal) -> const Sprite* {
        if (color < 0 || static_cast<size_t>(color) >= item.stripedItems.size()) return nullptr;
        const StripedItem& s = item.stripedItems[static_cast<size_t>(color)];
        return horizontal ? &s.horizontal : &s.vertical;
    };
    switch (kind) {
        case ItemsTypes::NONE:
            return At(item.items, color);
        case ItemsTypes::VERTICAL_STRIPPED:
            return striped(false);
        case ItemsTypes::HORIZONTAL_STRIPPED:
            return striped(true);
        case ItemsTypes::PACKAGE:
            return At(item.packageItems, color);
        case ItemsTypes::BOMB:
            return At(item.bombItems, 0);
        case ItemsTypes::INGREDIENT:
            return At(item.ingredientItems, color - kIngredientColorBase - 1);
    }
    return nullptr;
}

void Show(Item& item, const Sprite* picture) {
    if (SpriteRenderer* r = item.sprRenderer.Get(); r && picture) r->sprite = *picture;
}

// A neighbour still waiting for its own colour holds none: counting its default 0 would keep
// colour 0 out of every column but the last on a freshly filled board.
bool HoldsColour(const Square* s, int color) {
    const Item* it = s ? s->item.Get() : nullptr;
    return it && it->HasColour() && it->COLOR == color;
}

}  // namespace

void Item::Start() {
    inStartUp_ = true;
    falling = true;
    GenColor(-1, false);
    inStartUp_ = false;
    Board* board = Board::Current();
    const BoardRules* level = board ? board->rules : nullptr;
    if (nextType != ItemsTypes::NONE) {
        // The creator asked for a special item: it appears in place, in the colour it was given.
        currentType = debugType = nextType;
        WakeUpdate();
        nextType = ItemsTypes::NONE;
        if (Square* s = square.Get()) transform().SetPosition(s->ItemRestPosition());
        falling = false;
    } else if (level && level->GoalLimitType() == LIMIT::TIME && Random::Range(0, 28) == 1) {
        if (GameObject* bonus = world().Instantiate("Prefabs/5sec", gameObject())) {
            bonus->name = "5sec";
            bonus->transform.localPosition = Vec3::Zero();
            bonus->transform.localScale = {2, 2, 1};
        }
    }
    if (xScale <= 0 || yScale <= 0) {  // made without GenItem: its scale now is its resting one
        xScale = transform().localScale.x;
        yScale = transform().localScale.y;
    }
    // Without an appear animation no clip end will ever report it, so the item has appeared now.
    if (Animator* a = anim.Get(); !a || !a->controller) SetAppeared();
}

void Item::SetAppeared() {
    appeared = true;
    if (!idleTask_.IsValid() || idleTask_.IsDone()) idleTask_ = AnimIdleStart();
    if (currentType == ItemsTypes::PACKAGE)
        if (Animator* a = anim.Get()) a->SetBool("package_idle", true);
}

Task Item::AnimIdleStart() {
    const float low = xScale - 0.05f;
    const float high = xScale;
    const float v = Random::Range(0.02f, 0.07f);  // drawn even unseen: the draws after it stay put
    // Unseen, the fruit rests until its task is stopped, just as long as it would have breathed.
    if (!world().idleMotion) co_await WaitUntilStopped{};
    bool shrinking = true;
    while (true) {
        co_await WaitForFixedUpdate{};
        const float dt = Time::deltaTime();
        if (shrinking) {
            if (xScale <= low) {
                shrinking = false;
            } else {
                xScale -= dt * v;
                yScale += dt * v;
            }
        } else if (xScale >= high) {
            shrinking = true;
        } else {
            xScale += dt * v;
            yScale -= dt * v;
        }
        transform().localScale = {xScale, yScale, 1};
    }
}

void Item::GenColor(int exceptColor, bool onlyNONEType) {
    Square* sq = square.Get();
    Board* board = Board::Current();
    if (!sq || !board) return;
    const BoardRules* level = board->rules;
    const int col = sq->col;
    const int row = sq->row;

    // Neighbours whose colour this item should not repeat. The square above is never consulted:
    // it is usually still empty while the board fills from the bottom.
    Square* left = col >= 2 ? board->GetSquare(col - 1, row) : nullptr;
    if (left && !left->CanGoInto()) left = nullptr;
    Square* right = col < board->maxCols - 1 ? board->GetSquare(col + 1, row) : nullptr;
    if (right && !right->CanGoOut()) right = nullptr;
    Square* below = board->GetSquare(col, row + 1);
    if (below && !below->CanGoOut()) below = nullptr;

    std::vector<int> candidates;
    for (int c = 0; c < board->colorLimit; ++c)
        if (c != exceptColor && !HoldsColour(left, c) && !HoldsColour(right, c) &&
            !HoldsColour(below, c))
            candidates.push_back(c);
    const int color = candidates.empty() ? Random::Range(0, board->colorLimit)
                                         : candidates[static_cast<size_t>(Random::Range(
                                               0, static_cast<int>(candidates.size())))];
    board->lastRandColor = color;
    Show(*this, At(items, color));
    coloured_ = true;

    // A special item, whether still to be made or already on the board, keeps the colour its
    // creator gave it and shows its own picture.
    const ItemsTypes kind = nextType != ItemsTypes::NONE ? nextType : currentType;
    if (IsSpecialKind(kind)) {
        Show(*this, PictureOf(*this, kind, COLOR));
        return;
    }
    if (currentType == ItemsTypes::INGREDIENT) {
        RefreshPicture();
        return;
    }

    // Ingredients join the falling stream more often as the moves or seconds run out. The first
    // slot that qualifies decides; the second is only tried when the first does not.
    for (size_t slot = 0; slot < 2; ++slot) {
        if (!level) break;
        const Ingredients wanted = level->GoalIngredient(slot);
        const bool qualifies =
            level->GoalTarget() == Target::INGREDIENT && IsIngredient(wanted) &&
            Random::Range(0, level->GoalLimit()) == 0 && row != board->maxRows - 1 &&
            !onlyNONEType &&
            static_cast<int>(level->GetIngredients(static_cast<int>(slot)).size()) <
                level->GoalIngredientCount(slot);
        if (!qualifies) continue;
        StartFallIntoSquare();
        currentType = ItemsTypes::INGREDIENT;
        WakeUpdate();
        COLOR = kIngredientColorBase + static_cast<int>(wanted);
        RefreshPicture();
        return;
    }

    StartFallIntoSquare();
    COLOR = color;
}

void Item::SetColor(int col) {
    COLOR = col;
    coloured_ = true;
    Show(*this, At(items, col));
}

void Item::RefreshPicture() {
    Show(*this, PictureOf(*this, currentType, COLOR));
}

void Item::StartFallIntoSquare() {
    // Start-up marks the item as falling before its first fall exists; any other time a set flag
    // means a fall is under way and StartFalling leaves it alone.
    if (inStartUp_)
        FallingCor(square, true);
    else
        StartFalling();
}

}  // namespace vo
