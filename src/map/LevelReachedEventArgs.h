// What the map's level events carry: the number of the level chosen or reached.
#pragma once

namespace vo {

struct LevelReachedEventArgs {
    int Number = 0;
};

}  // namespace vo
