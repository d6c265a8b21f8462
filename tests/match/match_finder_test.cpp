// Line search: which lines the whole-board scan reports, what one square's search answers, and
// the clamped 3 x 3 neighbourhood.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/BoardFixture.h"

namespace vo::test {
namespace {

// A line as its squares "col,row" in board order, so results compare as text.
std::string Cells(const std::vector<Item*>& line) {
    // The pairs hold the row first, so that sorting gives board order, row by row, while the text
    // puts the column first. Items at 2,0 and 0,1 come out as "2,0 0,1". Each item must still be
    // on a square, since its square is read here without a check. An empty line gives an empty
    // string.
    std::vector<std::pair<int, int>> cells;
    for (const Item* it : line)
        cells.emplace_back(it->square->row, it->square->col);
    std::sort(cells.begin(), cells.end());
    std::string out;
    for (auto [r, c] : cells)
        out += (out.empty() ? "" : " ") + std::to_string(c) + "," + std::to_string(r);
    return out;
}

// Only the squares within a line are sorted. The lines keep the order they came in, so a
// comparison also pins the order of the scan.
std::vector<std::string> Lines(const std::vector<std::vector<Item*>>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        out.push_back(Cells(l));
    return out;
}

struct ScanCase {
    const char* name;
    std::vector<std::string> items;
    std::vector<std::string> squares;
    // Changes the finished board just before the scan, for state the item tokens don't set here;
    // nullptr leaves the board as built.
    std::function<void(BoardFixture&)> tweak;
    std::vector<std::string> lines;  // in the order the scan reports them
};

class BoardScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(BoardScan, ReportsTheLines) {
    const ScanCase& c = GetParam();
    BoardFixture b(c.items, c.squares);
    if (c.tweak) c.tweak(b);
    // The scan has to run before newCombines is read, because the next check expects the same
    // lines to be left there as were returned. A case with no lines needs both to be empty.
    EXPECT_EQ(Lines(b.lm->GetMatches(FindSeparating::NONE, 3)), c.lines);
    EXPECT_EQ(Lines(b.lm->newCombines), c.lines);
}

// Where two lines are expected, they are ordered by their first square, column by column. In Plus
// the row starts at 0,1 and so precedes the column starting at 1,0; in LShape the column starts at
// 0,0 and precedes the row starting at 0,2.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BoardScan,
    ::testing::Values(ScanCase{"RowOfFive",
                               {"0 1 0 1 0",  //
                                "2 2 2 2 2",  //
                                "1 0 1 0 1"},
                               {},
                               nullptr,
                               {"0,1 1,1 2,1 3,1 4,1"}},
                      // The corner of an L is in both lines.
                      ScanCase{"LShape",
                               {"1 0 2",  //
                                "1 2 0",  //
                                "1 1 1"},
                               {},
                               nullptr,
                               {"0,0 0,1 0,2", "0,2 1,2 2,2"}},
                      ScanCase{"Plus",
                               {"0 1 0",  //
                                "1 1 1",  //
                                "0 1 0"},
                               {},
                               nullptr,
                               {"0,1 1,1 2,1", "1,0 1,1 1,2"}},
                      ScanCase{
                          "SpecialsMatchByColour", {"1h 1 1p B"}, {}, nullptr, {"0,0 1,0 2,0"}},
                      ScanCase{"EmptySquareBreaksTheRun", {"1 1 . 1 1"}, {}, nullptr, {}},
                      ScanCase{"HoleBreaksTheRun", {"1 1 - 1 1"}, {"10 10 00 10 10"}, nullptr, {}},
                      ScanCase{"IngredientCutsTheRun", {"1 1 I1 1 1"}, {}, nullptr, {}},
                      ScanCase{"DestroyingItemCutsTheRun",
                               {"1 1 1 1 1"},
                               {},
                               [](BoardFixture& b) { b.ItemAt(2, 0)->destroying = true; },
                               {}},
                      ScanCase{"OnlyFallingIgnoresOldItems",
                               {"1 1 1 1"},
                               {},
                               [](BoardFixture& b) {
                                   b.lm->onlyFalling = true;
                                   // Item 2 is left out, so the new items form runs of two and
                                   // one, and four items of one colour still give no line.
                                   for (int c : {0, 1, 3})
                                       b.ItemAt(c, 0)->justCreatedItem = true;
                               },
                               {}},
                      ScanCase{"OnlyFallingNewItemsForm",
                               {"1 1 1 1"},
                               {},
                               [](BoardFixture& b) {
                                   b.lm->onlyFalling = true;
                                   // The old item at 0,0 has the same colour and touches the run,
                                   // yet the expected line starts at 1,0.
                                   for (int c : {1, 2, 3})
                                       b.ItemAt(c, 0)->justCreatedItem = true;
                               },
                               {"1,0 2,0 3,0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindMatchesAround, ReportsTheColumnBeforeTheRowAndHonoursTheAxis) {
    BoardFixture b({"0 1 0",  //
                    "1 1 1",  //
                    "0 1 0"});
    // This square lies in a row line and a column line at once. One search answers with a single
    // line, so the row shows up only when the horizontal axis is asked for.
    Square* centre = b.SquareAt(1, 1);
    EXPECT_EQ(Cells(centre->FindMatchesAround(FindSeparating::NONE, 3)), "1,0 1,1 1,2");
    EXPECT_EQ(Cells(centre->FindMatchesAround(FindSeparating::HORIZONTAL, 3)), "0,1 1,1 2,1");
    EXPECT_EQ(Cells(centre->FindMatchesAround(FindSeparating::VERTICAL, 3)), "1,0 1,1 1,2");
    // A column line with no row line: the row-only search finds nothing.
    EXPECT_TRUE(b.SquareAt(1, 0)->FindMatchesAround(FindSeparating::HORIZONTAL, 3).empty());
    // The 0 in the corner has a 1 to its right and a 1 below. A square without a line gives an
    // empty list, not a list with its own item.
    EXPECT_TRUE(b.SquareAt(0, 0)->FindMatchesAround(FindSeparating::NONE, 3).empty());
}

TEST(GetItemsAround, ClampsAtTheEdgeAndKeepsNineEntries) {
    BoardFixture b({"0 1 2",  //
                    "3 4 0",  //
                    "1 .  3"});
    const auto at = [&](int c, int r) { return b.ItemAt(c, r); };
    using V = std::vector<Item*>;
    // The nine entries run row by row. For 0,0 the columns -1, 0, 1 clamp to 0, 0, 1 and the rows
    // do the same, so the corner item appears four times. Code that walks the result must expect
    // repeats.
    EXPECT_EQ(b.lm->GetItemsAround(b.SquareAt(0, 0)),
              (V{at(0, 0), at(0, 0), at(1, 0), at(0, 0), at(0, 0), at(1, 0), at(0, 1), at(0, 1),
                 at(1, 1)}));
    // Here columns and rows both clamp to 1, 2, 2. The empty square 1,2 keeps its place as nullptr
    // and comes up twice, so entries need a null check.
    EXPECT_EQ(b.lm->GetItemsAround(b.SquareAt(2, 2)),
              (V{at(1, 1), at(2, 1), at(2, 1), nullptr, at(2, 2), at(2, 2), nullptr, at(2, 2),
                 at(2, 2)}));
}

}  // namespace
}  // namespace vo::test
