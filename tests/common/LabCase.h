// Board cases played through the board lab, the way `velvet-levels play` plays a scenario: the
// squares as level codes (all plain when left out), the items in the piece notation, the swaps.
// Run() plays them headless. A test that needs the lab's own world (its boost buttons, its
// outcome record) starts here; one that only needs a board uses common/BoardFixture.h.
//
//   LabCase c{.items = {"0 1 0", "1 0 2"}, .swaps = {"SWAP 1 0 down"}};
//   auto run = c.Run();
//   EXPECT_EQ(run.Board(), (Rows{". . .", "1 1 2"}));
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board/Item.h"
#include "board/PieceNotation.h"
#include "board/Square.h"
#include "common/LevelText.h"
#include "match/BoardInvariants.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "tools/BoardLab.h"

namespace vo::test {

// A played case: the lab, still running, so a test can look further or go on playing.
struct LabRun {
    std::unique_ptr<BoardLab> lab;
    Scenario scenario;
    bool loaded = false;

    LevelManager& lm() const { return lab->level(); }
    HeadlessPlatform& hp() const { return lab->platform(); }
    Rows Board() const { return BoardRows(lab->level().board); }
    // The final square codes, row by row.
    Rows Squares() const { return nlohmann::json::parse(lab->ResultJson())["squares"].get<Rows>(); }
    Item* At(int col, int row) const { return lab->ItemAt(col, row); }
    std::string Token(int col, int row) const { return ItemToken(At(col, row)); }
    int Destroyed(const std::string& colour) const {
        auto it = lab->destroyed().find(colour);
        return it == lab->destroyed().end() ? 0 : it->second;
    }
    bool Swap(int col, int row, SwapDir dir) { return lab->PlaySwap({0, col, row, dir}); }
};

struct LabCase {
    std::vector<std::string> items;    // one line per row
    std::vector<std::string> squares;  // level codes per row; empty: every square plain ("10")
    std::vector<std::string> swaps;    // "SWAP COL ROW DIR" lines, played by Run()
    std::string header = "MODE 0\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 10/20/30\n";
    bool refill = false;
    uint64_t seed = 1;

    std::string Text() const {
        std::string t = LevelText(SquaresFor(items, squares), header);
        t += "ITEMS\n";
        for (const std::string& row : items)
            t += row + "\n";
        for (const std::string& s : swaps)
            t += s + "\n";
        return t;
    }

    // Loads the case and plays its swaps; `stopBeforeSwaps` leaves them to the test.
    LabRun Run(bool stopBeforeSwaps = false) const {
        LabRun run;
        ScenarioParse p = ReadScenario(Text());
        EXPECT_TRUE(p.ok()) << p.error.line << ": " << p.error.message << "\n" << Text();
        if (!p.ok()) return run;
        run.scenario = *p.scenario;
        LabOptions o;
        o.seed = seed;
        o.refill = refill;
        run.lab = std::make_unique<BoardLab>(o);
        ScenarioError err;
        run.loaded = run.lab->Load(run.scenario, err);
        EXPECT_TRUE(run.loaded) << err.line << ": " << err.message << "\n" << Text();
        if (run.loaded && !stopBeforeSwaps)
            for (const ScenarioSwap& s : run.scenario.swaps)
                run.lab->PlaySwap(s);
        return run;
    }
};

// Rows equal, where a "*" token in `expected` stands for any item.
inline ::testing::AssertionResult RowsMatch(const Rows& actual, const Rows& expected) {
    bool same = actual.size() == expected.size();
    for (size_t r = 0; same && r < actual.size(); ++r) {
        const auto a = Tokens(actual[r]), e = Tokens(expected[r]);
        same = a.size() == e.size();
        for (size_t c = 0; same && c < a.size(); ++c)
            same = e[c] == a[c] || (e[c] == "*" && a[c] != "." && a[c] != "-");
    }
    if (same) return ::testing::AssertionSuccess();
    std::string msg = "board\n";
    for (const auto& r : actual)
        msg += "  " + r + "\n";
    msg += "expected\n";
    for (const auto& r : expected)
        msg += "  " + r + "\n";
    return ::testing::AssertionFailure() << msg;
}

}  // namespace vo::test
