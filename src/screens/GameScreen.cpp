#include "screens/GameScreen.h"

#include "map/LevelsMap.h"
#include "platform/Camera.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/InitScript.h"
#include "screens/LevelScreen.h"
#include "screens/MapLayout.h"
#include "screens/ScreenParts.h"

namespace vo::screens {

void GameScreen::Build(World& world) {
    // The profile is made once; a copy brought by a later screen removes itself.
    world.CreateObject("InitScript")->AddComponent<InitScript>();
    Camera* camera = MakeCamera(world, kViewSize);
    MakeBackground(world, *camera, "background_game");
    LevelsMap* map = BuildLevelsMap(world, nullptr);
    LevelManager* lm = BuildLevelScreen(world);
    // The level controller switches between the two; its first frame enters the map (which then
    // places its camera for the map's view) or the level that "OpenLevelTest" names.
    map->gameObject()->SetActive(false);
    lm->LevelsMap = map->gameObject();
}

}  // namespace vo::screens
