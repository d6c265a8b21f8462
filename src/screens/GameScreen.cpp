#include "screens/GameScreen.h"

#include "map/LevelsMap.h"
#include "platform/Camera.h"
#include "platform/World.h"
#include "profile/InitScript.h"
#include "screens/LevelScreen.h"
#include "screens/MapLayout.h"
#include "screens/ScreenParts.h"

namespace vo::screens {

void GameScreen::Build(World& world) {
    Camera* camera = MakeCamera(world, kViewSize);
    MakeBackground(world, *camera, "background_game");
    BuildLevelScreen(world);
    // The profile comes once for the whole run and outlives this screen; it is made after the
    // windows it hides at start and before the map that shows its progress.
    if (!InitScript::Instance) world.CreateObject("InitScript")->AddComponent<InitScript>();
    BuildLevelsMap(world, nullptr);
    LevelsMap::SetCameraToCharacter();
}

}  // namespace vo::screens
