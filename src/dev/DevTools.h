// The developer run (--dev): one object "DevTools" that lives for the whole run and switches the
// level designer's tools on: the profile's keys (left Control, U opens every level), the board's
// keys with the level-state file, and the test panel on the map. Without it none of them exists.
//
//   DevTools::Enable(world, savesFolder);   // after the first screen is loaded
#pragma once

#include <cstdint>
#include <filesystem>

#include "dev/BoardShortcuts.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace vo {

class MapTestPanel;
class World;

class DevTools : public Component {
    struct ClassState {
        DevTools* Instance = nullptr;
    };

  public:
    static constexpr ClassWide<&ClassState::Instance> Instance{};

    // Makes the object once; a second call returns the first. `folder` is where the game keeps
    // its saves, and where "levelstate.txt" goes.
    static DevTools* Enable(World& world, const std::filesystem::path& folder,
                            bool openMapPanel = false);

    BoardShortcuts board;
    Ref<MapTestPanel> mapPanel;
    bool openMapPanel = false;  // the first map's panel opens by itself (for pictures of it)

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    uint32_t keysToken_ = 0;
};

}  // namespace vo
