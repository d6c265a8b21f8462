// Boosts in the board lab: BOOST lines use an in-level boost, --boost chooses a pre-level one.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>

#include "tools/BoardLab.h"
#include "tools/LevelTool.h"

namespace vo::test {

namespace {

const std::string kLevel =
    "MODE 0\nSIZE 4/4\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 10/20/30\n"
    "10 10 10 10\n10 10 10 10\n10 10 10 10\n10 10 10 10\n"
    "ITEMS\n"
    "0 1 2 3\n"
    "1 2 3 0\n"
    "0 3 0 I1\n"
    "2 0 1 2\n";

struct Outcome {
    // Check the code before calling json(): parse throws when the output is not JSON, which would
    // hide the tool's own message in err.
    int code;
    std::string out, err;
    nlohmann::json json() const { return nlohmann::json::parse(out); }
};

// velvet-levels play FILE --no-refill, with the extra arguments.
Outcome Play(const std::string& text, std::vector<const char*> extra = {}) {
    const std::string file = ::testing::TempDir() + "lab_boost.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool opens it.
    std::ofstream(file, std::ios::binary) << text;
    std::vector<const char*> argv = {"velvet-levels", "play", file.c_str(), "--no-refill"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    const int code = tools::RunLevelTool(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

TEST(BoardLabBoosts, BoostLinesUseTheBoostsInOrder) {
    // The bomb takes the 2 of (1, 1); the column drops. A bomb on the ingredient cannot work and is
    // put down again; the hand then swaps two fruits without a line, and five more moves come.
    const Outcome o = Play(kLevel +
                           "BOOST Bomb 1 1\n"
                           "BOOST Bomb 3 2\n"
                           "BOOST Hand 2 3 left\n"
                           "BOOST ExtraMoves\n"
                           "SWAP 0 0 right\n");
    // The message from err is printed on failure, so a refused BOOST line explains itself here.
    ASSERT_EQ(o.code, 0) << o.err;
    const nlohmann::json j = o.json();
    EXPECT_EQ(j["rows"], nlohmann::json({"0 . 2 3", "1 1 3 0", "0 3 0 I1", "2 1 0 2"}));
    EXPECT_EQ(j["boosts"], nlohmann::json::parse(R"([
        {"boost": "Bomb", "used": true}, {"boost": "Bomb", "used": false},
        {"boost": "Hand", "used": true}, {"boost": "ExtraMoves", "used": true}])"));
    // The bomb emptied (1, 0), so the swap from (0, 0) to the right has nothing to change places
    // with.
    EXPECT_EQ(j["swaps"][0]["accepted"], false) << "no fruit beside the emptied square";
    // Ten moves from LIMIT 0/10 plus five make 15: neither the hand's swap nor the refused one
    // costs a move.
    EXPECT_EQ(j["movesLeft"], 15);
    EXPECT_EQ(j["violations"], nlohmann::json::array());
}

TEST(BoardLabBoosts, PreLevelBoostsArePlacedOnTheScenarioBoard) {
    const Outcome o = Play(kLevel, {"--boost", "Colorful_bomb", "--boost", "Packages"});
    ASSERT_EQ(o.code, 0) << o.err;
    int bombs = 0, packages = 0;
    const nlohmann::json j = o.json();
    for (const auto& row : j["rows"]) {
        std::istringstream in(row.get<std::string>());
        for (std::string t; in >> t;) {
            // Only the numbers of placed items are checked, not their squares. A package is a
            // colour digit followed by p; the ingredient I1 also has two characters but ends in 1.
            bombs += t == "B";
            packages += t.size() == 2 && t[1] == 'p';
        }
    }
    EXPECT_EQ(bombs, 1);
    EXPECT_EQ(packages, 5);
}

TEST(BoardLabBoosts, OnlyPreLevelKindsCanBeChosenBeforeTheLevel) {
    const Outcome o = Play(kLevel, {"--boost", "Bomb"});
    // A wrong argument exits with 2, whereas a scenario line that does not fit exits with 1.
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("--boost"), std::string::npos) << o.err;
}

class BoostLineRefused : public ::testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(BoostLineRefused, WithItsLineAndWhy) {
    const auto& [line, error] = GetParam();
    const Outcome o = Play(kLevel + line + "\n");
    EXPECT_EQ(o.code, 1);
    // The whole of err is compared, so a second message or a changed wording fails the case.
    EXPECT_EQ(o.err, ::testing::TempDir() + "lab_boost.txt:15: " + error + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Misfits, BoostLineRefused,
    ::testing::Values(
        std::make_tuple("BOOST Rocket 1 1",
                        "BOOST \"Rocket\" is not an in-level boost (Bomb, Random_color, Hand, "
                        "ExtraMoves or ExtraTime)"),
        std::make_tuple("BOOST Stripes",
                        "Stripes is chosen before the level starts: use --boost Stripes"),
        std::make_tuple("BOOST ExtraTime 1 1", "BOOST ExtraTime takes no square: it acts at once"),
        std::make_tuple("BOOST Random_color 1", "BOOST Random_color needs a column and a row"),
        std::make_tuple("BOOST Hand 1 1",
                        "BOOST Hand needs a column, a row and a direction (left, right, up or "
                        "down)"),
        std::make_tuple("BOOST Bomb 4 0", "BOOST square (4, 0) is outside the 4 x 4 board")));

}  // namespace

}  // namespace vo::test
