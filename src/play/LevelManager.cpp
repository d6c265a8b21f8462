/*
 * Ties the level controller to its component lifecycle. Waking publishes it as THIS and as the
 * rules object of the board and the cascade, and destruction withdraws those registrations. In
 * between, each frame goes to the input step, while the small queries here supply block scores and
 * goal ingredients.
 */
#include "play/LevelManager.h"

#include <algorithm>

#include "board/Item.h"
#include "board/Square.h"
#include "match/CombineManager.h"
#include "platform/World.h"

namespace vo {

LevelManager::LevelManager() = default;

LevelManager::~LevelManager() = default;

void LevelManager::Awake() {
    enableInApps = true;
    FacebookEnable = false;
    // combineManager is a reference into cascade, so this fills the cascade's own pointer.
    combineManager = std::make_unique<CombineManager>();
    THIS = this;
    board.rules = this;
    board.MakeCurrent();
    cascade.rules = this;
    cascade.MakeCurrent();
    MakeCurrentPlayedLevel();
    board.FindBoardSprites();
    board.FillExplosionPool();
    passLevelCounter = 0;
}

void LevelManager::Start() {
    // The map root, when the screen has a map and its layout did not hand it over.
    if (!LevelsMap) LevelsMap = world().FindIncludingInactive("LevelsMap");
    if (startOnMap) SetGameStatus(GameState::Map);
}

void LevelManager::OnDestroy() {
    // Another controller may have taken THIS since; its registration must survive.
    if (THIS == this) THIS = nullptr;
    board.ReleaseCurrent();
    cascade.ReleaseCurrent();
    ReleaseCurrentPlayedLevel();
}

void LevelManager::CountMove() {
    // On a timed level Limit holds seconds, which TimeTick takes off, so a move there only
    // advances moveID.
    if (limitType == LIMIT::MOVES) Limit -= 1;
    moveID += 1;
}

int LevelManager::ScoreForBlock(SquareTypes kind) const {
    switch (kind) {
        case SquareTypes::WIREBLOCK:
            return scoreForWireBlock;
        case SquareTypes::SOLIDBLOCK:
            return scoreForSolidBlock;
        case SquareTypes::THRIVING:
            return scoreForThrivingBlock;
        case SquareTypes::CRATE:
            return scoreForCrateHit;
        case SquareTypes::JAM:
            return scoreForJam;
        default:
            return scoreForBlock;
    }
}

int LevelManager::ScoreForLastHit(SquareTypes kind) const {
    // By default a crate's last hit scores 100, its other hits 50.
    return kind == SquareTypes::CRATE ? scoreForCrateBreak : ScoreForBlock(kind);
}

std::vector<Item*> LevelManager::GetIngredients(int i) const {
    std::vector<Item*> out;
    if (i < 0 || i > 1) return out;
    // Ingredient items keep their kind in COLOR, shifted by this base; CheckCollectedTarget
    // compares the same way.
    const int color = static_cast<int>(ingrTarget[static_cast<size_t>(i)]) + kIngredientColorBase;
    for (Item* it : GetItems())
        if (it && it->currentType == ItemsTypes::INGREDIENT && it->COLOR == color)
            out.push_back(it);
    return out;
}

void LevelManager::Update() {
    UpdateInput();
}

}  // namespace vo
