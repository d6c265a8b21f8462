// The start screen "main": the orchard background, the game's title and the Play button that
// opens the level screen.
#pragma once

namespace vo {

class World;

namespace screens {

class MainScreen {
  public:
    static constexpr const char* kName = "main";
    static void Build(World& world);
};

}  // namespace screens
}  // namespace vo
