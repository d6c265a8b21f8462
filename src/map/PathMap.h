// A second path kind with the same fields and operations as Path, kept for authored maps that
// name it; the game itself walks a Path.
#pragma once

#include "map/Path.h"

namespace vo {

class PathMap : public Path {};

}  // namespace vo
