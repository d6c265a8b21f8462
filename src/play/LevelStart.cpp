// Starting a loaded level: the board built and filled, the timer and goals set, the ads chosen;
// and the refill that also serves the reshuffle.
#include "board/Board.h"
#include "platform/GameObject.h"
#include "play/LevelManager.h"

namespace vo {

void LevelManager::InitLevel() {
    GenerateLevel();
    GenerateOutline();
    ReGenLevel();
    if (limitType == LIMIT::TIME) RestartLevelTimer();
    InitTargets();
    if (GameObject* field = GameField.Get()) field->SetActive(true);
    earnedCoinsPerlevel = 0;
    paidCoinsPerlevel = 0;
    isWatchVideo = false;
    PrepareLevelAdsHook();
}

void LevelManager::EndAnimGamField() {
    SetGameStatus(GameState::Playing);
}

void LevelManager::ReGenLevel() {
    itemsHided = false;
    SetDragBlocked(true);
    if (GameStatus != GameState::Playing) DestroyItems(GameStatus == GameState::RegenLevel);
    OnLevelLoaded.Invoke();
    RegenMatches(false);
}

}  // namespace vo
