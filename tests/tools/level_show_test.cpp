// velvet-levels show: the built board drawn as text, with its goal, limit, colours and stars.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/TempFolder.h"
#include "tools/LevelShow.h"

namespace vo::test {

using namespace vo::tools;

namespace {

// Every square kind once, plus the odd codes 43 (built plain) and 04 (built as a hole).
const char* const kLevel =
    "MODE 2\n"
    "SIZE 5/4\n"
    "LIMIT 0/15\n"
    "COLOR LIMIT 4\n"
    "STARS 500/1500/3000\n"
    "COLLECT COUNT 1/0\n"
    "COLLECT ITEMS 1/0\n"
    "00 10 20 50 13\n"
    "23 14 24 16 17\n"
    "43 04 57 10 10\n"
    "10 10 10 10 00\n";

// The counts follow from kLevel. Its 20 cells hold three holes (two 00 and the 04), which leaves
// 17 squares. Cover layers add up to 7: one each under 20, 10's neighbour 23 and 24, and two each
// under 50 and 57. Cages are 13 and 23, solid blocks 14 and 24.
TEST(LevelShow, DrawsTheBuiltBoardWithGoalAndLegend) {
    TempFolder dir;
    const std::string path = dir.Write("small.txt", kLevel);
    std::ostringstream out;
    EXPECT_EQ(RunShow(path, out), 0);
    EXPECT_EQ(out.str(),
              "(" + path + ")\n" +
                  "goal:     bring down 1 x ingredient 1\n"
                  "limit:    15 moves\n"
                  "colours:  4\n"
                  "stars:    500 / 1500 / 3000\n"
                  "board:    5 x 4, 17 squares, 3 holes, 7 cover layers, 2 cages, "
                  "2 solid blocks, 1 undestroyable block, 2 thriving blocks\n"
                  "\n"
                  "     0 1 2 3 4\n"
                  "   0   . 1 2 c\n"
                  "   1 C s S u t\n"
                  "   2 .   T . .\n"
                  "   3 . . . .\n"
                  "     v v v v v\n"
                  "\n"
                  "cover layers (under obstacles too):\n"
                  "     0 1 2 3 4\n"
                  "   0   . 1 2 .\n"
                  "   1 1 . 1 . .\n"
                  "   2 .   2 . .\n"
                  "   3 . . . .\n"
                  "\n"
                  "legend:   .  plain square      (blank) hole\n"
                  "          1  one cover layer   2  two cover layers\n"
                  "          c  cage              s  solid block\n"
                  "          u  undestroyable     t  thriving block\n"
                  "          C S U T  the same obstacle standing on cover layers\n"
                  "          v  exit for ingredients\n"
                  "\n" +
                  path +
                  ":1: warning: cover layers on a collect or ingredient level: the goal "
                  "panel shows the layers instead, and each cleared layer counts for the "
                  "first slot\n" +
                  path +
                  ":10: warning: cell 1 (43): 4 is no square kind (0 hole, 1 plain, 2 one "
                  "layer, 5 two layers, 3 jam, 6-9 belts); it is built as a plain square\n" +
                  path + ":10: warning: cell 2 (04): a hole carries no obstacle; it is ignored\n");
}

// Crates and jam: their letters, their counts, a grid of the jam under obstacles, their legend.
TEST(LevelShow, CratesAndJam) {
    TempFolder dir;
    // The cells 30, 33 and 34 make the three jam squares. On the board the cage and the solid
    // block hide the jam below them, so just 30 shows as j there, and the second grid has to show
    // all three.
    const std::string path = dir.Write("crates.txt",
                                       "MODE 3\nSIZE 4/2\nLIMIT 0/20\nCOLOR LIMIT 4\n"
                                       "STARS 100/200/300\n18 28 30 33\n34 10 10 10\n");
    std::ostringstream out;
    EXPECT_EQ(RunShow(path, out), 0);
    const std::string text = out.str();
    // Fragments are searched for instead of the whole text, so the wording around them may change
    // without breaking this test.
    for (const char* part :
         {"2 crates, 3 jam squares\n", "   0 k K j c\n   1 s . . .\n",
          "jam (under obstacles too):\n     0 1 2 3\n   0 . . j j\n   1 j . . .\n",
          "k  crate (three hits)   K  a crate on cover layers\n", "j  jam under the fruit\n"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

TEST(LevelShow, ABrokenFileIsReportedNotDrawn) {
    TempFolder dir;
    const std::string path = dir.Write("broken.txt", "SIZE 4/3\n10 10 10 10\n1\n");
    std::ostringstream out;
    EXPECT_EQ(RunShow(path, out), 1);
    // rfind with start position 0 can match only at the very beginning, so this means the output
    // starts with the path and line number.
    EXPECT_EQ(out.str().rfind(path + ":3: ", 0), 0u) << out.str();
    EXPECT_EQ(out.str().find("legend"), std::string::npos);
}

}  // namespace

// A board wider than five columns without an ingredient exit has no exit line under it; that
// line's trailing blanks once ran past the start of the text.
TEST(LevelShow, AWideBoardWithoutExitsHasNoExitLine) {
    TempFolder dir;
    const std::string path = dir.Write("wide.txt",
                                       "MODE 0\nSIZE 7/2\nLIMIT 0/20\nCOLOR LIMIT 5\n"
                                       "STARS 100/200/300\n10 10 10 10 10 10 10\n"
                                       "10 10 10 10 10 10 10\n");
    std::ostringstream out;
    EXPECT_EQ(RunShow(path, out), 0);
    // The last row must be followed directly by the blank line, with no line of exit marks or
    // trailing blanks between them.
    EXPECT_NE(out.str().find("   1 . . . . . . .\n\n"), std::string::npos) << out.str();
    // This also covers the legend, whose exit entry has a blank before its v.
    EXPECT_EQ(out.str().find(" v"), std::string::npos) << out.str();
}

}  // namespace vo::test
