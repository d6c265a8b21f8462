// The quiet-board checker: a sound board passes, and each way of breaking one is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "common/LabCase.h"

namespace vo::test {

namespace {

// Each test starts a run of its own from this board, breaks it or leaves it alone, and reads the
// text CheckQuietBoard returns, where an empty string means nothing to report. No row or column
// holds three of a colour; the 2s meet only on a diagonal. The block at (1, 2) gives the cases a
// square where no item can be.
const LabCase kBoard{.items = {"0 1 2", "1 2 0", "2 - 1"},
                     .squares = {"10 10 10", "10 10 10", "10 14 10"}};

// `breakIt` changes the run in place. `says` need only occur somewhere in the report, since one
// change can cause several complaints: emptying (2, 0) yields both "belongs to no square" and "is
// empty but new items can reach it". `name` becomes part of the test name, so it must be unique
// and made of letters and digits.
struct Breakage {
    const char* name;
    std::function<void(LabRun&)> breakIt;
    const char* says;
};

class Invariants : public ::testing::TestWithParam<Breakage> {};

// The baseline for the cases below: with no complaint here, what they find comes from their own
// change.
TEST(InvariantsHold, OnASoundBoard) {
    LabRun run = kBoard.Run();
    EXPECT_EQ(CheckQuietBoard(run.lm().cascade), "");
}

TEST_P(Invariants, NameWhatIsBroken) {
    const Breakage& b = GetParam();
    LabRun run = kBoard.Run();
    b.breakIt(run);
    const std::string report = CheckQuietBoard(run.lm().cascade);
    EXPECT_NE(report.find(b.says), std::string::npos) << report;
    const std::string board = DrawBoard(run.lm().board);
    // Compares the report's tail with the drawing. The min keeps the unsigned subtraction from
    // wrapping when the report is the shorter of the two.
    EXPECT_EQ(report.substr(report.size() - std::min(report.size(), board.size())), board)
        << "the board is drawn after the list";
}

// Gives the square, while LabRun's own At gives the item; the breakages need both to set the two
// out of step.
Square* At(LabRun& r, int c, int row) {
    return r.lm().GetSquare(c, row);
}

INSTANTIATE_TEST_SUITE_P(
    Breakages, Invariants,
    ::testing::Values(
        Breakage{"ItemOnABlock",
                 [](LabRun& r) {
                     At(r, 1, 2)->GenItem(false);
                     // The one breakage that runs a frame, so that the new item has started before
                     // the check.
                     r.hp().Step();
                 },
                 "stands on (1, 2), where no item can be"},
        Breakage{"OneItemOnTwoSquares", [](LabRun& r) { At(r, 1, 1)->item = r.At(0, 0); },
                 "is on two squares, (0, 0) and (1, 1)"},
        Breakage{"ItemThinksItIsElsewhere", [](LabRun& r) { r.At(0, 0)->square = At(r, 2, 0); },
                 "on (0, 0) believes it is on (2, 0)"},
        Breakage{"ItemOnNoSquare", [](LabRun& r) { At(r, 2, 0)->item = nullptr; },
                 "belongs to no square"},
        Breakage{"EmptySquareNewItemsReach", [](LabRun& r) { At(r, 2, 0)->item = nullptr; },
                 "square (2, 0) is empty but new items can reach it"},
        Breakage{"LineLeft",
                 [](LabRun& r) {
                     // Row 0 reads 0 1 2, so two changes make it 0 0 0. Column 2 then has only two
                     // 0s, so no second line appears.
                     r.At(1, 0)->COLOR = 0;
                     r.At(2, 0)->COLOR = 0;
                 },
                 "a line of 3 of colour 0 is left from (0, 0) to (2, 0)"},
        Breakage{"DrawnAway", [](LabRun& r) { r.At(1, 0)->transform().localPosition.y += 1; },
                 "item 1 on (1, 0) is drawn away from its square"},
        Breakage{"StillFalling", [](LabRun& r) { r.At(1, 0)->falling = true; }, "is still falling"},
        Breakage{"CascadeRunning", [](LabRun& r) { r.lm().cascadesRunning = 1; },
                 "a cascade is still running"},
        Breakage{"InputLocked", [](LabRun& r) { r.lm().SetDragBlocked(true); },
                 "the input is still locked"},
        Breakage{"StripedWithoutColour",
                 [](LabRun& r) {
                     // A bomb's colour has no digit, hence the "?h" in the expected text.
                     r.At(0, 0)->currentType = ItemsTypes::HORIZONTAL_STRIPPED;
                     r.At(0, 0)->COLOR = kBombColor;
                 },
                 "item ?h on (0, 0) is a striped item of colour 555, not one of the level's "
                 "colours 0 to 4"},
        Breakage{"PackageBeyondTheColours",
                 [](LabRun& r) {
                     r.At(2, 0)->currentType = ItemsTypes::PACKAGE;
                     // 7 still prints as a digit but lies beyond colours 0 to 4.
                     r.At(2, 0)->COLOR = 7;
                 },
                 "item 7p on (2, 0) is a package of colour 7"},
        Breakage{"CrateWithoutHitsLeft",
                 [](LabRun& r) {
                     At(r, 1, 2)->type = SquareTypes::CRATE;
                     // One below the lowest allowed count.
                     At(r, 1, 2)->crateHits = 0;
                 },
                 "the crate on (1, 2) has 0 hits left, outside 1 to 3"},
        Breakage{"JamOnALayer",
                 [](LabRun& r) {
                     r.lm().board.AddJam(*At(r, 0, 0), false);
                     // The jam goes on while the square is still plain; the type changes under it
                     // afterwards.
                     At(r, 0, 0)->type = SquareTypes::BLOCK;
                 },
                 "jam lies on (0, 0), a cover layer"}),
    [](const auto& info) { return std::string(info.param.name); });

// A board of only colour bombs: bombs are all of one "colour" and line up like any other, and the
// striped items their lines of four leave must come out with a colour of the level.
TEST(InvariantsHold, AfterLinesOfColourBombs) {
    for (const char* swap : {"SWAP 0 0 right", "SWAP 1 1 down", "SWAP 2 2 right"}) {
        for (bool refill : {false, true}) {
            LabCase c{.items = {"B B B B", "B B B B", "B B B B", "B B B B"}, .swaps = {swap}};
            c.refill = refill;
            LabRun run = c.Run();
            // A "?" in a row would be a special left with the bombs' colour.
            for (const std::string& row : run.Board())
                EXPECT_EQ(row.find('?'), std::string::npos) << swap << "\n"
                                                            << DrawBoard(run.lm().board);
            // The checker must be told the same refill setting: without refill, the squares
            // emptied by the cascade are no fault.
            EXPECT_EQ(CheckQuietBoard(run.lm().cascade, {.refill = refill}), "") << swap;
        }
    }
}

}  // namespace

}  // namespace vo::test
