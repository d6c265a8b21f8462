// Portal pairs in the cascade, end to end through the board lab: what falls out of an entry comes
// in at the top of its exit, the exit's column is fed only that way, ingredients pass on and the
// quiet board agrees with all of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "match/BoardInvariants.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "tools/BoardLab.h"

namespace vo::test {

namespace {

std::string Header(int mode, const std::string& size) {
    return "MODE " + std::to_string(mode) + "\nSIZE " + size +
           "\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 10/20/30\n" +
           (mode == 2 ? "COLLECT COUNT 1/0\nCOLLECT ITEMS 1/0\n"
                      : "COLLECT COUNT 0/0\nCOLLECT ITEMS 0/0\n");
}

// Two columns on the left, a hole column, one column on the right. The entry at the foot of
// column 1 feeds the exit at the head of column 3.
const std::string kSquares =
    "10 10 00 12\n"
    "10 10 00 10\n"
    "10 10 00 10\n"
    "10 10 00 10\n"
    "10 11 00 10\n";

nlohmann::json Play(const std::string& text, bool noRefill, uint64_t seed = 1) {
    const std::string file = ::testing::TempDir() + "lab_portal.txt";
    std::ofstream(file, std::ios::binary) << text;
    std::ostringstream out, err;
    EXPECT_EQ(RunBoardLab(file, seed, noRefill, out, err), 0) << err.str();
    return nlohmann::json::parse(out.str().empty() ? "{}" : out.str());
}

std::string Column(const nlohmann::json& rows, size_t col) {
    std::string out;
    for (const auto& row : rows) {
        std::istringstream words(row.get<std::string>());
        std::string token;
        for (size_t c = 0; c <= col && words >> token; ++c) {
        }
        out += token;
    }
    return out;
}

}  // namespace

TEST(Portals, WhatFallsOutOfTheEntryFillsTheExitColumn) {
    // The three 1s at the foot of column 3 go; its 2 and 3 fall, and the three lowest items of
    // column 1 come through the portal, the first one through falling deepest.
    const nlohmann::json j = Play(Header(0, "4/5") + kSquares +
                                      "ITEMS\n"
                                      "0 3 - 2\n"
                                      "1 4 - 1\n"
                                      "2 0 - 3\n"
                                      "1 2 - 1\n"
                                      "3 4 - 1\n"
                                      "SWAP 3 1 down\n",
                                  true);
    EXPECT_EQ(Column(j["rows"], 3), "02423");
    EXPECT_EQ(j["destroyed"], nlohmann::json::parse(R"({"1": 3})"));
    EXPECT_EQ(j["squares"][4], "10 11 00 10") << "the lab writes the portal ends back";
    EXPECT_EQ(j["violations"], nlohmann::json::array());
}

TEST(Portals, TheExitColumnGetsNoNewItemsOnlyWhatComesThrough) {
    // Column 3 loses everything but its foot; with refill on, column 1 is topped up from above
    // and keeps feeding the portal until column 3 is full again.
    const nlohmann::json j = Play(Header(0, "4/5") + kSquares +
                                      "ITEMS\n"
                                      "0 3 - 1\n"
                                      "1 4 - 1\n"
                                      "2 0 - 3\n"
                                      "1 2 - 1\n"
                                      "3 4 - 2\n"
                                      "SWAP 3 2 down\n",
                                  false, 7);
    EXPECT_EQ(j["violations"], nlohmann::json::array());
    for (const auto& row : j["rows"])
        EXPECT_EQ(row.get<std::string>().find('.'), std::string::npos) << row;
    // Under the one newcomer that came in last, column 3 holds column 1's old items 2 and 4 in
    // the order they came through, on its own 3 and 2: no new item fell in from its top.
    EXPECT_EQ(Column(j["rows"], 3).substr(1), "2432");
}

TEST(Portals, IngredientsPassOnAndAreCollectedAtTheFootOfTheLastColumn) {
    // The ingredient on the entry is not at the bottom: once the column under the exit empties
    // it goes through, falls to the foot of column 2 and is collected there, winning the level.
    const nlohmann::json j = Play(Header(2, "3/5") +
                                      "10 10 00\n"
                                      "10 10 00\n"
                                      "10 10 12\n"
                                      "10 10 10\n"
                                      "10 11 10\n"
                                      "ITEMS\n"
                                      "0 3 -\n"
                                      "2 4 -\n"
                                      "3 0 1\n"
                                      "2 1 4\n"
                                      "3 I1 1\n"
                                      "SWAP 1 3 right\n",
                                  true);
    EXPECT_EQ(j["destroyed"]["I1"], 1);
    EXPECT_EQ(j["state"], "Win");
}

TEST(Portals, AnIngredientOnAnEntryWithAFullExitStaysOnTheBoard) {
    const nlohmann::json j = Play(Header(2, "4/5") + kSquares +
                                      "ITEMS\n"
                                      "0 1 - 2\n"
                                      "1 4 - 4\n"
                                      "0 0 - 3\n"
                                      "0 2 - 1\n"
                                      "3 I1 - 4\n"
                                      "SWAP 0 0 down\n",
                                  true);
    EXPECT_TRUE(j["destroyed"].find("I1") == j["destroyed"].end()) << j["destroyed"];
    EXPECT_EQ(Column(j["rows"], 1).back(), '1') << "I1 still on the entry";
    EXPECT_EQ(j["state"], "Playing");
}

TEST(Portals, ABlockUpTheFeedingColumnCutsTheExitColumnOff) {
    // The solid block in column 1 stops new items there, and so for column 3 too: the squares
    // the portal can no longer fill may stay empty, and the quiet board says nothing of them.
    const nlohmann::json j = Play(Header(0, "4/5") +
                                      "10 10 00 12\n"
                                      "10 14 00 10\n"
                                      "10 10 00 10\n"
                                      "10 10 00 10\n"
                                      "10 11 00 10\n"
                                      "ITEMS\n"
                                      "0 3 - 2\n"
                                      "3 - - 1\n"
                                      "2 0 - 3\n"
                                      "4 2 - 1\n"
                                      "3 4 - 1\n"
                                      "SWAP 3 1 down\n",
                                  false, 3);
    EXPECT_EQ(j["violations"], nlohmann::json::array());
    EXPECT_EQ(Column(j["rows"], 3).substr(2), "423") << "column 1's three went through";
}

TEST(Portals, AnExitColumnFeedingTheEntryByItsSlidesStillSettles) {
    // The entry lies under an undestroyable block, so its squares fill only by slides from the
    // next column. Slides out of the exit's column into squares the refill reaches would carry
    // what came through on across the board, back to the entry's foot, pass after pass.
    const std::filesystem::path file = std::filesystem::path(VO_SOURCE_DIR) / "tests" / "tools" /
                                       "fixtures" / "portal-entry-under-block.txt";
    const std::string text = ReadWholeFile(file).value_or("");
    ASSERT_FALSE(text.empty()) << file;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        LabOptions options;
        options.seed = seed;
        options.frameStep = 1.f / 30;
        BoardLab lab(options);
        ScenarioError err;
        ASSERT_TRUE(lab.LoadLevelText(text, err)) << err.line << ": " << err.message;
        std::mt19937 pick(static_cast<uint32_t>(seed));
        for (int m = 0; m < 7 && lab.level().gameStatus() == GameState::Playing; ++m) {
            const std::vector<ScenarioSwap> legal = lab.LegalSwaps();
            if (legal.empty()) break;
            lab.PlaySwap(legal[pick() % legal.size()]);
            if (lab.level().gameStatus() != GameState::Playing) break;
            const std::string broken = CheckQuietBoard(lab.level().cascade);
            EXPECT_EQ(broken, "") << "seed " << seed << ", move " << m;
            if (!broken.empty()) break;
        }
        EXPECT_FALSE(lab.platform().world.log.Contains("Cascade stopped")) << "seed " << seed;
    }
}

}  // namespace vo::test
