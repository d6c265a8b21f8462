/*
 * Turns a game state into readable text, one fixed string per enumerator.
 */
#include "board/BoardTypes.h"

namespace vo {

// The result points to a string literal, so it stays valid for the whole run and the caller must
// not free it. With no default case, a compiler that checks enum switches can point out a state
// added without a name here.
const char* GameStateName(GameState s) {
    switch (s) {
        case GameState::Map:
            return "Map";
        case GameState::PrepareGame:
            return "PrepareGame";
        case GameState::PrePlayNextLevel:
            return "PrePlayNextLevel";
        case GameState::Playing:
            return "Playing";
        case GameState::Highscore:
            return "Highscore";
        case GameState::GameOver:
            return "GameOver";
        case GameState::Pause:
            return "Pause";
        case GameState::PreWinAnimations:
            return "PreWinAnimations";
        case GameState::Win:
            return "Win";
        case GameState::WaitForPopup:
            return "WaitForPopup";
        case GameState::WaitAfterClose:
            return "WaitAfterClose";
        case GameState::BlockedGame:
            return "BlockedGame";
        case GameState::Tutorial:
            return "Tutorial";
        case GameState::PreTutorial:
            return "PreTutorial";
        case GameState::WaitForPotion:
            return "WaitForPotion";
        case GameState::PreFailed:
            return "PreFailed";
        case GameState::RegenLevel:
            return "RegenLevel";
    }
    // Reached only by a number outside the enumeration, such as 17 cast to GameState; callers
    // never get null.
    return "?";
}

}  // namespace vo
