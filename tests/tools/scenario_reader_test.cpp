// The scenario reader: the form of the text only (whether it fits the level is the lab's job).
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tools/Scenario.h"

namespace vo::test {

namespace {

const char* kLevel =
    "MODE 0\n"
    "SIZE 3/2\n"
    "LIMIT 0/10\n"
    "COLOR LIMIT 4\n"
    "STARS 10/20/30\n"
    "10 10 10\n"
    "10 14 00\n";

}  // namespace

TEST(ScenarioReader, ReadsLevelItemsAndSwaps) {
    const std::string text = std::string(kLevel) +
                             "ITEMS\n"
                             "0 2h 3v\r\n"
                             "\n"
                             "I2 - -\n"
                             "SWAP 1 0 down\n"
                             "SWAP 0 1 right\n";
    ScenarioParse p = ReadScenario(text);
    ASSERT_TRUE(p.ok()) << p.error.message;
    const Scenario& sc = *p.scenario;
    EXPECT_EQ(sc.levelText, kLevel) << "the level part is handed to the loader unchanged";
    EXPECT_EQ(sc.itemsLine, 8);
    ASSERT_EQ(sc.rows.size(), 2u);
    EXPECT_EQ(sc.rows[1].line, 11) << "blank lines are skipped but still counted";
    EXPECT_EQ(sc.rows[0].tokens[1].kind, ItemsTypes::HORIZONTAL_STRIPPED);
    EXPECT_EQ(sc.rows[0].tokens[1].color, 2);
    EXPECT_EQ(sc.rows[0].tokens[2].kind, ItemsTypes::VERTICAL_STRIPPED);
    EXPECT_EQ(sc.rows[1].tokens[0].kind, ItemsTypes::INGREDIENT);
    // For an ingredient the color field carries its number, so I2 gives 2.
    EXPECT_EQ(sc.rows[1].tokens[0].color, 2);
    EXPECT_EQ(sc.rows[1].tokens[1].slot, Piece::Slot::Blocked);
    ASSERT_EQ(sc.swaps.size(), 2u);
    // A swap names its column first and its row second: "1 0" is column 1, row 0.
    EXPECT_EQ(sc.swaps[0].col, 1);
    EXPECT_EQ(sc.swaps[0].row, 0);
    EXPECT_EQ(sc.swaps[0].dir, SwapDir::Down);
    EXPECT_EQ(sc.swaps[1].line, 13);
    EXPECT_EQ(sc.swaps[1].dir, SwapDir::Right);
}

TEST(ScenarioReader, EveryTokenKind) {
    using S = Piece::Slot;
    // cases and texts run in parallel: entry i of one is the expected reading of entry i of the
    // other, so they must keep the same length and order.
    const Piece cases[] = {
        {S::Item, ItemsTypes::NONE, 5}, {S::Item, ItemsTypes::PACKAGE, 0},
        {S::Item, ItemsTypes::BOMB, 0}, {S::Item, ItemsTypes::INGREDIENT, 1},
        {S::Free, ItemsTypes::NONE, 0}, {S::Blocked, ItemsTypes::NONE, 0},
    };
    const char* texts[] = {"5", "0p", "B", "I1", ".", "-"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        // One token makes a whole row here although the level is three wide, because the reader
        // does not compare row lengths with SIZE.
        const ScenarioParse p = ReadScenario(std::string(kLevel) + "ITEMS\n" + texts[i] + "\n");
        ASSERT_TRUE(p.ok()) << texts[i] << ": " << p.error.message;
        EXPECT_EQ(p.scenario->rows[0].tokens[0], cases[i]) << texts[i];
    }
    // Each text is just outside the accepted form: a colour past 5, an unknown suffix, an
    // ingredient past 2, a lower-case bomb, two digits, and two suffixes at once.
    for (const char* bad : {"6", "1x", "I3", "b", "12", "0hv"})
        EXPECT_FALSE(ReadScenario(std::string(kLevel) + "ITEMS\n" + bad + "\n").ok()) << bad;
}

class ScenarioReaderErrors
    : public ::testing::TestWithParam<std::tuple<std::string, int, std::string>> {};

// Each case gives the text after the level, the line to be blamed and a part of the message. Only
// a part is searched for, so the wording around it may change.
TEST_P(ScenarioReaderErrors, NameTheLineAndTheFault) {
    const auto& [tail, line, message] = GetParam();
    ScenarioParse p = ReadScenario(std::string(kLevel) + tail);
    ASSERT_FALSE(p.ok());
    EXPECT_EQ(p.error.line, line);
    EXPECT_NE(p.error.message.find(message), std::string::npos) << p.error.message;
    EXPECT_EQ(FormatScenarioError("case.txt", p.error),
              "case.txt:" + std::to_string(line) + ": " + p.error.message);
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, ScenarioReaderErrors,
    ::testing::Values(std::make_tuple("", 7, "no ITEMS line"),
                      std::make_tuple("ITEMS\n", 8, "no board rows"),
                      std::make_tuple("ITEMS\n0 1 x\n", 9, "unknown item token \"x\""),
                      std::make_tuple("ITEMS\n0 1 2\nSWAP 0 0\n", 10, "SWAP needs"),
                      std::make_tuple("ITEMS\n0 1 2\nSWAP -1 0 left\n", 10, "column \"-1\""),
                      std::make_tuple("ITEMS\n0 1 2\nSWAP 0 z left\n", 10, "row \"z\""),
                      std::make_tuple("ITEMS\n0 1 2\nSWAP 0 0 north\n", 10, "direction \"north\""),
                      std::make_tuple("ITEMS\n0 1 2\nSWAP 0 0 up\n0 1 2\n", 11,
                                      "before the SWAP")));

}  // namespace vo::test
