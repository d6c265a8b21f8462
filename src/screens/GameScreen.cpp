#include "screens/GameScreen.h"

#include "board/Square.h"
#include "platform/Camera.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "screens/BackToMain.h"
#include "screens/BoardTemplates.h"
#include "screens/ScreenParts.h"

namespace vo::screens {

namespace {

// The level controller on its own object and the board object "GameField" it builds into, at
// the world origin. A level file that does not load leaves the board empty; the loader has
// logged the file's line and what is wrong with it.
void BuildLevel(World& world) {
    RegisterBoardTemplates(world);
    GameObject* field = world.CreateObject("GameField");
    field->transform.localScale = {GameScreen::kBoardScale, GameScreen::kBoardScale, 1};
    auto* lm = world.CreateObject("LevelManager")->AddComponent<LevelManager>();
    lm->GameField = field;
    lm->firstSquarePosition = {0, 0};
    lm->LoadLevel();
    if (!lm->levelLoaded) return;
    lm->SetGameStatus(GameState::WaitForPopup);
    // Entering WaitForPopup builds the board once the level's state flow handles it; until then
    // the screen starts the board itself.
    if (!lm->GetSquare(0, 0)) lm->InitLevel();
}

}  // namespace

void GameScreen::Build(World& world) {
    Camera* camera = MakeCamera(world, kViewSize);
    MakeBackground(world, *camera, "background_game");
    world.CreateObject("Controller")->AddComponent<BackToMain>();
    BuildLevel(world);
}

}  // namespace vo::screens
