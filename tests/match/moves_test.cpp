// Move availability: the move the hint finder picks, the hint's timing and its cancelling by a
// move, the reshuffle of a board without moves, and the recolouring of fresh items.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "common/LabCase.h"
#include "match/AI.h"
#include "platform/World.h"

namespace vo::test {

namespace {

struct HintCase {
    const char* name;
    LabCase board;
    // The item to move and where it goes; none when the board has no move the finder knows.
    std::optional<std::tuple<int, int, SwapDir>> move;
    CombineType shape = CombineType::LShape;
};

Vec3 Screen(SwapDir d) {
    switch (d) {
        case SwapDir::Left:
            return {-1, 0, 0};
        case SwapDir::Right:
            return {1, 0, 0};
        case SwapDir::Up:
            return {0, 1, 0};
        case SwapDir::Down:
            return {0, -1, 0};
    }
    return {};
}

// The same swap as the lab lists it: from the left or upper square, to the right or down.
ScenarioSwap Normal(int col, int row, SwapDir d) {
    switch (d) {
        case SwapDir::Left:
            return {0, col - 1, row, SwapDir::Right};
        case SwapDir::Up:
            return {0, col, row - 1, SwapDir::Down};
        default:
            return {0, col, row, d};
    }
}

class Hint : public ::testing::TestWithParam<HintCase> {};

TEST_P(Hint, FindsTheOneMove) {
    const HintCase& c = GetParam();
    LabRun run = c.board.Run();
    AI& ai = run.lab->hints();
    const bool found = ai.FindPossibleMove();
    ASSERT_EQ(found, c.move.has_value()) << DrawBoard(run.lm().board);
    if (!found) return;
    const auto [col, row, dir] = *c.move;
    EXPECT_EQ(ai.tipItem.Get(), run.At(col, row));
    EXPECT_EQ(ai.vDirection, Screen(dir));
    EXPECT_EQ(ai.combineType, c.shape);
    EXPECT_EQ(ai.nextMoveItems.size(), 3u);
    // Each board has exactly one legal swap, found by brute force: the hint must be it.
    const auto legal = run.lab->LegalSwaps();
    ASSERT_EQ(legal.size(), 1u);
    const ScenarioSwap hint = Normal(col, row, dir);
    EXPECT_EQ(std::tie(legal[0].col, legal[0].row, legal[0].dir),
              std::tie(hint.col, hint.row, hint.dir));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Hint,
    ::testing::Values(
        HintCase{"GapInARow",  // A A B A: the last A moves left into B's place
                 {.items = {"2 3 4 1", "3 4 1 2", "4 1 2 3", "2 3 4 1", "0 0 1 0"}},
                 std::tuple{3, 4, SwapDir::Left}},
        HintCase{"MoverInTheLastRow",
                 {.items = {"2 3 4", "4 0 2", "3 0 4", "2 4 3", "4 0 2"}},
                 std::tuple{1, 4, SwapDir::Up}},
        HintCase{"SideItemIntoAColumnGap",
                 {.items = {"2 0 3", "4 1 0", "3 0 2"}},
                 std::tuple{2, 1, SwapDir::Left},
                 CombineType::VShape},
        HintCase{"ItemBelowIntoARowGap",
                 {.items = {"3 2 4", "0 4 0", "2 0 3"}},
                 std::tuple{1, 2, SwapDir::Up},
                 CombineType::VShape},
        HintCase{"OnlyMoverIsCaged",
                 {.items = {"0 0 1 0", "2 3 4 2"}, .squares = {"10 10 10 13"}},
                 std::nullopt},
        HintCase{"ColourBombButNoLine", {.items = {"B 1 2", "3 4 0", "1 2 3"}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Hints, ShownTwoSecondsAfterTheCascadeAndCancelledByAMove) {
    // After the line of 0s goes, the 4s of row 2 still make a move.
    LabCase board{.items = {"0 1 0 2", "1 0 2 3", "4 2 4 1", "3 4 1 4"}};
    LabRun run = board.Run();
    AI& ai = run.lab->hints();
    ASSERT_TRUE(run.Swap(1, 0, SwapDir::Down));
    run.hp().Advance(1.9);
    EXPECT_EQ(ai.tipsShown, 0);
    run.hp().Advance(0.3);
    EXPECT_EQ(ai.tipsShown, 1) << "two seconds after the board went quiet";
    run.hp().Advance(2.0);
    EXPECT_EQ(ai.tipsShown, 2) << "and again while nothing happens";

    LabRun again = board.Run();
    ASSERT_TRUE(again.Swap(1, 0, SwapDir::Down));
    again.hp().Advance(1.5);
    ASSERT_TRUE(again.Swap(1, 2, SwapDir::Down)) << "the 4s of row 2";
    EXPECT_EQ(again.lab->hints().tipsShown, 0)
        << "the hint under way when the player moved is dropped";
}

TEST(Reshuffle, BoardWithoutMovesIsRefilledWithoutLines) {
    LabRun run = LabCase{.items = {"0 1 2 3", "2 3h 0 1", "1 I1 3 2", "3 0 1 0"}}.Run();
    World& w = run.hp().world;
    GameObject* canvas = w.CreateObject("Canvas");
    GameObject* notice = w.CreateObject("NoMoreMatches", canvas);
    notice->SetActive(false);
    Item* striped = run.At(1, 1);
    Item* ingredient = run.At(1, 2);
    Item* plain = run.At(0, 0);
    ASSERT_TRUE(run.lab->LegalSwaps().empty());

    run.lab->hints().CheckPossibleCombines();  // as entering play starts it
    run.hp().Advance(1.1);
    EXPECT_EQ(run.lm().gameStatus(), GameState::RegenLevel);
    EXPECT_TRUE(notice->activeSelf());
    ASSERT_TRUE(run.hp().RunUntil([&] { return run.lm().gameStatus() == GameState::Playing; }, 5));
    ASSERT_TRUE(run.lab->RunUntilQuiet(5));
    run.hp().Advance(1.0);  // the old fruits fade out

    EXPECT_EQ(run.At(1, 1), striped) << "specials stay where they are";
    EXPECT_EQ(run.At(1, 2), ingredient);
    EXPECT_NE(run.At(0, 0), plain) << "plain items are replaced";
    EXPECT_EQ(CheckQuietBoard(run.lm().cascade), "");
}

TEST(Reshuffle, FreshItemsInALineAreRecolouredOldOnesAreNot) {
    LabRun run = LabCase{.items = {"0 1 2 3", "2 3 0 1", "1 2 3 4"}}.Run();
    LevelManager& lm = run.lm();
    for (int c = 0; c < 3; ++c) {
        run.At(c, 0)->COLOR = 4;  // three new items dropped in side by side
        run.At(c, 0)->justCreatedItem = true;
        run.At(c, 2)->COLOR = 0;  // a line among items that were there before
    }
    lm.RegenMatches(true);
    run.hp().Advance(0.2);
    EXPECT_FALSE(run.At(0, 0)->COLOR == 4 && run.At(1, 0)->COLOR == 4 && run.At(2, 0)->COLOR == 4);
    EXPECT_EQ(run.Board()[2], "0 0 0 4");
    EXPECT_FALSE(lm.onlyFalling);
}

TEST(Reshuffle, OneColourLevelStillOpensForPlay) {
    // Such a level cannot lose its lines; the first fill gives up recolouring instead of hanging.
    BoardLab lab;
    ScenarioError err;
    ASSERT_TRUE(
        lab.LoadLevelText("MODE 0\nSIZE 4/4\nLIMIT 0/10\nCOLOR LIMIT 1\nSTARS 1/2/3\n", err));
    EXPECT_TRUE(lab.platform().world.log.Contains(
        "Lines are left on the board after 100 recolouring rounds"));
    EXPECT_FALSE(lab.level().DragBlocked());
    EXPECT_EQ(lab.level().gameStatus(), GameState::Playing);
}

}  // namespace

}  // namespace vo::test
