#include "screens/GameScreen.h"

#include "platform/Camera.h"
#include "platform/World.h"
#include "profile/InitScript.h"
#include "screens/LevelScreen.h"
#include "screens/ScreenParts.h"

namespace vo::screens {

void GameScreen::Build(World& world) {
    Camera* camera = MakeCamera(world, kViewSize);
    MakeBackground(world, *camera, "background_game");
    BuildLevelScreen(world);
    // The profile comes once for the whole run; it outlives this screen.
    if (!InitScript::Instance) world.CreateObject("InitScript")->AddComponent<InitScript>();
}

}  // namespace vo::screens
