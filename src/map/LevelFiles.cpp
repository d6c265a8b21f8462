/*
 * Tries the numbered level texts from 1 upward until one fails to load, so texts 1, 2 and 4 count
 * as 2.
 */
#include "map/LevelFiles.h"

#include <string>

#include "platform/Resources.h"

namespace vo {

int CountLevelFiles(const ResourceStore& resources, int limit) {
    int n = 0;
    while (n < limit && resources.LoadText("Levels/" + std::to_string(n + 1)))
        ++n;
    return n;
}

}  // namespace vo
