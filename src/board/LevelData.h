// What a level file sets, read from its text without any world: the game's loader copies it into
// the level controller, and the fuzzer drives it alone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardTypes.h"
#include "platform/Resources.h"
#include "platform/Text.h"

namespace vo {

// The most a level can ask for: beyond these no one plays it, and the bonus and counter
// arithmetic stays far from overflowing. The loader refuses anything outside them.
inline constexpr int kMostMoves = 999;
inline constexpr int kMostSeconds = 3600;
// A collect goal far past what 999 moves can bring, and star scores far past any level's: the
// goal panels add the two counts and the bonus adds to the score without nearing an int's range.
inline constexpr int kMostCollect = 9999;
inline constexpr int kMostStarScore = 100000000;

// The most bytes a level file may hold: a 32 x 32 board with every header is under 4 KiB, so this
// is a thousand times more, room for a generator's mistakes to be reported rather than refused.
// The game's text resources are level files, so the tools and the game hold them to one limit.
inline constexpr std::uintmax_t kMostLevelBytes = kMostTextBytes;

struct LevelData {
    Target target = Target::SCORE;
    int maxCols = 9;
    int maxRows = 9;
    LIMIT limitType = LIMIT::MOVES;
    int Limit = 30;
    int colorLimit = 5;
    int star1 = 0, star2 = 0, star3 = 0;
    std::array<int, 2> ingrCountTarget{0, 0};
    std::array<CollectItems, 2> collectItems{CollectItems::None, CollectItems::None};
    std::array<Ingredients, 2> ingrTarget{Ingredients::None, Ingredients::None};
    std::vector<SquareBlocks> levelSquaresFile;  // maxRows x maxCols once a SIZE line was read
    std::string loadError;
    int loadErrorLine = 0;
    bool sized = false;  // the text had its SIZE line
    // The 1-based lines whose LIMIT and STARS values were kept (the last of each), 0 when the text
    // has none: the tuner rewrites exactly those lines.
    int limitLine = 0, starsLine = 0;
};

// The text without the UTF-8 byte-order mark some editors put at its start.
std::string_view WithoutByteOrderMark(std::string_view text);

// A number as a level file writes it: one decimal integer with an optional sign ("+-5" is none),
// blanks around it allowed, anything an int holds (each field bounds it further).
NumberResult<int> ReadLevelNumber(std::string_view piece);

// The goal and the limit kind a level text names, as the map's badge shows them: the number of the
// last "MODE n" line that has one and the first number of the last "LIMIT kind/amount" line that
// has one. Nothing else is read or checked, so a badge shows what even a half-written level
// asks for; the numbers are read as the loader reads them, and are not checked either.
struct LevelGoal {
    std::optional<int> target;
    std::optional<int> limitKind;
};
LevelGoal ReadLevelGoal(std::string_view text);

// Reads a level text over `data`, which holds the values a line left out keeps. A broken text
// stops at the faulty line: the lines before it stay applied, loadError / loadErrorLine say why.
[[nodiscard]] bool ReadLevelData(std::string_view text, LevelData& data);

}  // namespace vo
