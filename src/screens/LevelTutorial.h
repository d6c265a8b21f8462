// The first-level highlight of the level screen: "TutorialManager" under the level root, with its
// dark overlay "Overlay" (drawn between the board and the lifted items), the pointing hand and the
// instruction above the board.
#pragma once

namespace vo {

class GameObject;
class TutorialManager;

namespace screens {

// Drawing orders of the overlay and the hand; the lifted squares and items stand at 4 and 6.
inline constexpr int kTutorialOverlayOrder = 3;
inline constexpr int kTutorialHandOrder = 8;

TutorialManager* BuildLevelTutorial(GameObject* levelRoot);

}  // namespace screens
}  // namespace vo
