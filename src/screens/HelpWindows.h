// The smaller windows under "CanvasGlobal": the help pages "Tutorial", the boost explanations
// "BoostInfo", the prize window "Reward" and the paid continue "MenuPreGameOver". All start hidden.
#pragma once

namespace vo {

class GameObject;

namespace screens {

void BuildHelpWindows(GameObject* canvasGlobal);

}  // namespace screens
}  // namespace vo
