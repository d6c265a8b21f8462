// The boost buttons of the two windows that carry them: the three pre-level buttons of the level
// start window ("Image/Boost1" Packages, "Image/Boost2" Stripes, "Image/Boost3" Colorful_bomb) and
// the in-level row of the level screen. Each button is a round button with a BoostIcon and the
// parts it looks for: "Indicator/Image/Check", "Indicator/Image/Count" (the stock label),
// "Indicator/Plus" and "Lock".
//
//   BuildPreLevelBoostButtons(menuPlay->transform.Find("Image"));
//   lm->InGameBoosts = BuildInGameBoostButtons(levelCanvas, {40, -575});
#pragma once

#include <string>
#include <vector>

#include "board/BoardTypes.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace vo {

class BoostIcon;
class GameObject;

namespace screens {

// One round boost button named `name` under `parent`, at `position`, `size` wide (canvas pixels).
BoostIcon* MakeBoostButton(GameObject* parent, std::string name, BoostType type, Vec2 position,
                           float size = 112);
// "Boost1" .. "Boost3" under the start window's "Image" panel, in a row at `rowCentre`.
void BuildPreLevelBoostButtons(GameObject* menuPlayImage, Vec2 rowCentre = {0, -150},
                               float size = 100);
// The row "Boosts" under `parent`, centred at `rowCentre`: the entries for the level controller's
// InGameBoosts, in its order (ExtraMoves, ExtraTime, Bomb, Random_color, Hand). ExtraMoves and
// ExtraTime share the first place, as a level shows only one of them.
std::vector<Ref<BoostIcon>> BuildInGameBoostButtons(GameObject* parent, Vec2 rowCentre);

}  // namespace screens
}  // namespace vo
