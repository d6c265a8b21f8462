// Swipe input and swapping: which drag picks which neighbour, what refuses a swap, a swap undone
// without a line, and the swaps that stand with their effects.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "common/LabCase.h"
#include "platform/Camera.h"
#include "platform/World.h"
#include "ui/SoundBase.h"

namespace vo::test {

namespace {

const LabCase kNoLines{.items = {"0 1 2", "3 4 0", "1 2 3"}};

// How far the pointer went from the press (board units, y up) and which neighbour of the centre
// item that picks: the square, or (-1, -1) for none.
struct DragCase {
    const char* name;
    Vec3 pointerMove;
    int col, row;
};

class DragDirection : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragDirection, PicksTheNeighbourOrNothing) {
    const DragCase& c = GetParam();
    LabRun run = kNoLines.Run();
    Item* centre = run.At(1, 1);
    centre->dragThis = true;
    centre->WakeUpdate();
    centre->SwitchDirection(Vec3::Zero() - c.pointerMove);  // delta points back to the press
    if (c.col < 0) {
        EXPECT_FALSE(run.lm().DragBlocked());
        EXPECT_EQ(centre->switchDirection, Vec3::Zero());
        // Too short a drag goes on (the pointer may still move on); a diagonal one ends.
        EXPECT_EQ(centre->dragThis, c.pointerMove.Length() <= 0.1f);
        return;
    }
    EXPECT_TRUE(run.lm().DragBlocked()) << "the swap has started";
    EXPECT_EQ(centre->neighborSquare.Get(), run.lm().GetSquare(c.col, c.row));
}

INSTANTIATE_TEST_SUITE_P(Drags, DragDirection,
                         ::testing::Values(DragCase{"TenthOfAUnit", {0.1f, 0, 0}, -1, -1},
                                           DragCase{"JustOverToTheRight", {0.11f, 0, 0}, 2, 1},
                                           DragCase{"Left", {-0.3f, 0, 0}, 0, 1},
                                           DragCase{"UpTheScreen", {0, 0.3f, 0}, 1, 0},
                                           DragCase{"DownTheScreen", {0, -0.3f, 0}, 1, 2},
                                           DragCase{"ExactDiagonal", {0.4f, -0.4f, 0}, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Swipe, DragOffTheBoardEndsWithoutASwap) {
    LabRun run = kNoLines.Run();
    for (auto [col, row, dir] : {std::tuple{0, 0, SwapDir::Left}, std::tuple{2, 0, SwapDir::Up},
                                 std::tuple{2, 2, SwapDir::Right}, std::tuple{0, 2, SwapDir::Down}})
        EXPECT_FALSE(run.Swap(col, row, dir));
    EXPECT_EQ(run.Board(), kNoLines.items);
}

TEST(Swipe, CagedItemsNeitherMoveNorAreSwappedWith) {
    // Either swap would line up the 0s of the top row, but the 1 there is caged.
    LabRun run = LabCase{.items = {"0 1 0", "2 0 3"}, .squares = {"10 13 10"}}.Run();
    EXPECT_FALSE(run.Swap(1, 1, SwapDir::Up)) << "onto the cage";
    EXPECT_FALSE(run.Swap(1, 0, SwapDir::Down)) << "out of the cage";
    run.hp().Tap(run.lab->ScreenPointOf(1, 0));
    EXPECT_FALSE(run.At(1, 0)->dragThis) << "a press on a caged item starts no drag";
    EXPECT_EQ(run.Board(), (Rows{"0 1 0", "2 0 3"}));
    EXPECT_EQ(run.lm().Limit, 20);
}

TEST(Swipe, SwapWithoutALineGoesBackAndCostsNothing) {
    LabRun run = kNoLines.Run();
    World& w = run.hp().world;
    w.audio.Register("wrongMatch", 0.1f, [](std::vector<float>&) {});
    SoundBase::Instance->LoadClips();
    // Drive the pointer by hand to see how long the input stays locked.
    const Vec2 from = run.lab->ScreenPointOf(0, 0);
    const float px = 0.6f / Camera::main()->UnitsPerPixel();
    run.hp().PointerDown(from);
    run.hp().Step();
    double lockedAt = -1, freedAt = -1;
    for (int f = 1; f <= 60 && freedAt < 0; ++f) {
        if (f <= 6) run.hp().PointerMove(from + Vec2{px * static_cast<float>(f) / 6, 0});
        if (f == 7) run.hp().PointerUp(from + Vec2{px, 0});
        run.hp().Step();
        if (lockedAt < 0 && run.lm().DragBlocked()) lockedAt = w.time.time;
        if (lockedAt >= 0 && !run.lm().DragBlocked()) freedAt = w.time.time;
    }
    ASSERT_GE(lockedAt, 0) << "the swap never started";
    ASSERT_GE(freedAt, 0) << "the input was never freed";
    // Two legs of 0.2 s, each ending on a fixed step of 0.02 s, seen at a frame of 1/60 s.
    EXPECT_NEAR(freedAt - lockedAt, 0.4, 0.06);
    EXPECT_EQ(run.Board(), kNoLines.items);
    EXPECT_EQ(run.lm().Limit, 20);
    EXPECT_EQ(run.lm().moveID, 0);
    EXPECT_EQ(w.audio.played, (std::vector<std::string>{"wrongMatch"}));
    EXPECT_EQ(CheckQuietBoard(run.lm().cascade, {.refill = false}), "");
}

// A flick: press, move and release all arrive before one frame runs. With a line it swaps for
// one move; without one it slides back for none; either way no drag outlives it to fire later.
TEST(Swipe, FlickWithinOneFrameSwapsLikeADrag) {
    for (const bool line : {true, false}) {
        SCOPED_TRACE(line ? "with a line" : "without a line");
        const Rows board = line ? Rows{"0 1 0", "2 0 3", "1 2 1"} : kNoLines.items;
        LabRun run = LabCase{.items = board}.Run();
        const Vec2 from = run.lab->ScreenPointOf(1, 1), to = run.lab->ScreenPointOf(1, 0);
        run.hp().PointerDown(from);
        run.hp().PointerMove((from + to) * 0.5f);
        run.hp().PointerUp(to);
        run.hp().Step();
        EXPECT_TRUE(run.lm().DragBlocked()) << "the flick started no swap";
        run.hp().Advance(0.6);
        EXPECT_EQ(run.lm().Limit, line ? 19 : 20);
        if (!line) {
            EXPECT_EQ(run.Board(), board);
        }
        for (Item* it : run.lm().GetItems())
            EXPECT_FALSE(it && it->dragThis) << "a drag outlived its release";
    }
}

TEST(Swipe, ColourBombWithAPlainItemClearsItsColour) {
    LabRun run =
        LabCase{.items = {"B 1 2 1", "3 4 1 3", "1 2 3 4"}, .swaps = {"SWAP 0 0 right"}}.Run();
    EXPECT_EQ(run.lab->accepted(), std::vector<bool>{true});
    EXPECT_EQ(run.Destroyed("1"), 4);
    EXPECT_EQ(run.Destroyed("B"), 1);
    EXPECT_EQ(LevelManager::Score, 40) << "ten for each fruit, nothing for the bomb";
    EXPECT_EQ(run.lm().Limit, 19);
    EXPECT_EQ(run.Board(), (Rows{". . . .", ". 4 2 3", "3 2 3 4"}));
}

TEST(Swipe, TwoStripedItemsClearTheRowAndColumnOfTheDraggedOne) {
    LabRun run = LabCase{.items = {"1 2 3 4", "2 0h 0v 3", "3 4 1 2", "4 1 2 3"},
                         .swaps = {"SWAP 1 1 right"}}
                     .Run();
    EXPECT_EQ(run.lab->accepted(), std::vector<bool>{true});
    // Row 1 and column 2, where the dragged item went: seven items, the two striped ones included.
    EXPECT_EQ(run.Destroyed("0"), 2);
    EXPECT_EQ(run.Destroyed("1"), 1);
    EXPECT_EQ(run.Destroyed("2"), 2);
    EXPECT_EQ(run.Destroyed("3"), 2);
    EXPECT_EQ(run.Destroyed("4"), 0);
    EXPECT_EQ(CheckQuietBoard(run.lm().cascade, {.refill = false}), "");
}

TEST(Swipe, LineOfFourAtTheOtherSquareStripesTheOtherItem) {
    // Dragging the 0 up brings the 2 down into the row of 2s: the 2 makes the line, so it is
    // the one that turns striped, along the axis of the swap.
    LabRun run =
        LabCase{.items = {"1 3 2 4", "2 2 0 2", "3 4 1 3"}, .swaps = {"SWAP 2 1 up"}}.Run();
    EXPECT_EQ(run.lab->accepted(), std::vector<bool>{true});
    EXPECT_EQ(run.Destroyed("2"), 4);
    EXPECT_EQ(run.Board(), (Rows{". . 0 .", "1 3 2v 4", "3 4 1 3"}));
}

TEST(Swipe, HandBoostKeepsASwapWithoutALine) {
    LabRun run = kNoLines.Run();
    ASSERT_TRUE(run.lab->PressBoost(BoostType::Hand));
    EXPECT_TRUE(run.Swap(0, 0, SwapDir::Right));
    EXPECT_EQ(run.Board(), (Rows{"1 0 2", "3 4 0", "1 2 3"}));
    EXPECT_EQ(run.lm().Limit, 20) << "the boost pays for the move";
    EXPECT_EQ(run.lm().moveID, 0);
    EXPECT_EQ(run.lm().ActivatedBoost()->type, BoostType::None) << "and is used up";
}

TEST(Swipe, TwoIngredientsNeverSwapEvenWithTheHand) {
    LabRun run = LabCase{.items = {"I1 I2 2", "3 4 0"}}.Run();
    ASSERT_TRUE(run.lab->PressBoost(BoostType::Hand));
    EXPECT_FALSE(run.Swap(0, 0, SwapDir::Right));
    EXPECT_EQ(run.Board(), (Rows{"I1 I2 2", "3 4 0"}));
    EXPECT_EQ(run.lm().ActivatedBoost()->type, BoostType::Hand);
}

TEST(Swipe, TimedLevelCountsTheMoveButKeepsTheSeconds) {
    const LabCase c{.items = {"0 1 0", "1 0 2"},
                    .header = "MODE 0\nLIMIT 1/60\nCOLOR LIMIT 5\nSTARS 10/20/30\n"};
    // The level's clock runs; beside a twin left alone for as long, the swap costs no second.
    // One world a thread: the twin plays after the first has gone.
    double seconds = 0;
    int limitAfterSwap = 0;
    {
        LabRun swapped = c.Run();
        const double before = swapped.hp().world.time.time;
        EXPECT_TRUE(swapped.Swap(1, 0, SwapDir::Down));
        seconds = swapped.hp().world.time.time - before;
        limitAfterSwap = swapped.lm().Limit;
        EXPECT_EQ(swapped.lm().moveID, 1);
    }
    LabRun idle = c.Run();
    idle.hp().Advance(seconds);
    EXPECT_EQ(limitAfterSwap, idle.lm().Limit);
    EXPECT_LT(limitAfterSwap, 60) << "the clock ran";
}

TEST(Swipe, ArmedBombWithoutItsEffectLeavesThePressAlone) {
    LabRun run = kNoLines.Run();
    // An effect that nothing would ever finish: the board must not wait for it.
    run.hp().world.resources.RegisterTemplate("Prefabs/Effects/bomb", [](World& w, GameObject* p) {
        return w.CreateObject("bomb(Clone)", p);
    });
    ASSERT_TRUE(run.lab->PressBoost(BoostType::Bomb));
    run.hp().Tap(run.lab->ScreenPointOf(1, 1));
    EXPECT_TRUE(run.hp().world.log.Contains("Prefabs/Effects/bomb"));
    EXPECT_EQ(run.lm().ActivatedBoost()->type, BoostType::Bomb)
        << "still armed for when it can work";
    EXPECT_FALSE(run.lm().DragBlocked()) << "the board is not locked for an effect that never ends";
    EXPECT_FALSE(run.At(1, 1)->dragThis);
    EXPECT_EQ(run.hp().world.Find("GameField/bomb(Clone)"), nullptr);
}

}  // namespace

// Scale zero for good: the idle squash is stopped so it cannot grow the item back.
void Shrink(Item* it) {
    it->StopAllCoroutines();
    it->transform().localScale = {0, 0, 1};
}

TEST(Swipe, AnItemShrunkToNothingIsStillPressedAndStealsNoPress) {
    // A collider of zero scale has no inverse and takes points all around the board's origin;
    // the 0 shrunk in the corner must neither take the centre's press nor lose its own.
    LabRun centre = LabCase{.items = {"0 1 0", "2 0 1", "1 2 2"}}.Run();
    Shrink(centre.At(0, 0));
    EXPECT_TRUE(centre.Swap(1, 1, SwapDir::Up)) << "the centre 0 moves up into the row of 0s";

    LabRun corner = LabCase{.items = {"2 0 1", "0 2 2", "1 0 1"}}.Run();
    Shrink(corner.At(0, 0));
    EXPECT_TRUE(corner.Swap(0, 0, SwapDir::Down)) << "the shrunk 2 moves down into the row of 2s";
}

}  // namespace vo::test
