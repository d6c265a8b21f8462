// Short-lived display effects of the board (fireworks, the colour-replace flash, the line clear).
#pragma once

#include <string_view>

#include "platform/Math.h"

namespace vo {

class GameObject;

// A copy of the effect template at a world position, under the board object when there is one (so
// clearing the board clears it), removed after `lifetime` seconds. Null when the template is
// missing (the resource store logs that).
GameObject* PlaceEffect(std::string_view templatePath, Vec3 worldPosition, float lifetime);

}  // namespace vo
