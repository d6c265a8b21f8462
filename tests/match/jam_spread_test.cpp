// Jam over whole moves: it spreads once a move that cleared none is over, and not after one that
// cleared some; a crate beside a line takes one hit from the move.
#include <gtest/gtest.h>

#include <string>

#include "board/Square.h"
#include "common/LabCase.h"

namespace vo::test {
namespace {

const std::string kLayers = "MODE 3\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 10/20/30\n";

std::string JamMap(LevelManager& lm) {
    std::string out;
    for (int r = 0; r < lm.maxRows; ++r) {
        for (int c = 0; c < lm.maxCols; ++c)
            out += lm.GetSquare(c, r, false)->HasJam() ? 'j' : '.';
        out += '\n';
    }
    return out;
}

TEST(JamOverAMove, SpreadsAfterAMoveThatClearedNone) {
    LabCase c;
    c.header = kLayers;
    c.items = {"1 2 0 1", "3 4 2 3", "4 0 4 2"};
    c.squares = {"30 10 10 10", "10 10 10 10", "10 10 10 10"};
    c.swaps = {"SWAP 1 1 down"};  // a line along the bottom row
    LabRun run = c.Run();
    ASSERT_TRUE(run.loaded);
    // The jam square's fruit fell a row; the jam stayed and spread to the one plain fruit beside
    // it.
    EXPECT_EQ(JamMap(run.lm()), "j...\nj...\n....\n");
    EXPECT_EQ(run.lm().TargetBlocks(), 2);
}

TEST(JamOverAMove, NoSpreadAfterAMoveThatClearedSome) {
    LabCase c;
    c.header = kLayers;
    c.items = {"1 1 0 2", "3 4 1 3", "4 0 4 2"};
    c.squares = {"30 10 10 10", "10 10 10 10", "10 10 10 30"};
    c.swaps = {"SWAP 2 0 down"};  // a line along the top row, over the first jam
    LabRun run = c.Run();
    ASSERT_TRUE(run.loaded);
    EXPECT_EQ(JamMap(run.lm()), "....\n....\n...j\n");
    EXPECT_EQ(run.lm().TargetBlocks(), 1);
}

// An L of five beside a crate touches it twice in one pass: one hit.
TEST(CrateOverAMove, AnLShapeBesideItIsOneHit) {
    LabCase c;
    c.items = {"1 2 3", "0 1 1", "1 - 2", "1 3 4"};
    c.squares = {"10 10 10", "10 10 10", "10 18 10", "10 10 10"};
    c.swaps = {"SWAP 0 0 down"};
    LabRun run = c.Run();
    ASSERT_TRUE(run.loaded);
    const Square* crate = run.lm().GetSquare(1, 2, false);
    EXPECT_EQ(crate->type, SquareTypes::CRATE);
    EXPECT_EQ(crate->crateHits, 2);
}

}  // namespace
}  // namespace vo::test
