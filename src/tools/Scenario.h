// A board-lab scenario: a level file, then a line ITEMS, one line per board row with one token per
// square, then the steps to play, one a line: "SWAP COL ROW DIR", or an in-level boost used as a
// player would ("BOOST Bomb COL ROW", "BOOST Random_color COL ROW", "BOOST Hand COL ROW DIR",
// "BOOST ExtraMoves", "BOOST ExtraTime"). This reader only checks the form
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

#include "board/BoardTypes.h"
#include "board/PieceNotation.h"
#include "match/SwapDir.h"

namespace vo {

struct ScenarioRow {
    int line = 0;
    std::vector<Piece> tokens;  // in the board's piece notation
};

// One step: a swap, or a boost when `boost` names a kind. Bomb and Random_color press the square,
// Hand swaps it towards `dir`; ExtraMoves and ExtraTime use no square (col and row stay 0).
struct ScenarioSwap {
    int line = 0;
    int col = 0, row = 0;
    SwapDir dir = SwapDir::Left;
    BoostType boost = BoostType::None;
};

struct Scenario {
    std::string levelText;  // the lines before ITEMS, so its line numbers are the file's
    int itemsLine = 0;
    std::vector<ScenarioRow> rows;
    std::vector<ScenarioSwap> swaps;  // every step, SWAP and BOOST lines in file order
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

// The boost kind spelled exactly as its name ("Random_color"); none for anything else.
std::optional<BoostType> BoostByName(std::string_view name);

[[nodiscard]] ScenarioParse ReadScenario(std::string_view text);
// "FILE:LINE: message".
std::string FormatScenarioError(std::string_view file, const ScenarioError& error);

}  // namespace vo
