// The figures drawn from run records, and the replay text read back or refused with its line.
#include <gtest/gtest.h>

#include "sim/DifficultySvg.h"
#include "sim/LevelReport.h"
#include "sim/LevelStats.h"
#include "sim/Replay.h"
#include "sim/SimReport.h"

namespace vo::test {

using namespace vo::sim;

namespace {

TEST(SimStats, WilsonIntervalAndNearestRankPercentiles) {
    struct Case {
        int wins, n;
        double lo, hi;
    };
    for (const Case& c : {Case{0, 10, 0.0, 0.2775}, Case{5, 10, 0.2366, 0.7634},
                          Case{10, 10, 0.7225, 1.0}, Case{1, 1000, 0.00018, 0.00565}}) {
        const auto [lo, hi] = WilsonInterval(c.wins, c.n);
        EXPECT_NEAR(lo, c.lo, 5e-4) << c.wins << "/" << c.n;
        EXPECT_NEAR(hi, c.hi, 5e-4) << c.wins << "/" << c.n;
    }
    const std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(Percentile(v, 10), 1);
    EXPECT_EQ(Percentile(v, 50), 5);
    EXPECT_EQ(Percentile(v, 90), 9);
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
    EXPECT_DOUBLE_EQ(s.MovesLeftOnWins().mean, 3);  // the loss does not count
    EXPECT_EQ(s.Stars(), (std::array<int, 4>{0, 1, 1, 1}));
    EXPECT_EQ(s.Scores().p50, 600);
    EXPECT_DOUBLE_EQ(s.ReshufflesPerRun(), 1);
    EXPECT_DOUBLE_EQ(s.CascadeDepth(), 1);  // 40 waves over 40 moves
}

// The report of one level: tries to pass and near misses from the records, and each warning set
// off by the figure it names and by nothing else.
TEST(LevelReport, FiguresAndWarnings) {
    // Ten runs of a 20-move score level with stars 1000/1050/1100: four won with 1, 2 and 3
    // stars, six lost, three of them within a tenth of the first star; 3 reshuffles a run.
    LevelStats s;
    s.label = "7";
    for (int k = 0; k < 10; ++k) {
        RunRecord r{.run = k, .reshuffles = 3};
        r.won = k < 4;
        r.score = r.won ? 1000 + 40 * k : k < 7 ? 950 : 400;
        r.stars = r.won ? 1 + k % 3 : 1;  // a lost run's score may pass a star: no star for it
        r.movesLeft = r.won ? 12 : 0;
        r.goalProgress = r.won ? 1000 : r.score * 1000 / 1000;
        s.records.push_back(r);
    }
    LevelFacts facts;
    facts.known = true;
    facts.goal = "score";
    facts.scoreGoal = true;
    facts.limit = 20;
    facts.stars = {1000, 1050, 1100};
    const LevelReport r = BuildLevelReport(s, facts);
    EXPECT_EQ(r.wins, 4);
    ASSERT_TRUE(r.attempts);
    EXPECT_DOUBLE_EQ(*r.attempts, 2.5);
    EXPECT_NEAR(r.attemptsInterval.first, 1 / s.WinInterval().second, 1e-12);
    ASSERT_TRUE(r.attemptsInterval.second);
    EXPECT_EQ(r.nearMisses, 3);
    EXPECT_EQ(r.lostByProgress[9], 3);
    EXPECT_EQ(r.lostByProgress[4], 3);
    EXPECT_EQ(r.winsByStars, (std::array<int, 3>{2, 1, 1}));
    EXPECT_EQ(s.EndsInStars(), (std::array<int, 4>{6, 2, 1, 1}));
    const auto has = [&](const LevelReport& rep, const std::string& kind) {
        for (const std::string& w : rep.warnings)
            if (w.rfind(kind + ":", 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(has(r, "reshuffle-heavy"));
    EXPECT_TRUE(has(r, "stars bunched"));
    EXPECT_TRUE(has(r, "most of the limit unused"));  // 12 of 20 moves left
    EXPECT_FALSE(has(r, "trivially easy"));

    // Spread stars, a tight limit, no reshuffles, every run won: only "trivially easy", and not
    // even that when the level's band aims that high (a teaching level).
    for (RunRecord& rec : s.records) {
        rec.won = true;
        rec.reshuffles = 0;
        rec.movesLeft = 2;
    }
    facts.stars = {1000, 1400, 1800};
    const LevelReport easy = BuildLevelReport(s, facts);
    EXPECT_EQ(easy.warnings.size(), 1u);
    EXPECT_TRUE(has(easy, "trivially easy"));
    const Band teaching{.level = "7", .lo = 0.88, .hi = 1, .target = 0.98};
    EXPECT_TRUE(BuildLevelReport(s, facts, &teaching).warnings.empty());

    // A result from before goal progress was kept: a goal level's near misses are unknown.
    for (RunRecord& rec : s.records) {
        rec.won = false;
        rec.goalProgress = -1;
    }
    facts.scoreGoal = false;
    EXPECT_FALSE(BuildLevelReport(s, facts).nearMisses);
    EXPECT_FALSE(BuildLevelReport(s, facts).attempts);  // never won
}

// The curve draws a level's band, red where the level lies outside it.
TEST(DifficultySvg, DrawsTheBands) {
    LevelStats in, out;
    in.label = "1";
    out.label = "2";
    for (int k = 0; k < 10; ++k) {
        in.records.push_back({.run = k, .won = k < 5, .stars = 1});
        out.records.push_back({.run = k, .won = k < 9, .stars = 1});
    }
    BandSet bands;
    bands.bands = {{.level = "1", .lo = 0.4, .hi = 0.6}, {.level = "2", .lo = 0.4, .hi = 0.6}};
    const std::string svg = DifficultySvg({in, out}, "t", &bands);
    EXPECT_NE(svg.find("level 1: band 40.0-60.0%</title>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("level 2: band 40.0-60.0%, measured outside</title>"), std::string::npos);
    EXPECT_EQ(DifficultySvg({in, out}, "t").find("band 40.0"), std::string::npos);
}

// A results file edited by hand: each number out of its bounds or of the wrong type is refused
// by the name of its field, and the figures a join adds up cannot wrap round.
TEST(SimReport, ReadsOnlyNumbersWithinTheirBoundsAndAddsUpWide) {
    BatchInfo info;
    info.runs = 2;
    LevelStats level;
    level.label = "1";
    level.level = 1;
    level.records = {{.run = 0, .invariantFailures = 2147483647},
                     {.run = 1, .invariantFailures = 2147483647}};
    const std::string good = ReportJson(info, {level});
    struct Case {
        std::string from, to, says;
    };
    for (const Case& c : std::vector<Case>{
             {"\"threads\": 1", "\"threads\": 1e300", "\"timing.threads\" must be a whole number"},
             {"\"threads\": 1", "\"threads\": 1025", "from 0 to 1024"},
             {"\"wallSeconds\": 0.0", "\"wallSeconds\": -1", "\"timing.wallSeconds\""},
             {"\"shard\": \"0/1\"", "\"shard\": \"0/2147483647\"", "\"shard\" must be I/N"},
             {"\"shard\": \"0/1\"", "\"shard\": \"1/1\"", "\"shard\""},
             {"\"runsPerLevel\": 2", "\"runsPerLevel\": true", "\"runsPerLevel\""},
             {"\"seed\": 1", "\"seed\": -1", "\"seed\""},
             {"\"number\": 1", "\"number\": 2147483648", "\"levels[0].number\""},
             {"\"level\": \"1\"", "\"level\": 1", "\"levels[0].level\" must be a text"},
             {"2147483647\n", "2147483648\n", "\"levels[0].records[0][9]\""},
             {"\"bot\": \"greedy\"", "\"bot\": 5", "\"bot\" must be a text"},
         }) {
        std::string text = good;
        ASSERT_NE(text.find(c.from), std::string::npos) << c.from;
        text.replace(text.find(c.from), c.from.size(), c.to);
        BatchInfo back;
        std::vector<LevelStats> levels;
        std::string error;
        EXPECT_FALSE(ReadReport(text, back, levels, error)) << c.to;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.to << ": " << error;
    }
    BatchInfo back;
    std::vector<LevelStats> levels;
    std::string error;
    ASSERT_TRUE(ReadReport(good, back, levels, error)) << error;
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].InvariantFailures(), 4294967294LL);
    EXPECT_NE(good.find("\"invariantFailures\": 4294967294"), std::string::npos);

    // A run numbered past the batch's runs would let a join grow past them.
    levels[0].records[1].run = 2;
    BatchInfo joined;
    std::vector<LevelStats> all;
    EXPECT_FALSE(MergeReports({{back, levels}}, joined, all, error));
    EXPECT_EQ(error, "run 2 of level 1 is beyond the 2 runs of the batch");
}

TEST(ReplayText, ReadsBackWhatItWrote) {
    Replay r;
    r.level = 12;
    r.file = "drafts/my level.txt";
    r.seed = 18446744073709551615ULL;
    r.step = 1.f / 60;
    r.think = 0.3f;
    r.moves = {{3, 4, SwapDir::Right}, {0, 8, SwapDir::Up}};
    r.waits = {0, 12};
    r.result = ReplayResult{true, 2, 4520, 21, 4};
    const std::string text = WriteReplay(r);
    EXPECT_NE(text.find("THINK 0.3\n"), std::string::npos) << text;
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

    // A file from before the waits were kept: its moves come as soon as asked, as they always
    // did.
    const std::optional<Replay> old =
        ReadReplay("VELVET-REPLAY 1\nLEVEL 3\nMOVE 1 2 down\nMOVE 2 2 left\n", error);
    ASSERT_TRUE(old) << error;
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
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
    }
}

}  // namespace

}  // namespace vo::test
