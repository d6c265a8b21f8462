// The cascade loop: the pace of a simple move, chains that run on without input, the praise word
// after a long chain, and a board that can never settle.
#include <gtest/gtest.h>

#include <string>

#include "common/LabCase.h"
#include "platform/World.h"

namespace vo::test {

namespace {

// Seconds the input stays locked by one swap, seen frame by frame.
double LockedFor(LabRun& run, int col, int row, SwapDir dir) {
    World& w = run.hp().world;
    double lockedAt = -1;
    run.hp().PointerDown(run.lab->ScreenPointOf(col, row));
    run.hp().Step();
    const Vec2 to = run.lab->ScreenPointOf(col + (dir == SwapDir::Right) - (dir == SwapDir::Left),
                                           row + (dir == SwapDir::Down) - (dir == SwapDir::Up));
    run.hp().PointerMove(to);
    for (int f = 0; f < 600; ++f) {
        if (f == 2) run.hp().PointerUp(to);
        run.hp().Step();
        if (lockedAt < 0 && run.lm().DragBlocked()) lockedAt = w.time.time;
        if (lockedAt >= 0 && !run.lm().DragBlocked()) return w.time.time - lockedAt;
    }
    return -1;
}

}  // namespace

TEST(Cascade, PaceOfASimpleMove) {
    // A line in the top row with nothing above it and no refill: one pass and no falls.
    LabRun run = LabCase{.items = {"0 1 0", "1 0 2"}}.Run();
    const double locked = LockedFor(run, 1, 0, SwapDir::Down);
    // Swap 0.2 s, then the loop: 0.1 s, the explosions (0.4 s, caught by checks every 0.1 s),
    // 0.2 s, 0.2 s and 0.1 s. Waits end on frames of 1/60 s and checks may see one late.
    EXPECT_NEAR(locked, 0.2 + 0.1 + 0.4 + 0.2 + 0.2 + 0.1, 0.1);
    EXPECT_EQ(run.Board(), (Rows{". . .", "1 1 2"}));
    EXPECT_EQ(CheckQuietBoard(run.lm().cascade, {.refill = false}), "");
}

TEST(Cascade, FallingItemsMakeTheNextLinesAndAPraiseWord) {
    // The swap stands the 1s up in column 0; the 4 and 2 above drop three squares, the 2 lines
    // up with the 2s of the bottom row; that row goes, the 3s drop onto the last 3. Three passes.
    LabCase board{.items = {"4 . . .", "2 . . .", "0 1 4 2", "1 3 3 1", "1 2 2 3"},
                  .swaps = {"SWAP 0 2 right"}};
    LabRun run = board.Run(true);
    GameObject* word = run.hp().world.CreateObject("Sweet");
    word->SetActive(false);
    run.lm().gratzWords = {word};
    run.lab->PlaySwap(run.scenario.swaps[0]);
    EXPECT_EQ(run.lab->accepted(), std::vector<bool>{true});
    EXPECT_EQ(run.Board(), (Rows{". . . .", ". . . .", ". . . .", ". . . 2", "4 0 4 1"}));
    EXPECT_EQ(run.Destroyed("1"), 3);
    EXPECT_EQ(run.Destroyed("2"), 3);
    EXPECT_EQ(run.Destroyed("3"), 3);
    EXPECT_TRUE(word->activeSelf()) << "shown after the third pass with lines";
    EXPECT_EQ(CheckQuietBoard(run.lm().cascade, {.refill = false}), "");
}

TEST(Cascade, ABoardThatNeverSettlesStillFreesTheInput) {
    // One colour: every refill lines up again. The loop gives up after its pass limit.
    LabRun run = LabCase{.items = {"0 0 0", "0 0 0", "0 0 0"},
                         .header = "MODE 0\nLIMIT 0/20\nCOLOR LIMIT 1\nSTARS 10/20/30\n",
                         .refill = true}
                     .Run(true);
    run.lm().maxCascadePasses = 3;
    run.lm().maxRecolourRounds = 5;
    EXPECT_TRUE(run.Swap(0, 0, SwapDir::Right));
    EXPECT_TRUE(run.lab->IsQuiet());
    EXPECT_TRUE(run.hp().world.log.Contains("Cascade stopped after 3 passes"));
    EXPECT_TRUE(run.hp().world.log.Contains("recolouring rounds"));
    EXPECT_TRUE(RowsMatch(run.Board(), {"* * *", "* * *", "* * *"}));
}

}  // namespace vo::test
