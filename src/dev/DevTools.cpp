#include "dev/DevTools.h"

#include <utility>

#include "dev/MapTestPanel.h"
#include "map/LevelsMap.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/InitScript.h"

namespace vo {

DevTools* DevTools::Enable(World& world, const std::filesystem::path& folder, bool openMapPanel) {
    if (Instance) return Instance;
    GameObject* obj = world.CreateObject("DevTools");
    world.DontDestroyOnLoad(obj);
    auto* tools = obj->AddComponent<DevTools>();
    tools->board.stateFile.folder = folder;
    tools->openMapPanel = openMapPanel;
    tools->Update();  // the profile and the map of the first screen at once
    return tools;
}

void DevTools::Awake() {
    // A duplicate leaves before subscribing, so its keysToken_ stays 0 and its OnDestroy touches
    // neither the handler nor the Instance of the first one.
    if (Instance && Instance != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    Ref<DevTools> self = this;
    keysToken_ = LevelManager::OnDeveloperKeys.Add([self] {
        if (self && LevelManager::THIS) self->board.OnKeys(*LevelManager::THIS);
    });
}

void DevTools::OnDestroy() {
    if (keysToken_ != 0) LevelManager::OnDeveloperKeys.Remove(keysToken_);
    keysToken_ = 0;
    if (Instance == this) Instance = nullptr;
}

void DevTools::Update() {
    // The profile and the map come and go with screens; each new one is switched on here.
    if (InitScript* profile = InitScript::Instance) profile->developerKeys = true;
    if (mapPanel) return;
    LevelsMap* map = LevelsMap::instance();
    GameObject* canvas = map ? map->gameObject()->transform.Find("MapCanvas") : nullptr;
    if (!canvas) return;
    mapPanel = MapTestPanel::Build(canvas);
    // exchange clears the flag as it reads it, so a panel built for a later map stays closed.
    if (std::exchange(openMapPanel, false)) mapPanel->Toggle();
}

}  // namespace vo
