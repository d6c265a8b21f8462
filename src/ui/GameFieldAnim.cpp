/*
 * Turns the animation's closing event into the Playing state on the level controller, and reports
 * other messages as unhandled.
 */
#include "ui/GameFieldAnim.h"

#include "play/LevelManager.h"

namespace vo {

void GameFieldAnim::EndAnimGamField() {
    if (LevelManager* lm = LevelManager::THIS) lm->SetGameStatus(GameState::Playing);
}

bool GameFieldAnim::OnMessage(std::string_view message) {
    if (message != "EndAnimGamField") return false;
    EndAnimGamField();
    return true;
}

}  // namespace vo
