// Where destruction reports to the level's score and goals. The score is counted here; the popup
// label, the goal flights and the star marks belong to the level-play screens and come later.
#include "play/LevelManager.h"

namespace vo {

void LevelManager::PopupScore(int value, Vec3 /*pos*/, int /*color*/) {
    Score += value;
}

// Goal counting sends a copy of the piece flying to its goal panel, which counts it when it sets
// off; until the panels exist nothing is counted here.
void LevelManager::CheckCollectedTarget(GameObject* /*obj*/) {}

void LevelManager::CheckWinLose() {
    const bool collects = target == Target::COLLECT || target == Target::INGREDIENT;
    if (Limit <= 0) {
        Limit = 0;
        const bool unmet = (target == Target::BLOCKS && targetBlocks > 0) ||
                           (collects && (ingrCountTarget[0] > 0 || ingrCountTarget[1] > 0));
        SetGameStatus(unmet || Score < star1 ? GameState::PreFailed : GameState::PreWinAnimations);
        return;
    }
    // A score level is never won early: it plays on until the limit is used up.
    const bool met = (target == Target::BLOCKS && targetBlocks <= 0) ||
                     (collects && ingrCountTarget[0] <= 0 && ingrCountTarget[1] <= 0);
    if (met && Score >= star1) SetGameStatus(GameState::PreWinAnimations);
}

}  // namespace vo
