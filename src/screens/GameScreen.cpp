#include "screens/GameScreen.h"

#include "ads/AdObjects.h"
#include "map/LevelsMap.h"
#include "platform/Camera.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/CoinPurchases.h"
#include "profile/InitScript.h"
#include "screens/AudioHolders.h"
#include "screens/LevelScreen.h"
#include "screens/MapHud.h"
#include "screens/MapLayout.h"
#include "screens/RateWindow.h"
#include "screens/ScreenParts.h"

namespace vo::screens {

void GameScreen::Build(World& world) {
    MakeAudioHolders(world);
    Camera* camera = MakeCamera(world, kViewSize);
    MakeBackground(world, *camera, "background_game");
    LevelManager* lm = BuildLevelScreen(world);
    // The ad controller comes before the profile, which takes its rate interval and makes the
    // rate window from its template.
    ads::BuildGameScreenAds(world);
    RegisterRateTemplate(world);
    // The profile comes once for the whole run and outlives this screen; it is made after the
    // windows it hides at start and before the map that shows its progress.
    if (!InitScript::Instance) world.CreateObject("InitScript")->AddComponent<InitScript>();
    if (!CoinPurchases::Instance)
        world.CreateObject("CoinPurchases")->AddComponent<CoinPurchases>();
    LevelsMap* map = BuildLevelsMap(world, nullptr);
    BuildMapHud(map->gameObject());
    // The level controller switches between the map and the level. Its first frame enters the
    // map, which is shown then and places its camera for the map's view, or the level that
    // "OpenLevelTest" names.
    map->gameObject()->SetActive(false);
    lm->screen.LevelsMap = map->gameObject();
}

}  // namespace vo::screens
