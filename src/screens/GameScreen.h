// The level screen "game": its background and a board of fruit laid out the way the level code
// lays out a level, so the screen can be seen and reached before the rules exist. The back key
// returns to the start screen.
#pragma once

namespace vo {

class World;

namespace screens {

class GameScreen {
  public:
    static constexpr const char* kName = "game";
    static constexpr int kCols = 9, kRows = 9, kColors = 6;
    static constexpr float kSquare = 1.2f;     // distance between square centres, board units
    static constexpr float kViewSize = 6.5f;   // camera half-height while a level is shown
    static constexpr float kItemScale = 0.6f;  // a fruit picture is wider than its square
    static void Build(World& world);
};

}  // namespace screens
}  // namespace vo
