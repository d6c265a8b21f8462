// The level screen "game": its background and the board of the level to play (the preference
// "OpenLevel", 0 meaning level 1), built from its level file and filled as a level starts. The
// back key returns to the start screen.
#pragma once

namespace vo {

class World;

namespace screens {

class GameScreen {
  public:
    static constexpr const char* kName = "game";
    static constexpr float kViewSize = 6.5f;  // camera half-height while a level is shown
    static constexpr float kBoardScale =
        0.68f;  // a 9-wide board of 1.2-unit squares fills the width
    static void Build(World& world);
};

}  // namespace screens
}  // namespace vo
