// The level screen "game": the level map, and the level controller with the board of the level
// to play (the preference "OpenLevel", 0 meaning level 1), built from its level file and filled
// as a level starts. It opens on the map; with "OpenLevelTest" set it opens that level instead.
// The back key returns to the start screen.
#pragma once

namespace vo {

class World;

namespace screens {

class GameScreen {
  public:
    static constexpr const char* kName = "game";
    static constexpr float kViewSize = 6.5f;     // camera half-height while a level is shown
    static constexpr float kMapViewSize = 5.3f;  // and while the map is shown (a 9:16 screen)
    static constexpr float kBoardScale =
        0.68f;  // a 9-wide board of 1.2-unit squares fills the width
    static void Build(World& world);
};

}  // namespace screens
}  // namespace vo
