// A level's backdrop: each time it is shown it takes the picture of the current level's stretch of
// the map, one picture per 273 levels (levels 1 to 275 the first, 276 to 548 the second, ...).
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Graphics.h"

namespace vo {

class Background : public Component {
  public:
    std::vector<Sprite> pictures;

    // The picture for a level: the whole part of level / 273 - 0.01, kept inside the list.
    static int PictureIndex(int level, int count);
    void OnEnable() override;
};

}  // namespace vo
