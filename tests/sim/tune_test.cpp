// The tuner: its edit of a level text touches the limit and star numbers only; the stars come
// from the right shares of the runs; a tune lands on the limit that the runs themselves say is
// right, the same for any thread count; the command writes where it is told, keeps every version
// it replaces, tunes levels side by side to their bands' aims, and refuses what it cannot tune
// with exit 2.
#include <gtest/gtest.h>

#include <sstream>

#include "SimFixture.h"
#include "board/LevelData.h"
#include "platform/FileReplacement.h"
#include "platform/Text.h"
#include "sim/LevelEdit.h"
#include "sim/LevelList.h"
#include "sim/SimCli.h"
#include "sim/Tune.h"

namespace vo::test {

using namespace vo::sim;

namespace {

// A 6 x 6 collect level of four colours: twelve of fruit 1 take a greedy player some 5 to 10
// moves, so the limit decides how often it wins.
std::string CollectLevel(int limit, const std::string& items = "1/0") {
    std::string text = "MODE 1\nSIZE 6/6\nLIMIT 0/" + std::to_string(limit) +
                       "\nCOLOR LIMIT 4\nSTARS 100/400/600\nCOLLECT COUNT 12/0\nCOLLECT ITEMS " +
                       items + "\n";
    for (int r = 0; r < 6; ++r)
        text += "10 10 10 10 10 10\n";
    return text;
}

RunSettings Batch(int runs, int threads = 4) {
    RunSettings s;
    s.runs = runs;
    s.threads = threads;
    s.seed = 5;
    return s;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST(LevelEdit, ChangesTheNumbersAndNothingElse) {
    struct Case {
        const char* name;
        std::string text, expected;
    };
    const std::string rows = "10 10 10\n10 10 10\n10 10 10\n";
    const std::vector<Case> cases = {
        {"plain", "MODE 0\nSIZE 3/3\nLIMIT 0/25\nSTARS 1/2/3\n" + rows,
         "MODE 0\nSIZE 3/3\nLIMIT 0/18\nSTARS 500/900/1200\n" + rows},
        {"blanks kept", "MODE 0\nSIZE 3/3\nLIMIT 0 / 25  \nSTARS  1 / 2/3\n" + rows,
         "MODE 0\nSIZE 3/3\nLIMIT 0 / 18  \nSTARS  500 / 900/1200\n" + rows},
        {"no blank after the keyword", "SIZE 3/3\nLIMIT0/7\nSTARS5/2/3\nMODE 0\n" + rows,
         "SIZE 3/3\nLIMIT0/18\nSTARS500/900/1200\nMODE 0\n" + rows},
        {"line feeds of Windows", "MODE 0\r\nSIZE 3/3\r\nLIMIT 1/60\r\nSTARS 1/2/3\r\n10 10\r\n",
         "MODE 0\r\nSIZE 3/3\r\nLIMIT 1/18\r\nSTARS 500/900/1200\r\n10 10\r\n"},
        {"headers after the rows, a second LIMIT wins",
         "SIZE 3/3\n" + rows + "LIMIT 0/5\n\nLIMIT 0/9\nSTARS 1/2/3\nMODE 0",
         "SIZE 3/3\n" + rows + "LIMIT 0/5\n\nLIMIT 0/18\nSTARS 500/900/1200\nMODE 0"},
        {"a STARS line added after LIMIT", "MODE 0\nSIZE 3/3\nLIMIT 0/25\n" + rows,
         "MODE 0\nSIZE 3/3\nLIMIT 0/18\nSTARS 500/900/1200\n" + rows},
        {"a keyword inside its own values is written plainly",
         "MODE 0\nSIZE 3/3\nLIMIT 0/2LIMIT5\nSTARS 1/2/3\n" + rows,
         "MODE 0\nSIZE 3/3\nLIMIT 0/18\nSTARS 500/900/1200\n" + rows},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<std::string> out =
            WithLimitAndStars(c.text, 18, {500, 900, 1200}, error);
        ASSERT_TRUE(out) << c.name << ": " << error;
        EXPECT_EQ(*out, c.expected) << c.name;
    }
    std::string error;
    EXPECT_FALSE(WithLimitAndStars("MODE 7\nSIZE 3/3\n", 5, {1, 2, 3}, error));
    EXPECT_NE(error.find("MODE 7"), std::string::npos) << error;
    EXPECT_FALSE(WithLimitAndStars("MODE 0\nSIZE 3/3\n" + rows, 5, {1, 2, 3}, error));
    EXPECT_EQ(error, "there is no LIMIT line to tune");
}

TEST(TuneStars, SharesOfTheRuns) {
    EXPECT_EQ(ScoreReachedBy({100, 400, 200, 300, 500}, 0.6), 300);  // three of five reach it
    EXPECT_EQ(ScoreReachedBy({100, 400, 200, 300, 500}, 0.5), 300);
    EXPECT_EQ(ScoreReachedBy({100, 400, 200, 300, 500}, 0.01), 500);
    EXPECT_EQ(ScoreReachedBy({100, 400}, 1), 100);

    // Ten runs, the last four lost; a score level aimed at 60%.
    std::vector<RunRecord> runs;
    for (int s : {900, 880, 870, 860, 850, 840, 500, 400, 300, 200}) {
        RunRecord r;
        r.score = s;
        r.won = s >= 800;
        runs.push_back(r);
    }
    TuneOptions o;
    o.target = 0.6;
    // The first star stays where it was (six of ten won), the second where half the six won
    // runs reach, the third at their best sixth; by default then moved apart until the markers
    // keep their gap on the bar, the first where it was.
    EXPECT_EQ(StarsFromRuns(runs, true, o, {800, 0, 0}), (Stars{800, 1030, 1260}));
    o.starGap = 0;
    EXPECT_EQ(StarsFromRuns(runs, true, o, {800, 0, 0}), (Stars{800, 870, 900}));
    // Aimed at 80%: two more runs must win, so the first star comes down to the eighth score.
    o.target = 0.8;
    EXPECT_EQ(StarsFromRuns(runs, true, o, {800, 0, 0}), (Stars{400, 860, 880}));
    // On a goal level only the runs that met the goal count as won.
    EXPECT_EQ(StarsFromRuns(runs, false, o, {800, 0, 0}), (Stars{400, 870, 900}));
    // Thresholds that would not rise are pushed apart; none won keeps the old upper two.
    o.target = 0.6;
    for (RunRecord& r : runs)
        r = {.score = 500};
    EXPECT_EQ(StarsFromRuns(runs, false, o, {800, 300, 200}), (Stars{500, 510, 520}));
}

TEST(Tune, LandsWhereTheRunsSayAndTheSameOnAnyThreads) {
    const int runs = 24;
    const double target = 0.5;
    // What every limit gives, from one batch with room to spare: the same seeds play the same
    // moves whatever the limit, so a run won at `limit` exactly when it needed that many moves.
    std::vector<LevelStats> wide;
    std::string error;
    ASSERT_TRUE(RunLevels({{1, CollectLevel(40), "tune"}}, Batch(runs), wide, error));
    std::vector<int> needs;
    for (const RunRecord& r : wide[0].records)
        if (r.won) needs.push_back(40 - r.movesLeft);
    auto rateAt = [&](int limit) {
        return static_cast<double>(
                   std::count_if(needs.begin(), needs.end(), [&](int n) { return n <= limit; })) /
               runs;
    };

    const TuneResult r = TuneLevel({1, CollectLevel(40), "tune"}, Batch(runs), {.target = target});
    ASSERT_EQ(r.refusal, "");
    EXPECT_EQ(r.limitBefore, 40);
    const int chosen = r.limitAfter;
    EXPECT_LT(chosen, 40);
    EXPECT_EQ(r.after.runs, runs);
    EXPECT_DOUBLE_EQ(r.after.Rate(), rateAt(chosen));
    const auto [lo, hi] = r.after.interval;
    const bool holds = lo <= target && target <= hi;
    EXPECT_TRUE(holds || (rateAt(chosen - 1) < target && target < rateAt(chosen + 1)))
        << "chose " << chosen << " at " << r.after.Rate();
    EXPECT_LE(r.batches, 20);

    // Only the LIMIT and STARS lines moved.
    const std::vector<std::string> before = LinesOf(CollectLevel(40)), after = LinesOf(r.text);
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i].rfind("LIMIT", 0) != 0 && before[i].rfind("STARS", 0) != 0) {
            EXPECT_EQ(before[i], after[i]);
        }
    EXPECT_EQ(after[2], "LIMIT 0/" + std::to_string(chosen));

