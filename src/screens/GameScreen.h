// The level screen "game": its background, the level map and the level with its board, head-up
// display and windows. The level controller starts on the map, or in the level that a shortcut
// names ("OpenLevelTest", as --level sets it).
#pragma once

namespace vo {

class World;

namespace screens {

class GameScreen {
  public:
    static constexpr const char* kName = "game";
    static constexpr float kViewSize = 6.5f;  // camera half-height while a level is shown
    // A 9-wide board of 1.2-unit squares fills the width.
    static constexpr float kBoardScale = 0.68f;
    static void Build(World& world);
};

}  // namespace screens
}  // namespace vo
