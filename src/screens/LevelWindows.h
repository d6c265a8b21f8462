// The windows of a level: under "CanvasGlobal" the level start "MenuPlay", the continue offer
// "PreFailed", the won and lost windows "MenuComplete" and "MenuFailed", "MenuPause" and the help
// windows (HelpWindows.h); under the level's "Canvas" the goal banner "PrePlay", the labels
// "CompleteLabel", "NoMoreMatches" and "gratzWord1".."gratzWord3", the banner "PreCompleteBanner"
// and "MenuGameOver". All start hidden; the game state shows them and
// their controllers (AnimationManager) close them.
#pragma once

namespace vo {

class GameObject;
class LevelManager;
class World;

namespace screens {

// Seconds the goal banner stays before the board comes in.
inline constexpr float kPrePlaySeconds = 2.2f;

void BuildMenuWindows(GameObject* canvasGlobal, LevelManager& lm);
void BuildLevelBanners(GameObject* levelCanvas, LevelManager& lm);
// The score popup, "Prefabs/PopupScore".
void RegisterPopupTemplate(World& world);

}  // namespace screens
}  // namespace vo
