// The board lab end to end: a scenario file in, the JSON result or "FILE:LINE: message" out.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tools/BoardLab.h"
#include "tools/LevelTool.h"

namespace vo::test {

namespace {

const std::string kHeader = "MODE 0\nSIZE 4/4\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 10/20/30\n";
// A row with its newline is 12 characters, so substr(12) drops the first row and lets a case put
// another in its place.
const std::string kPlain = "10 10 10 10\n10 10 10 10\n10 10 10 10\n10 10 10 10\n";
const std::string kItems =
    "ITEMS\n"
    "0 1 2 3\n"
    "1 2 3 0\n"
    "0 3 0 1\n"
    "2 0 1 2\n";

struct Outcome {
    int code;
    std::string out, err;
    // Throws when out is not JSON, so the tests check code first.
    nlohmann::json json() const { return nlohmann::json::parse(out); }
};

// Refill is off by default: the squares emptied at the top stay empty and the expected rows can be
// written out exactly.
Outcome Play(const std::string& text, bool noRefill = true, uint64_t seed = 1) {
    const std::string file = ::testing::TempDir() + "lab_case.txt";
    // The temporary stream closes the file at the end of the statement, so the text is complete on
    // disk before the lab reads it.
    std::ofstream(file, std::ios::binary) << text;
    std::ostringstream out, err;
    const int code = RunBoardLab(file, seed, noRefill, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace

TEST(BoardLab, PlaysTheSwapAndReportsTheBoard) {
    // The second swap points off the left edge from a square the first one emptied. It is still a
    // valid line: only the starting square must be on the board, so it is reported as not accepted
    // and the run exits with 0.
    const Outcome o = Play(kHeader + kPlain + kItems + "SWAP 1 2 down\nSWAP 0 0 left\n");
    ASSERT_EQ(o.code, 0) << o.err;
    const nlohmann::json j = o.json();
    // The 3 and the 0 under it change places: the row of 0s goes and the columns drop by one.
    EXPECT_EQ(j["rows"], nlohmann::json({". . . 3", "0 1 2 0", "1 2 3 1", "2 3 1 2"}));
    EXPECT_EQ(j["squares"],
              nlohmann::json({"10 10 10 10", "10 10 10 10", "10 10 10 10", "10 10 10 10"}));
    // Three fruits bring 30 points, which just reaches the third star of 10/20/30.
    EXPECT_EQ(j["score"], 30);
    EXPECT_EQ(j["movesLeft"], 9);
    EXPECT_EQ(j["state"], "Playing");
    EXPECT_EQ(j["stars"], 3);
    // The second swap makes no line: it is undone and costs nothing.
    EXPECT_EQ(j["swaps"], nlohmann::json::parse(R"([
        {"accepted": true, "state": "Playing", "score": 30, "stars": 3, "movesLeft": 9},
        {"accepted": false, "state": "Playing", "score": 30, "stars": 3, "movesLeft": 9}])"));
    // Keyed by colour: the three items of colour 0 and nothing else, so no further line formed
    // after the drop.
    EXPECT_EQ(j["destroyed"], nlohmann::json::parse(R"({"0": 3})"));
    EXPECT_EQ(j["violations"], nlohmann::json::array());
}

TEST(BoardLab, SquaresShowTheLayersLeft) {
    // The line of 0s in the top row stands on one, two and one cover layers.
    const Outcome o = Play(kHeader + "20 50 20 10\n10 10 10 10\n10 10 10 10\n10 10 10 10\n" +
                           "ITEMS\n0 3 0 1\n1 0 3 2\n3 1 2 3\n2 0 1 2\nSWAP 1 0 down\n");
    ASSERT_EQ(o.code, 0) << o.err;
    // The codes go from 20 50 20 to 10 20 10: a square with one layer becomes plain and the one
    // with two keeps one. The fourth square is outside the line and stays 10.
    EXPECT_EQ(o.json()["squares"][0], "10 20 10 10") << "one layer off each square of the line";
}

TEST(BoardLab, RefillIsSeededAndCanBeSwitchedOff) {
    const std::string text = kHeader + kPlain + kItems + "SWAP 1 2 down\n";
    const Outcome a = Play(text, false, 5), b = Play(text, false, 5);
    ASSERT_EQ(a.code, 0) << a.err;
    // The whole output is compared, so score and swap results must repeat as well as the board.
    EXPECT_EQ(a.out, b.out) << "one seed, one outcome";
    EXPECT_EQ(a.json()["rows"][0].get<std::string>().find('.'), std::string::npos)
        << "new items dropped in";
    EXPECT_EQ(Play(text).json()["rows"][0], ". . . 3") << "--no-refill: nothing new";
}

class BoardLabRefuses : public ::testing::TestWithParam<std::tuple<std::string, std::string>> {};

// A refused scenario leaves out empty, so a caller never gets half a result beside the error.
TEST_P(BoardLabRefuses, ScenariosThatDoNotFit) {
    const auto& [text, error] = GetParam();
    const Outcome o = Play(text);
    EXPECT_EQ(o.code, 1);
    EXPECT_TRUE(o.out.empty());
    EXPECT_EQ(o.err, ::testing::TempDir() + "lab_case.txt:" + error + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Misfits, BoardLabRefuses,
    ::testing::Values(
        std::make_tuple(kHeader + kPlain + "ITEMS\n0 1 2 3\n",
                        "10: the level has 4 rows but ITEMS lists 1"),
        std::make_tuple(kHeader + kPlain + "ITEMS\n0 1 2 3\n1 2 3\n0 1 2 3\n1 2 3 0\n",
                        "12: row 1 lists 3 squares but the level is 4 wide"),
        std::make_tuple(kHeader + "00 10 10 10\n" + kPlain.substr(12) + kItems,
                        "11: no item can be on square (0, 0) (a hole or a block): write -"),
        std::make_tuple(kHeader + kPlain + "ITEMS\n- 1 2 3\n1 2 3 0\n0 3 0 1\n2 0 1 2\n",
                        "11: square (0, 0) can hold an item: write . for an empty one"),
        std::make_tuple(kHeader + kPlain + "ITEMS\n5 1 2 3\n1 2 3 0\n0 3 0 1\n2 0 1 2\n",
                        "11: colour 5 at (0, 0) is not in play: the level has COLOR LIMIT 4"),
        std::make_tuple(kHeader + kPlain + kItems + "SWAP 4 0 left\n",
                        "15: SWAP square (4, 0) is outside the 4 x 4 board"),
        std::make_tuple(kHeader + kPlain + "ITEMS\n0 1 2 z\n",
                        "11: unknown item token \"z\" (expected 0-5, a digit "
                        "with h, v or p, B, I1, I2, . or -)")));

TEST(BoardLab, LevelPartErrorsKeepTheLoaderLine) {
    const Outcome o = Play("MODE 0\nSIZE 4/4\nLIMIT 0/x\n" + kPlain + kItems);
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.err.rfind(::testing::TempDir() + "lab_case.txt:3: ", 0), 0u) << o.err;
}

TEST(BoardLab, UnreadableFile) {
    std::ostringstream out, err;
    EXPECT_EQ(RunBoardLab(::testing::TempDir() + "no/such/scenario.txt", 1, false, out, err), 1);
    EXPECT_NE(err.str().find("cannot read: no such file"), std::string::npos);
}

TEST(BoardLab, PlayIsASubcommandOfTheLevelTool) {
    const std::string file = ::testing::TempDir() + "lab_cli.txt";
    std::ofstream(file, std::ios::binary) << kHeader + kPlain + kItems + "SWAP 1 2 down\n";
    std::ostringstream out, err;
    const char* argv[] = {"velvet-levels", "play", file.c_str(), "--seed", "3", "--no-refill"};
    // The 6 is the length of argv and must change with it.
    ASSERT_EQ(tools::RunLevelTool(6, argv, out, err), 0) << err.str();
    EXPECT_EQ(nlohmann::json::parse(out.str())["rows"][0], ". . . 3");
}

}  // namespace vo::test
