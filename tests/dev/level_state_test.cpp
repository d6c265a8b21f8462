// The level-state file: F5 writes the board as a board-lab scenario, F9 puts its pieces back; a
// broken or ill-fitting file is refused with one line and leaves the board as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DevLevel.h"
#include "board/Item.h"
#include "dev/PieceEdit.h"
#include "platform/Text.h"
#include "tools/Scenario.h"

namespace vo::test {
namespace {

std::string ReadFile(const std::filesystem::path& p) {
    return ReadWholeFile(p).value_or("");
}

// Where item row k (from 0) of a dump starts.
size_t ItemRow(const std::string& text, int k) {
    size_t at = text.find("ITEMS\n") + 6;
    for (int i = 0; i < k; ++i)
        at = text.find('\n', at) + 1;
    return at;
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

TEST(LevelStateTest, DumpIsAScenarioOfTheBoardAsItStands) {
    DevLevel d;
    ASSERT_TRUE(d.started);
    d.w.hp.PressKey(Key::F5);
    const std::string text = ReadFile(d.folder.path() / "levelstate.txt");
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(d.w.hp.world.log.Contains("Board of level 901 saved to "));

    // The level lines read like the level file: a fresh board still has all its squares.
    EXPECT_NE(text.find("MODE 0\nSIZE 6/6\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 100/200/300\n"
                        "COLLECT COUNT 0/0\nCOLLECT ITEMS 0/0\n"
                        "00 10 10 10 10 10\n10 20 50 13 10 10\n10 10 14 10 10 10\n"
                        "10 10 10 10 16 10\n"),
              std::string::npos)
        << text;
    // The board lab reads it, and its item rows are the board's pieces.
    const ScenarioParse lab = ReadScenario(text);
    ASSERT_TRUE(lab.ok()) << lab.error.message;
    std::string rows;
    for (const ScenarioRow& row : lab.scenario->rows) {
        for (size_t c = 0; c < row.tokens.size(); ++c)
            rows += (c ? " " : "") + row.tokens[c].Text();
        rows += "\n";
    }
    EXPECT_EQ(rows, d.w.Pieces());
    // Where no item can be: the hole, the solid block, the undestroyable block.
    EXPECT_EQ(Piece::On(d.w.lm->GetSquare(0, 0)).Text(), "-");
    EXPECT_EQ(Piece::On(d.w.lm->GetSquare(2, 2)).Text(), "-");
    EXPECT_EQ(Piece::On(d.w.lm->GetSquare(4, 3)).Text(), "-");
}

TEST(LevelStateTest, ReloadPutsBackEveryPieceItsColourAndKind) {
    DevLevel d;
    ASSERT_TRUE(d.started);
    d.w.hp.PressKey(Key::F5);
    const std::string saved = d.w.Pieces();

    // Specials of every kind and other colours, as a designer would set them up by hand.
    SetPiece(*d.w.ItemAt(1, 1), ItemsTypes::PACKAGE, 2);
    SetPiece(*d.w.ItemAt(3, 1), ItemsTypes::BOMB, 0);
    SetPiece(*d.w.ItemAt(0, 4), ItemsTypes::HORIZONTAL_STRIPPED, 1);
    SetPiece(*d.w.ItemAt(5, 5), ItemsTypes::VERTICAL_STRIPPED, 3);
    ASSERT_NE(d.w.Pieces(), saved);

    d.w.hp.PressKey(Key::F9);
    EXPECT_EQ(d.w.Pieces(), saved);
    EXPECT_TRUE(d.w.hp.world.log.Contains("Board loaded from "));
    // The pictures follow the pieces: a bomb turned back into a fruit shows that fruit.
    Item* was = d.w.ItemAt(3, 1);
    EXPECT_EQ(was->currentType, ItemsTypes::NONE);
    EXPECT_EQ(was->debugType, ItemsTypes::NONE);
    EXPECT_EQ(was->sprRenderer->sprite, was->items[size_t(was->COLOR)]);

    // And the other way: a dump with specials in it loads them.
    SetPiece(*d.w.ItemAt(1, 1), ItemsTypes::PACKAGE, 2);
    d.w.hp.PressKey(Key::F5);
    const std::string withPackage = d.w.Pieces();
    SetPiece(*d.w.ItemAt(1, 1), ItemsTypes::NONE, 0);
    d.w.hp.PressKey(Key::F9);
    EXPECT_EQ(d.w.Pieces(), withPackage);
    EXPECT_EQ(d.w.ItemAt(1, 1)->COLOR, 2);
    // A few frames on, the item's own step has not undone the hand-set kind.
    d.w.hp.Advance(0.5);
    EXPECT_EQ(d.w.ItemAt(1, 1)->currentType, ItemsTypes::PACKAGE);
}

TEST(LevelStateTest, ABrokenOrIllFittingFileChangesNothingAndSaysWhyOnce) {
    DevLevel d;
    ASSERT_TRUE(d.started);
    d.w.hp.PressKey(Key::F5);
    const std::filesystem::path file = d.folder.path() / "levelstate.txt";
    const std::string good = ReadFile(file);
    // Row 0 starts on the hole, row 1 on a plain fruit.
    const size_t row0 = ItemRow(good, 0), row1 = ItemRow(good, 1);
    const auto with = [&](size_t at, size_t n, const std::string& to) {
        return std::string(good).replace(at, n, to);
    };
    const size_t row0End = good.find('\n', row0);
    const size_t lastBlank = good.rfind(' ', row0End);

    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"empty", "", "there is no SIZE line"},
        {"no ITEMS line", with(good.find("ITEMS\n"), 6, ""), "there is no ITEMS line"},
        {"a word that is no piece", with(row0, 1, "x"), "\"x\" is not a piece"},
        {"a short row", with(lastBlank, row0End - lastBlank, ""),
         "the row has 5 pieces; SIZE says 6"},
        {"a missing row", good.substr(0, good.rfind('\n', good.size() - 2) + 1),
         "there are 5 item rows; SIZE says 6"},
        {"another board's size", "SIZE 5/5\nITEMS\n" + Repeat("0 1 2 3 0\n", 5),
         "it is for a board of 5 x 5 squares, this level's board is 6 x 6"},
        {"a piece on the hole", with(row0, 1, "0"),
         "column 0, row 0 holds \"-\" on the board but \"0\" in the file"},
        {"a colour the level does not use", with(row1, 1, "5"),
         "column 0, row 1: colour 5 is not one of this level's 4 colours"},
        {"an ingredient that was not there", with(row1, 1, "I1"),
         "ingredients stay where they are"},
    };
    const std::string before = d.w.Pieces();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        const size_t from = d.w.LogSize();
        d.w.hp.PressKey(Key::F9);
        EXPECT_EQ(d.w.Pieces(), before);
        const std::vector<std::string> lines = d.w.LinesSince(from);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("levelstate.txt was not loaded, the board is unchanged: ", 0), 0u)
            << lines[0];
        EXPECT_NE(lines[0].find(c.why), std::string::npos) << lines[0];
    }

    std::filesystem::remove(file);
    d.w.hp.PressKey(Key::F9);
    EXPECT_TRUE(d.w.hp.world.log.Contains("does not exist; F5 writes it"));
    EXPECT_EQ(d.w.Pieces(), before);
}

TEST(LevelStateTest, ARunWithoutAFolderKeepsNoFileAndSaysSo) {
    DevLevel d;
    ASSERT_TRUE(d.started);
    DevTools::Instance->board.stateFile.folder.clear();
    d.w.hp.PressKey(Key::F5);
    d.w.hp.PressKey(Key::F9);
    EXPECT_TRUE(d.w.hp.world.log.Contains("The board was not saved: this run keeps no files"));
    EXPECT_TRUE(d.w.hp.world.log.Contains("levelstate.txt was not loaded"));
    EXPECT_TRUE(std::filesystem::is_empty(d.folder.path()));
}

}  // namespace
}  // namespace vo::test
