// velvet-sim compare: the two-proportion figures against worked values, a level with its limit
// cut in half reads harder (exit 1), and two batches of one level with different seeds read as
// no change (exit 0).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <utility>

#include "SimFixture.h"
#include "sim/Compare.h"
#include "sim/SimCli.h"

namespace vo::test {

using namespace vo::sim;

namespace {

int Sim(std::vector<std::string> args, std::string* output = nullptr) {
    const ProgramRun run = RunSim(std::move(args));
    if (output) *output = run.out + run.err;
    return run.exitCode;
}

std::string Collect(int limit) {
    return LevelText(
        PlainSquares(6, 6),
        "MODE 1\nLIMIT 0/" + std::to_string(limit) +
            "\nCOLOR LIMIT 4\nSTARS 100/400/600\nCOLLECT COUNT 12/0\nCOLLECT ITEMS 1/0\n");
}

TEST(CompareProportions, WorkedValues) {
    // 50 of 100 against 80 of 100: pooled 0.65, standard error sqrt(0.65 * 0.35 * 0.02).
    ProportionTest t = CompareProportions(50, 100, 80, 100);
    EXPECT_NEAR(t.diff, 0.30, 1e-12);
    EXPECT_NEAR(t.z, 0.30 / std::sqrt(0.65 * 0.35 * 0.02), 1e-9);
    EXPECT_NEAR(t.p, 8.7e-6, 0.2e-6);
    EXPECT_TRUE(t.Significant());
    EXPECT_GT(t.low, 0.16);
    EXPECT_LT(t.high, 0.42);
    EXPECT_LT(t.low, t.diff);

    t = CompareProportions(50, 100, 58, 100);  // z = 1.13: no evidence
    EXPECT_NEAR(t.p, 0.258, 0.002);
    EXPECT_FALSE(t.Significant());
    EXPECT_LT(t.low, 0);
    EXPECT_GT(t.high, 0);

    t = CompareProportions(20, 20, 30, 30);  // all won on both sides
    EXPECT_EQ(t.diff, 0);
    EXPECT_EQ(t.p, 1);

    LevelStats a, b;
    for (int i = 0; i < 400; ++i) {
        a.records.push_back({.run = i, .won = i < 240});
        b.records.push_back({.run = i, .won = i < 200});
    }
    EXPECT_EQ(CompareLevel(a, b, 0.05).verdict, Verdict::Harder);  // 10 points, significant
    EXPECT_EQ(CompareLevel(b, a, 0.05).verdict, Verdict::Easier);
    EXPECT_EQ(CompareLevel(a, b, 0.12).verdict, Verdict::NoChange);  // within the tolerance
}

TEST(CompareCommand, AHalvedLimitIsHarderAndAnotherSeedIsNoChange) {
    // A numbered level in a data folder of its own: a level given as a file draws its runs' seeds
    // from its path, and a scratch folder's random name would make the two seeds read apart now
    // and then.
    TempFolder dir;
    std::filesystem::create_directories(dir.path() / "Levels");
    const std::string data = dir.path().string();
    dir.Write("Levels/901.txt", Collect(12));
    const std::string a = dir.File("a.json"), b = dir.File("b.json"), half = dir.File("half.json");
    ASSERT_EQ(Sim({"run", "901", "--data", data, "--runs", "30", "--seed", "1", "--json", a}), 0);
    ASSERT_EQ(Sim({"run", "901", "--data", data, "--runs", "30", "--seed", "2", "--json", b}), 0);
    dir.Write("Levels/901.txt", Collect(6));
    ASSERT_EQ(Sim({"run", "901", "--data", data, "--runs", "30", "--seed", "2", "--json", half}),
              0);

    std::string out;
    EXPECT_EQ(Sim({"compare", a, b}, &out), 0) << out;
    EXPECT_NE(out.find(": no measurable change\n"), std::string::npos) << out;
    EXPECT_NE(out.find("0 of 1 levels changed"), std::string::npos) << out;

    EXPECT_EQ(Sim({"compare", a, half}, &out), 1) << out;
    EXPECT_NE(out.find(": harder\n"), std::string::npos) << out;
    EXPECT_NE(out.find("left on wins: mean"), std::string::npos) << out;
    EXPECT_NE(out.find("score p10/p50/p90"), std::string::npos) << out;
    EXPECT_EQ(Sim({"compare", half, a}, &out), 1);
    EXPECT_NE(out.find(": easier\n"), std::string::npos) << out;
    // Nothing moves as far as a tolerance of 99 points.
    EXPECT_EQ(Sim({"compare", a, half, "--tolerance", "0.99"}, &out), 0) << out;

    const std::string junk = dir.Write("junk.json", "[1, 2]");
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"compare", a},
                                                {"compare", a, junk},
                                                {"compare", a, dir.File("none.json")},
                                                {"compare", a, b, "--tolerance", "1.5"}})
        EXPECT_EQ(Sim(bad, &out), 2) << bad.back() << "\n" << out;
}

}  // namespace

}  // namespace vo::test
