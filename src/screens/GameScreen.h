// The level screen "game": its background, the level map and the level with its board, head-up
// display and windows. The level controller starts on the map.
#pragma once

namespace vo {

class World;

namespace screens {

class GameScreen {
  public:
    static constexpr const char* kName = "game";
    static constexpr float kViewSize = 6.5f;  // camera half-height while a level is shown
    static void Build(World& world);
};

}  // namespace screens
}  // namespace vo
