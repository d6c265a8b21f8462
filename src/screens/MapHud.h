// The profile bar of the level map: the lives and the coins, at the top of the screen.
#pragma once

namespace vo {

class GameObject;

namespace screens {

void BuildMapHud(GameObject* mapRoot);

}  // namespace screens
}  // namespace vo
