// A board-lab scenario: a level file, then a line ITEMS, one line per board row with one token per
// square, then the swaps to play, one "SWAP COL ROW DIR" a line. This reader only checks the form
// of the text; whether it fits the level is checked when the board is built. It touches no world,
// so a fuzzer can drive it alone.
//
//   ScenarioParse p = ReadScenario(text);
//   if (!p.ok()) std::cerr << FormatScenarioError("case.txt", p.error) << "\n";
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vo {

enum class ItemTokenKind { Plain, Horizontal, Vertical, Package, Bomb, Ingredient, Empty, NoItem };

struct PlacedToken {
    ItemTokenKind kind = ItemTokenKind::Empty;
    int value = 0;  // the colour, or the ingredient's number
    std::string text;
};

struct ScenarioRow {
    int line = 0;
    std::vector<PlacedToken> tokens;
};

enum class SwapDir { Left, Right, Up, Down };

struct ScenarioSwap {
    int line = 0;
    int col = 0, row = 0;
    SwapDir dir = SwapDir::Left;
};

struct Scenario {
    std::string levelText;  // the lines before ITEMS, so its line numbers are the file's
    int itemsLine = 0;
    std::vector<ScenarioRow> rows;
    std::vector<ScenarioSwap> swaps;
};

struct ScenarioError {
    int line = 0;
    std::string message;
};

struct ScenarioParse {
    std::optional<Scenario> scenario;
    ScenarioError error;
    bool ok() const { return scenario.has_value(); }
};

// Reads one item token ("3", "2h", "B", "I1", ".", "-"); none when it is not one.
std::optional<PlacedToken> ParseItemToken(std::string_view token);
const char* SwapDirName(SwapDir d);

[[nodiscard]] ScenarioParse ReadScenario(std::string_view text);
// "FILE:LINE: message".
std::string FormatScenarioError(std::string_view file, const ScenarioError& error);

}  // namespace vo
