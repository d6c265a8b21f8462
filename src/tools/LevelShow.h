// `velvet-levels show`: builds a level's board the way the game does, in a headless world, and
// prints it as text (one character per square, layers and obstacles visible) with its goal,
// limit, colours and stars.
#pragma once

#include <iosfwd>
#include <string>

namespace vo {
class LevelManager;
}

namespace vo::tools {

// The built board of `level` as a grid with column and row numbers, then the legend.
std::string DrawBoard(const LevelManager& level);

// The goal, limit, colours and stars of a loaded level, one per line.
std::string DescribeLevel(const LevelManager& level);

// The whole command. Returns 0 when the file loaded, 1 otherwise (the reason goes to `out` as a
// check would print it).
int RunShow(const std::string& path, std::ostream& out);

}  // namespace vo::tools
