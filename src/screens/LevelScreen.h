// The level half of the "game" screen: the board object "GameField", the level controller with its
// move search, the level root "Level" with its "Canvas" (the head-up display: moves or seconds
// left, the score and its bar with the star markers, the goal panels, the pause button, and the
// in-level banners), the score popups' "CanvasScore" and the windows under "CanvasGlobal". Tests
// build it the same way in a headless world.
#pragma once

namespace vo {

class LevelManager;
class World;

namespace screens {

// The price in coins of a continue on the continue offer.
inline constexpr int kContinuePrice = 10;
// The board's scale: 9 columns of 1.2 units fill the portrait view.
inline constexpr float kBoardScale = 0.68f;

// Builds it all (and registers the board's templates and the score popup). The level controller
// enters the map on its first frame.
LevelManager* BuildLevelScreen(World& world);

}  // namespace screens
}  // namespace vo