    const TuneResult again =
        TuneLevel({1, CollectLevel(40), "tune"}, Batch(runs, 2), {.target = target});
    EXPECT_EQ(again.text, r.text);
    EXPECT_EQ(again.runsSpent, r.runsSpent);

    // With a tolerance the interval is not enough: the rate itself must lie that near the aim,
    // unless the limits either side of it are one move apart.
    const TuneResult near = TuneLevel({1, CollectLevel(40), "tune"}, Batch(runs),
                                      {.target = target, .tolerance = 0.02});
    ASSERT_EQ(near.refusal, "");
    const int at = near.limitAfter;
    EXPECT_DOUBLE_EQ(near.after.Rate(), rateAt(at));
    EXPECT_TRUE(std::abs(rateAt(at) - target) <= 0.02 + 1e-9 ||
                (rateAt(at - 1) < target && target < rateAt(at + 1)) ||
                std::abs(rateAt(at) - target) <=
                    std::min(std::abs(rateAt(at - 1) - target), std::abs(rateAt(at + 1) - target)))
        << "chose " << at << " at " << near.after.Rate();
}

TEST(Tune, AScoreLevelBetweenTwoLimitsGetsItsFirstStarMoved) {
    // A 6 x 6 score level: its win rate jumps from 20% at 6 moves to 48% at 7 and 80% at 8.
    std::string text =
        "MODE 0\nSIZE 6/6\nLIMIT 0/8\nCOLOR LIMIT 4\nSTARS 400/600/800\n"
        "COLLECT COUNT 0/0\nCOLLECT ITEMS 0/0\n";
    for (int r = 0; r < 6; ++r)
        text += "10 10 10 10 10 10\n";
    RunSettings s = Batch(60);
    s.seed = 1;
    for (const double target : {0.35, 0.62}) {
        const TuneResult r = TuneLevel({1, text, "score6.txt"}, s, {.target = target});
        ASSERT_EQ(r.refusal, "");
        EXPECT_EQ(r.limitAfter, 7) << target;
        // 0.35: 48% at 7 moves is too many wins, so the first star goes up, tried with runs of
        // its own; 0.62: too few, so it comes down to where the runs say.
        if (target < 0.5) {
            EXPECT_GT(r.starsAfter[0], 400);
        } else {
            EXPECT_LT(r.starsAfter[0], 400);
        }
        EXPECT_LE(r.after.interval.first, target) << target;
        EXPECT_GE(r.after.interval.second, target) << target;
        EXPECT_EQ(r.note, "") << target;
        EXPECT_NE(r.text.find("STARS " + std::to_string(r.starsAfter[0]) + "/"), std::string::npos);
    }
}

TEST(Tune, KeepsToItsBudgetOfBatches) {
    // Three batches leave no room for a second probe: the first, at full strength, is the answer.
    TuneOptions o;
    o.target = 0.5;
    o.mostBatches = 3;
    const TuneResult r = TuneLevel({1, CollectLevel(40), "budget"}, Batch(16), o);
    ASSERT_EQ(r.refusal, "");
    EXPECT_LE(r.batches, 3);
    EXPECT_EQ(r.probes.front().limit, 40);
    EXPECT_EQ(r.after.runs, 16);
    EXPECT_NE(r.note.find("used its 3 batches"), std::string::npos) << r.note;
}

TEST(Tune, RefusesALevelItsLimitDoesNotDecide) {
    // Fruit 6 on a level of four colours never appears: no limit wins it.
    const TuneResult r = TuneLevel({1, CollectLevel(4, "6/0"), "flat"}, Batch(8), {.target = 0.5});
    EXPECT_NE(r.refusal.find("does not move with its limit: 0.0%"), std::string::npos) << r.refusal;
    EXPECT_NE(r.refusal.find("at 4 moves and 0.0%"), std::string::npos) << r.refusal;
}

// A numbered level of a data folder of the test's own, so its runs' seeds do not come from a
// scratch folder's random name.
TEST(TuneCommand, WritesInPlaceWithABackupOrIntoAFolder) {
    TempFolder dir;
    std::filesystem::create_directories(dir.path() / "Levels");
    const std::string level = dir.Write("Levels/901.txt", CollectLevel(30));
    const std::string data = dir.path().string();
    const std::string out = dir.File("tuned");
    auto r =
        RunSim({"tune", "901", "--data", data, "--target", "0.5", "--runs", "8", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("before: 30 moves, stars 100/400/600"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("runs spent: "), std::string::npos) << r.out;
    const std::optional<std::string> tuned = ReadWholeFile(out + "/901.txt");
    ASSERT_TRUE(tuned);
    EXPECT_EQ(ReadWholeFile(level), CollectLevel(30));  // the source is left alone

    r = RunSim({"tune", "901", "--data", data, "--target", "0.5", "--runs", "8", "--threads", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadWholeFile(level + ".bak.1"), CollectLevel(30));
    EXPECT_EQ(ReadWholeFile(level), tuned);  // the same seed, the same tune

    // Each tune keeps the version it replaces, in place or in --out, and never the one before;
    // a tune that changes nothing writes nothing.
    r = RunSim({"tune", "901", "--data", data, "--target", "0.9", "--runs", "8"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_NE(ReadWholeFile(level), tuned) << r.out;
    EXPECT_EQ(ReadWholeFile(level + ".bak.1"), CollectLevel(30));
    EXPECT_EQ(ReadWholeFile(level + ".bak.2"), tuned);
    r = RunSim({"tune", "901", "--data", data, "--target", "0.9", "--runs", "8", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadWholeFile(out + "/901.txt.bak.1"), tuned);
    EXPECT_NE(r.out.find("(the old one is " + out + "/901.txt.bak.1)"), std::string::npos) << r.out;
    r = RunSim({"tune", "901", "--data", data, "--target", "0.9", "--runs", "8", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("unchanged: "), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(out + "/901.txt.bak.2"));
}

// Levels tuned together, each to the aim of its band, come out as each would alone. Numbered
// levels of a data folder of the test's own: a level file's runs draw their seeds from its path,
// and a scratch folder's random name would make some runs untunable.
TEST(TuneCommand, TunesEachLevelToItsBandsAim) {
    TempFolder dir;
    std::filesystem::create_directories(dir.path() / "Levels");
    dir.Write("Levels/901.txt", CollectLevel(30));
    dir.Write("Levels/902.txt", CollectLevel(30));
    const std::string data = dir.path().string();
    const std::string bands = dir.Write("bands.json", R"({"levels": [
        {"level": 901, "target": 0.3, "winRate": [0.2, 0.4]},
        {"level": 902, "target": 0.7, "winRate": [0.6, 0.8]}]})");
    auto r = RunSim({"tune", "901", "902", "--data", data, "--bands", bands, "--runs", "8",
                     "--threads", "4", "--out", dir.File("together")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_LT(r.out.find("level 901: collect goal, aiming at 30%"),
              r.out.find("level 902: collect goal, aiming at 70%"))
        << r.out;
    r = RunSim({"tune", "902", "--data", data, "--target", "0.7", "--runs", "8", "--out",
                dir.File("alone")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadWholeFile(dir.File("together/902.txt")),
              ReadWholeFile(dir.File("alone/902.txt")));

    const std::string noAim =
        dir.Write("noaim.json", R"({"levels": [{"level": "x", "winRate": [0.2, 0.4]}]})");
    r = RunSim({"tune", "901", "--data", data, "--bands", noAim, "--runs", "8"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("has no aim"), std::string::npos) << r.err;
    EXPECT_EQ(ReadWholeFile(dir.File("Levels/901.txt")), CollectLevel(30));
}

// What a long command must never do: write over a file that was edited while it ran.
TEST(FileReplacement, KeepsEveryVersionAndLeavesAnEditAlone) {
    TempFolder dir;
    const std::string file = dir.Write("level.txt", "first");
    FileSnapshot before = TakeSnapshot(file);
    ReplaceResult r = ReplaceFile(file, "second", before);
    ASSERT_EQ(r.kind, ReplaceResult::Kind::Written) << r.problem;
    EXPECT_EQ(r.backup, std::filesystem::path(file + ".bak.1"));
    // A gap left by a removed backup is not filled: numbers keep their order.
    dir.Write("level.txt.bak.7", "old");
    dir.Write("level.txt.bak.x", "not a number");
    before = TakeSnapshot(file);
    r = ReplaceFile(file, "third", before);
    ASSERT_EQ(r.kind, ReplaceResult::Kind::Written) << r.problem;
    EXPECT_EQ(ReadWholeFile(file + ".bak.8"), "second");
    EXPECT_EQ(ReadWholeFile(file), "third");

    before = TakeSnapshot(file);
    dir.Write("level.txt", "edited by hand");
    r = ReplaceFile(file, "fourth", before);
    EXPECT_EQ(r.kind, ReplaceResult::Kind::ChangedMeanwhile);
    EXPECT_NE(r.problem.find("changed while this ran"), std::string::npos) << r.problem;
    EXPECT_EQ(ReadWholeFile(file), "edited by hand");
    EXPECT_FALSE(std::filesystem::exists(file + ".bak.9"));

    const std::string fresh = dir.File("new.txt");
    r = ReplaceFile(fresh, "made", TakeSnapshot(fresh));
    ASSERT_EQ(r.kind, ReplaceResult::Kind::Written) << r.problem;
    EXPECT_TRUE(r.backup.empty());
}

TEST(TuneCommand, RefusesWithOneLineAndExitTwo) {
    TempFolder dir;
    const std::string good = dir.Write("good.txt", CollectLevel(10));
    const std::string flat = dir.Write("flat.txt", CollectLevel(4, "6/0"));
    const std::string broken = dir.Write("broken.txt", "MODE 0\nSIZE 3/3\nLIMIT 0/x\n");
    const std::string noLimit = dir.Write("nolimit.txt", "MODE 0\nSIZE 3/3\nSTARS 1/2/3\n");
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"tune", good, "--target", "1.5"}, "--target must be a share"},
        {{"tune", good, "--target", "-0.1"}, "--target must be a share"},
        {{"tune", good}, "give the aim"},
        {{"tune", good, "--target", "0.5", "--bands", good}, "give the aim"},
        {{"tune", good, "--bands", dir.File("absent.json")}, "cannot read the bands file"},
        {{"tune", good, "--target", "0.5", "--stars", "0.2/0.5"}, "bad --stars"},
        {{"tune", good, "--target", "0.5", "--stars", "1/0.5"}, "bad --stars"},
        {{"tune", broken, "--target", "0.5"}, "is not a whole number"},
        {{"tune", noLimit, "--target", "0.5"}, "there is no LIMIT line to tune"},
        {{"tune", good, good, "--target", "0.5", "--out", dir.File("o")}, "would both be written"},
        {{"tune", flat, "--target", "0.5", "--runs", "8", "--out", dir.File("o")},
         "does not move with its limit"},
    };
    for (const auto& [args, message] : cases) {
        const auto r = RunSim(args);
        EXPECT_EQ(r.exitCode, 2) << args[1] << " " << message << "\n" << r.err;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("o/flat.txt")));
    EXPECT_EQ(ReadWholeFile(good), CollectLevel(10));
}

}  // namespace

}  // namespace vo::test
