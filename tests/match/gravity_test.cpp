// Gravity and refill: falls through holes and into and out of cages, the diagonal slide past
// blocks, refill that stops under solid blocks, ingredients leaving at the bottom, long gaps.
#include <gtest/gtest.h>

#include <string>

#include "common/LabCase.h"

namespace vo::test {

namespace {

struct GravityCase {
    const char* name;
    LabCase board;
    Rows expected;                    // "*": any item (refill on)
    Rows squares = {};                // the final square codes, when the case is about them
    const char* destroyed = nullptr;  // a colour key that must have been destroyed once
};

// Three items over nineteen empty rows and the line that is cleared under them: a gap of twenty,
// which one gravity phase closes (one more and they would slide off diagonally first).
Rows TallColumn() {
    Rows r{"3 2 4"};
    r.insert(r.end(), 19, ". . .");
    r.insert(r.end(), {"0 1 0", "1 0 2"});
    return r;
}

Rows TallColumnSettled() {
    Rows r(20, ". . .");
    r.insert(r.end(), {"3 2 4", "1 1 2"});
    return r;
}

class Gravity : public ::testing::TestWithParam<GravityCase> {};

TEST_P(Gravity, SettlesAsTheRulesSay) {
    const GravityCase& c = GetParam();
    LabRun run = c.board.Run();
    ASSERT_TRUE(run.loaded);
    ASSERT_EQ(run.lab->accepted(), std::vector<bool>(c.board.swaps.size(), true));
    EXPECT_TRUE(RowsMatch(run.Board(), c.expected));
    if (!c.squares.empty()) {
        EXPECT_EQ(run.Squares(), c.squares);
    }
    if (c.destroyed) {
        EXPECT_EQ(run.Destroyed(c.destroyed), 1) << c.destroyed;
    }
    InvariantOptions inv;
    inv.refill = c.board.refill;
    EXPECT_EQ(CheckQuietBoard(run.lm().cascade, inv), "");
}

// Every case clears a line of three with the swap in its last rows; what stands above falls.
INSTANTIATE_TEST_SUITE_P(
    Cases, Gravity,
    ::testing::Values(
        GravityCase{"ThroughAHole",
                    {.items = {"2 3 4", "- 4 3", "0 1 0", "1 0 2"},
                     .squares = {"10 10 10", "00 10 10"},
                     .swaps = {"SWAP 1 2 down"}},
                    {". . .", "- 3 4", "2 4 3", "1 1 2"}},
        GravityCase{"IntoAndOutOfACage",
                    {.items = {"2 4 3", "3 1 4", ". 2 1", "0 1 0", "1 0 2"},
                     .squares = {"10 10 10", "10 10 10", "13 10 10"},
                     .swaps = {"SWAP 1 3 down"}},
                    {". . .", ". 4 3", "2 1 4", "3 2 1", "1 1 2"},
                    {"10 10 10", "10 10 10", "13 10 10", "10 10 10", "10 10 10"}},
        GravityCase{"DiagonalSlideUnderASolidBlock",
                    {.items = {"3 - 4", "4 . 3", "2 . 4", "0 1 0", "1 0 2"},
                     .squares = {"10 14 10"},
                     .swaps = {"SWAP 1 3 down"}},
                    // Under the block only slides fill the column: 4 and 3 of column 0 step down
                    // and right, and column 0 is left to what falls after them.
                    {". - .", ". . 4", ". 3 3", "2 4 4", "1 1 2"}},
        GravityCase{"RefillStopsUnderASolidBlock",
                    {.items = {"3 - 4", "4 . 3", "2 . 4", "0 1 0", "1 0 2"},
                     .squares = {"10 14 10"},
                     .swaps = {"SWAP 1 3 down"},
                     .refill = true},
                    {"* - *", "* * *", "* * *", "* * *", "* * *"},
                    {"10 14 10", "10 10 10", "10 10 10", "10 10 10", "10 10 10"}},
        GravityCase{"IngredientLeavesAtTheBottom",
                    {.items = {". 2 3", "I1 0 2", "0 1 0"}, .swaps = {"SWAP 1 2 up"}},
                    // The ingredient's square is then filled by a slide from the upper right.
                    {". . .", ". . 3", "2 1 2"},
                    {},
                    "I1"},
        GravityCase{"AGapOfTwentyInOnePhase",
                    {.items = TallColumn(), .swaps = {"SWAP 1 20 down"}},
                    TallColumnSettled()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST(Fall, ShortMovesAreInstantLongOnesAnimated) {
    LabRun run = LabCase{.items = {"0 1", "2 3"}}.Run();
    ASSERT_TRUE(run.loaded);
    Item* it = run.At(0, 0);
    Square* home = it->square.Get();
    for (float lift : {0.5f, 2.0f}) {
        SCOPED_TRACE(lift);
        it->transform().SetPosition(home->ItemRestPosition() + Vec3{0, lift, 0});
        Task fall = it->FallingCor(home, true);
        EXPECT_EQ(fall.IsDone(), lift <= 0.5f);
        EXPECT_EQ(it->falling, lift > 0.5f);
        run.hp().Advance(1);
        EXPECT_TRUE(fall.IsDone());
        EXPECT_FALSE(it->falling);
        EXPECT_LT(Distance(it->transform().position(), home->ItemRestPosition()), 1e-4f);
    }
}

}  // namespace vo::test
