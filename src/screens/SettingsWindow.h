// The settings window "Settings" under "CanvasGlobal", on both screens: the sound and music
// switches ("Image/Sound" with its marker "SoundOff", "Image/Music" with "MusicOff"), the player's
// comfort options ("Image/ReduceMotion", "Image/GameSpeed", "Image/TapToSwap"), the maker's other
// games and the rating page. Starts hidden.
#pragma once

namespace vo {

class GameObject;
struct AppLinks;

namespace screens {

void BuildSettingsWindow(GameObject* canvasGlobal, const AppLinks& links);

}  // namespace screens
}  // namespace vo
