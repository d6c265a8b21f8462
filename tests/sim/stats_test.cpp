// The figures drawn from run records, and the replay text read back or refused with its line.
#include <gtest/gtest.h>

#include "sim/LevelStats.h"
#include "sim/Replay.h"

namespace vo::test {

using namespace vo::sim;

namespace {

TEST(SimStats, WilsonIntervalAndNearestRankPercentiles) {
    struct Case {
        int wins, n;
        double lo, hi;
    };
    // For 5 of 10 at z = 1.96 the centre is 0.5 and the half width 1.96 / 1.384 * sqrt(0.025 +
    // 0.0096) = 0.263, giving 0.2366 to 0.7634. With no wins the upper end is z² / (n + z²) = 3.84
    // / 13.84 = 0.2775, and ten wins of ten mirror it.
    for (const Case& c : {Case{0, 10, 0.0, 0.2775}, Case{5, 10, 0.2366, 0.7634},
                          Case{10, 10, 0.7225, 1.0}, Case{1, 1000, 0.00018, 0.00565}}) {
        const auto [lo, hi] = WilsonInterval(c.wins, c.n);
        EXPECT_NEAR(lo, c.lo, 5e-4) << c.wins << "/" << c.n;
        EXPECT_NEAR(hi, c.hi, 5e-4) << c.wins << "/" << c.n;
    }
    const std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Nearest rank rounds p * n / 100 up and takes that value from the sorted list, so the median
    // of these ten is the fifth value, 5, not the interpolated 5.5.
    EXPECT_EQ(Percentile(v, 10), 1);
    EXPECT_EQ(Percentile(v, 50), 5);
    EXPECT_EQ(Percentile(v, 90), 9);
    // 0.9 of one value rounds up to rank 1, so a single value answers for this percentile too.
    EXPECT_EQ(Percentile({7}, 90), 7);

    LevelStats s;
    s.records = {{.run = 0,
                  .won = true,
                  .stars = 3,
                  .score = 900,
                  .moves = 10,
                  .movesLeft = 4,
                  .cascadeWaves = 15},
                 {.run = 1, .won = false, .stars = 1, .score = 300, .moves = 10, .cascadeWaves = 5},
                 {.run = 2,
                  .won = true,
                  .stars = 2,
                  .score = 600,
                  .moves = 20,
                  .movesLeft = 2,
                  .reshuffles = 3,
                  .cascadeWaves = 20}};
    EXPECT_EQ(s.Wins(), 2);
    // (4 + 2) / 2 wins = 3; dividing by all three runs would give 2.
    EXPECT_DOUBLE_EQ(s.MovesLeftOnWins().mean, 3);  // the loss does not count
    // The index is the number of stars: no run with 0, one each with 1, 2 and 3.
    EXPECT_EQ(s.Stars(), (std::array<int, 4>{0, 1, 1, 1}));
    EXPECT_EQ(s.Scores().p50, 600);
    EXPECT_DOUBLE_EQ(s.ReshufflesPerRun(), 1);
    EXPECT_DOUBLE_EQ(s.CascadeDepth(), 1);  // 40 waves over 40 moves
}

TEST(ReplayText, ReadsBackWhatItWrote) {
    Replay r;
    r.level = 12;
    r.file = "drafts/my level.txt";
    // The largest 64-bit value: a trip through a signed integer or a double would not bring it
    // back.
    r.seed = 18446744073709551615ULL;
    // 1/60 has no exact decimal form, and the step is compared for equality below, so the text
    // must carry enough digits to restore the same float.
    r.step = 1.f / 60;
    r.think = 0.3f;
    r.moves = {{3, 4, SwapDir::Right}, {0, 8, SwapDir::Up}};
    r.waits = {0, 12};
    r.result = ReplayResult{true, 2, 4520, 21, 4};
    const std::string text = WriteReplay(r);
    EXPECT_NE(text.find("THINK 0.3\n"), std::string::npos) << text;
    // A wait of 0 is left off its line, while 12 follows the direction as a last number.
    EXPECT_NE(text.find("MOVE 3 4 right\nMOVE 0 8 up 12\n"), std::string::npos) << text;
    std::string error;
    const std::optional<Replay> back = ReadReplay(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->level, 12);
    EXPECT_EQ(back->file, r.file);
    EXPECT_EQ(back->seed, r.seed);
    EXPECT_EQ(back->step, r.step);
    EXPECT_EQ(back->think, r.think);
    EXPECT_EQ(back->moves, r.moves);
    EXPECT_EQ(back->waits, r.waits);
    EXPECT_EQ(back->result, r.result);

    // A file from before the waits were kept: its moves come as soon as asked, as they always did.
    const std::optional<Replay> old =
        ReadReplay("VELVET-REPLAY 1\nLEVEL 3\nMOVE 1 2 down\nMOVE 2 2 left\n", error);
    ASSERT_TRUE(old) << error;
    // Each move gets a wait of 0, so the two lists stay the same length.
    EXPECT_EQ(old->waits, (std::vector<int>{0, 0}));
}

TEST(ReplayText, RefusesABrokenFileNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {
             Case{"", "line 1: not a replay"},
             Case{"LEVEL 3\n", "line 1: not a replay"},
             Case{"VELVET-REPLAY 1\nLEVEL 0\n", "line 2: LEVEL"},
             Case{"VELVET-REPLAY 1\nSEED -4\n", "line 2: SEED"},
             Case{"VELVET-REPLAY 1\n\nSTEP 0\n", "line 3: STEP"},
             Case{"VELVET-REPLAY 1\nMOVE 3 4 sideways\n", "line 2: MOVE"},
             Case{"VELVET-REPLAY 1\nMOVE 3 x up\n", "line 2: MOVE"},
             Case{"VELVET-REPLAY 1\nRESULT won 3\n", "line 2: RESULT"},
             Case{"VELVET-REPLAY 1\nJUMP 3\n", "line 2: unknown line"},
             Case{"VELVET-REPLAY 1\nMOVE 3 4 up 5\n", "line 2: MOVE"},  // no waits in version 1
             Case{"VELVET-REPLAY 2\nMOVE 3 4 up -5\n", "line 2: MOVE's frames"},
             Case{"VELVET-REPLAY 2\nMOVE 3 4 up 5 6\n", "line 2: MOVE"},
             Case{"VELVET-REPLAY 3\n", "line 1: a replay of version 3, newer"},
         }) {
        std::string error;
        EXPECT_FALSE(ReadReplay(c.text, error)) << c.text;
        // Searching backwards from position 0 can match only at the start, so the message must
        // begin with the expected text but may go on after it.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
    }
}

}  // namespace

}  // namespace vo::test
