#include "screens/GameScreen.h"

#include "board/Square.h"
#include "map/LevelsMap.h"
#include "platform/Camera.h"
#include "platform/Prefs.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"
#include "screens/BackToMain.h"
#include "screens/BoardTemplates.h"
#include "screens/MapLayout.h"
#include "screens/ScreenParts.h"

namespace vo::screens {

namespace {

// The level controller on its own object and the board object "GameField" it builds into, at
// the world origin. A level file that does not load leaves the board empty; the loader has
// logged the file's line and what is wrong with it.
LevelManager* MakeLevelController(World& world) {
    RegisterBoardTemplates(world);
    GameObject* field = world.CreateObject("GameField");
    field->transform.localScale = {GameScreen::kBoardScale, GameScreen::kBoardScale, 1};
    auto* lm = world.CreateObject("LevelManager")->AddComponent<LevelManager>();
    lm->GameField = field;
    lm->firstSquarePosition = {0, 0};
    return lm;
}

void BuildLevel(LevelManager* lm) {
    lm->LoadLevel();
    if (!lm->levelLoaded) return;
    lm->SetGameStatus(GameState::WaitForPopup);
    // Entering WaitForPopup builds the board once the level's state flow handles it; until then
    // the screen starts the board itself.
    if (!lm->GetSquare(0, 0)) lm->InitLevel();
}

}  // namespace

void GameScreen::Build(World& world) {
    // The profile is made once; a copy brought by a later screen removes itself.
    world.CreateObject("InitScript")->AddComponent<InitScript>();
    Camera* camera = MakeCamera(world, kViewSize);
    MakeBackground(world, *camera, "background_game");
    world.CreateObject("Controller")->AddComponent<BackToMain>();
    LevelManager* lm = MakeLevelController(world);
    LevelsMap* map = BuildLevelsMap(world, nullptr);

    // "OpenLevelTest" goes straight into the level "OpenLevel" names, once; otherwise the
    // screen opens on the map.
    if (world.prefs.GetInt(PrefKeys::OpenLevelTest) > 0) {
        world.prefs.SetInt(PrefKeys::OpenLevelTest, 0);
        world.prefs.Save();
        map->gameObject()->SetActive(false);
        BuildLevel(lm);
        return;
    }
    camera->orthographicSize = kMapViewSize;
    LevelsMap::SetCameraToCharacter();
}

}  // namespace vo::screens
