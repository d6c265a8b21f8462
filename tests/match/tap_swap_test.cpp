// Tap-tap swapping: with the option on, a tap chooses a fruit and a tap on its neighbour swaps
// them as a drag would; a tap elsewhere moves the choice, a second tap on the chosen fruit lets it
// go, and a caged fruit is never chosen. With the option off a tap does nothing.
#include <gtest/gtest.h>

#include <string>

#include "common/LabCase.h"
#include "match/TapSwap.h"
#include "profile/ProfileKeys.h"

namespace vo::test {

namespace {

// Swapping the top 1 down lines up the 0s of the top row.
const LabCase kBoard{.items = {"0 1 0 3", "1 0 2 4", "2 3 4 1"},
                     .squares = {"10 10 10 10", "10 10 10 10", "10 10 10 13"}};

struct TapCase {
    const char* name;
    bool option;
    std::vector<std::pair<int, int>> taps;  // squares, in order
    bool swapped;
    int chosenCol, chosenRow;  // -1: nothing chosen at the end
};

class TapTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapTap, ChoosesAndSwaps) {
    const TapCase& c = GetParam();
    LabRun run = kBoard.Run();
    run.hp().world.prefs.SetInt(PrefKeys::TapToSwap, c.option ? 1 : 0);
    for (auto [col, row] : c.taps) {
        run.hp().Tap(run.lab->ScreenPointOf(col, row));
        ASSERT_TRUE(run.hp().RunUntil([&] { return !run.lm().DragBlocked(); }, 5));
    }
    EXPECT_EQ(run.lm().moveID, c.swapped ? 1 : 0);
    if (c.swapped) {
        EXPECT_EQ(Tokens(run.Board()[0])[0], ".") << "the line of 0s went";
    }
    const TapSwap* tap = run.lm().gameObject()->GetComponent<TapSwap>();
    const Item* chosen = tap ? tap->chosen() : nullptr;
    if (c.chosenCol < 0) {
        EXPECT_EQ(chosen, nullptr);
        EXPECT_EQ(run.hp().world.Find("TapChoice"), nullptr) << "no ring is left behind";
    } else {
        EXPECT_EQ(chosen, run.At(c.chosenCol, c.chosenRow));
        ASSERT_NE(chosen, nullptr);
        EXPECT_NE(chosen->transform().Find("TapChoice"), nullptr) << "the chosen fruit is ringed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Taps, TapTap,
    ::testing::Values(TapCase{"OffDoesNothing", false, {{1, 0}, {1, 1}}, false, -1, -1},
                      TapCase{"OneTapChooses", true, {{1, 0}}, false, 1, 0},
                      TapCase{"NeighbourSwaps", true, {{1, 0}, {1, 1}}, true, -1, -1},
                      TapCase{"NeighbourSwapsEitherWay", true, {{1, 1}, {1, 0}}, true, -1, -1},
                      TapCase{"FarTapMovesTheChoice", true, {{1, 0}, {3, 1}}, false, 3, 1},
                      TapCase{"SecondTapLetsGo", true, {{1, 0}, {1, 0}}, false, -1, -1},
                      TapCase{"CagedIsNeverChosen", true, {{3, 2}}, false, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TapTap, ASwapThatMakesNoLineGoesBackAndCostsNothing) {
    LabRun run = kBoard.Run();
    run.hp().world.prefs.SetInt(PrefKeys::TapToSwap, 1);
    run.hp().Tap(run.lab->ScreenPointOf(0, 0));
    run.hp().Tap(run.lab->ScreenPointOf(1, 0));
    ASSERT_TRUE(run.hp().RunUntil([&] { return !run.lm().DragBlocked(); }, 5));
    EXPECT_EQ(run.Board(), kBoard.items);
    EXPECT_EQ(run.lm().moveID, 0);
}

}  // namespace

}  // namespace vo::test
