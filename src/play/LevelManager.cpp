#include "play/LevelManager.h"

#include <algorithm>

#include "board/Item.h"
#include "board/Square.h"
#include "match/CombineManager.h"
#include "platform/World.h"

namespace vo {

LevelManager::LevelManager() : levelSquaresFile(81) {}

LevelManager::~LevelManager() = default;

void LevelManager::Awake() {
    enableInApps = true;
    FacebookEnable = false;
    combineManager = std::make_unique<CombineManager>();
    THIS = this;
    FindBoardSprites();
    FillExplosionPool();
    passLevelCounter = 0;
}

void LevelManager::Start() {
    // The map root, when the screen has a map and its layout did not hand it over.
    if (!LevelsMap) LevelsMap = world().FindIncludingInactive("LevelsMap");
    if (startOnMap) SetGameStatus(GameState::Map);
}

void LevelManager::OnDestroy() {
    if (THIS == this) THIS = nullptr;
}

Square* LevelManager::GetSquare(int col, int row, bool safe) const {
    if (maxCols <= 0 || maxRows <= 0) return nullptr;
    if (safe) {
        row = std::clamp(row, 0, maxRows - 1);
        col = std::clamp(col, 0, maxCols - 1);
    } else if (row < 0 || row >= maxRows || col < 0 || col >= maxCols) {
        return nullptr;
    }
    const size_t i =
        static_cast<size_t>(row) * static_cast<size_t>(maxCols) + static_cast<size_t>(col);
    return i < squaresArray.size() ? squaresArray[i].Get() : nullptr;
}

Vec2 LevelManager::GetPosition(const Square* s) const {
    return s ? Vec2(static_cast<float>(s->col), static_cast<float>(s->row)) : Vec2{};
}

Vec2 LevelManager::GetPosition(const Item* i) const {
    return i ? GetPosition(i->square.Get()) : Vec2{};
}

std::vector<Item*> LevelManager::GetRow(int row) const {
    std::vector<Item*> out;
    out.reserve(static_cast<size_t>(maxCols));
    for (int c = 0; c < maxCols; ++c) {
        Square* s = GetSquare(c, row, true);
        out.push_back(s ? s->item.Get() : nullptr);
    }
    return out;
}

std::vector<Item*> LevelManager::GetColumn(int col) const {
    std::vector<Item*> out;
    out.reserve(static_cast<size_t>(maxRows));
    for (int r = 0; r < maxRows; ++r) {
        Square* s = GetSquare(col, r, true);
        out.push_back(s ? s->item.Get() : nullptr);
    }
    return out;
}

std::vector<Square*> LevelManager::GetRowSquaresObstacles(int row) const {
    std::vector<Square*> out;
    for (int c = 0; c < maxCols; ++c)
        if (Square* s = GetSquare(c, row, true); s && s->IsHaveDestroybleObstacle())
            out.push_back(s);
    return out;
}

std::vector<Square*> LevelManager::GetColumnSquaresObstacles(int col) const {
    std::vector<Square*> out;
    for (int r = 0; r < maxRows; ++r)
        if (Square* s = GetSquare(col, r, true); s && s->IsHaveDestroybleObstacle())
            out.push_back(s);
    return out;
}

std::vector<Item*> LevelManager::GetItems() const {
    std::vector<Item*> out;
    out.reserve(squaresArray.size());
    for (int r = 0; r < maxRows; ++r)
        for (int c = 0; c < maxCols; ++c) {
            Square* s = GetSquare(c, r, false);
            out.push_back(s ? s->item.Get() : nullptr);
        }
    return out;
}

std::vector<Square*> LevelManager::GetBottomRow() const {
    std::vector<Square*> out;
    for (int c = 0; c < maxCols; ++c)
        for (int r = maxRows - 1; r >= 0; --r) {
            Square* s = GetSquare(c, r, false);
            if (s && !s->IsNone()) {
                out.push_back(s);
                break;
            }
        }
    return out;
}

std::vector<Item*> LevelManager::GetIngredients(int i) const {
    std::vector<Item*> out;
    if (i < 0 || i > 1) return out;
    const int color = static_cast<int>(ingrTarget[static_cast<size_t>(i)]) + kIngredientColorBase;
    for (Item* it : GetItems())
        if (it && it->currentType == ItemsTypes::INGREDIENT && it->COLOR == color)
            out.push_back(it);
    return out;
}

Vec3 LevelManager::SquareLocalPosition(int col, int row) const {
    return {firstSquarePosition.x + static_cast<float>(col) * squareWidth,
            firstSquarePosition.y - static_cast<float>(row) * squareHeight, 0};
}

void LevelManager::Update() {
    UpdateInput();
}

}  // namespace vo
