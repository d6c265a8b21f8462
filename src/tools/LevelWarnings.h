// The rules that make a level that loads still unfit to play: goals that can never be met,
// limits and stars that make no sense, boards the screen cannot show, and cell codes that do
// not mean what they look like.
#pragma once

#include <vector>

#include "tools/LevelCheck.h"
#include "tools/LevelLines.h"

namespace vo {
class LevelManager;
}

namespace vo::tools {

// Appends a warning for each problem of a level that the loader read completely and whose board
// has been built.
void AddLevelWarnings(const LevelManager& level, const LevelLines& lines,
                      std::vector<Finding>& out);

// The largest board the level screen can show.
inline constexpr int kMaxScreenCols = 9;
inline constexpr int kMaxScreenRows = 11;

}  // namespace vo::tools
