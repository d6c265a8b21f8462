// Hits on squares: what one hit removes, which neighbours it breaks, the layer counter, and the
// spread of thriving blocks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/BoardFixture.h"
#include "platform/Physics.h"

namespace vo::test {
namespace {

using Cell = std::pair<int, int>;

// Reads the board back in the notation the fixture is built from, one string per row, so the
// expected squares can be written like the starting ones.
std::vector<std::string> Codes(const BoardFixture& b) {
    std::vector<std::string> out;
    for (int r = 0; r < b.lm->maxRows; ++r) {
        std::string line;
        for (int c = 0; c < b.lm->maxCols; ++c)
            line += (c ? " " : "") + SquareCode(b.SquareAt(c, r));
        out.push_back(line);
    }
    return out;
}

// One board, what is done to it and what must be left. Cells are column first, then row, and most
// boards are a single row, so the second number is usually 0.
struct HitCase {
    const char* name;
    std::vector<std::string> items;
    std::vector<std::string> squares;
    std::vector<Cell> destroy;  // items destroyed (with score), as a line would be
    std::vector<Cell> hits;     // then direct hits on squares
    // Put into the counter by hand, not worked out from the squares, so it has to agree with them:
    // a 50 square counts as two layers, a 20 or 23 square as one. TwoLayersTakeTwoHits has 50 and
    // 20, hence 3.
    int layersBefore;
    std::vector<std::string> after;
    int layersAfter;
    int score;
};

class SquareHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(SquareHit, RemovesWhatItShould) {
    const HitCase& c = GetParam();
    BoardFixture b(c.items, {c.squares});
    // Must come before the first hit, because every layer removed is taken off this number.
    b.lm->SetTargetBlocks(c.layersBefore);
    std::vector<Item*> line;
    // All the items are looked up before any is destroyed. A striped item at the front clears its
    // row, and a lookup by cell after that could find the cell empty.
    for (auto [col, row] : c.destroy)
        line.push_back(b.ItemAt(col, row));
    for (Item* it : line)
        it->DestroyItem(true, "", false);
    // The line's effects must be over before the direct hits. In TwoLayersTakeTwoHits the line
    // turns 50 into 20, and only then does the extra hit turn 20 into 10.
    ASSERT_TRUE(b.Settle());
    // A direct hit goes to the square itself and needs no item on it, which makes it possible to
    // strike blocks that cannot hold one.
    for (auto [col, row] : c.hits)
        b.SquareAt(col, row)->DestroyBlock();
    // The whole board is compared, so a neighbour that breaks when it should not is caught as well
    // as one that fails to break.
    EXPECT_EQ(Codes(b), std::vector<std::string>{c.after});
    EXPECT_EQ(b.lm->TargetBlocks(), c.layersAfter);
    // Score is a static member shared by every board. The exact totals below only hold if each
    // case starts from 0.
    EXPECT_EQ(LevelManager::Score, c.score);
}

// The scores add up from 10 for each item and 100 for each block, cage or layer removed.
// SolidNextToALineBreaks: 3 * 10 + 100 = 130. StripedLineThroughBlocks: four items make 40, and
// the solid block, the cage and the thriving block make 300, together 340; cells 1 and 2 are in
// both the destroy list and the cleared row, yet each item is paid once. TwoLayersTakeTwoHits: 30
// + 3 * 100 = 330.
INSTANTIATE_TEST_SUITE_P(Hits, SquareHit,
                         ::testing::Values(HitCase{"SolidNextToALineBreaks",
                                                   {"1 1 1 -"},
                                                   {"10 10 10 14"},
                                                   {{0, 0}, {1, 0}, {2, 0}},
                                                   {},
                                                   0,
                                                   {"10 10 10 10"},
                                                   0,
                                                   130},
                                           HitCase{"SolidTwoSquaresAwayStays",
                                                   {"1 1 1 2 -"},
                                                   {"10 10 10 10 14"},
                                                   {{0, 0}, {1, 0}, {2, 0}},
                                                   {},
                                                   0,
                                                   {"10 10 10 10 14"},
                                                   0,
                                                   30},
                                           HitCase{"UndestroyableNeverChangesNorPassesOn",
                                                   {"- - 1"},
                                                   {"14 16 10"},
                                                   {},
                                                   {{1, 0}},
                                                   0,
                                                   {"14 16 10"},
                                                   0,
                                                   0},
                                           HitCase{"SolidHitDoesNotPassOn",
                                                   {"- - 1"},
                                                   {"14 14 10"},
                                                   {},
                                                   {{0, 0}},
                                                   0,
                                                   {"10 14 10"},
                                                   0,
                                                   100},
                                           HitCase{"OpenSquareBreaksBothSolidNeighbours",
                                                   {"- . -"},
                                                   {"14 10 14"},
                                                   {},
                                                   {{1, 0}},
                                                   0,
                                                   {"10 10 10"},
                                                   0,
                                                   200},
                                           // The row clear breaks the solid and thriving blocks in
                                           // it; the cage goes only with the item destroyed in it,
                                           // and a layer without an item is not touched.
                                           HitCase{"StripedLineThroughBlocks",
                                                   {"1h 1 1 - 2 - ."},
                                                   {"10 10 10 14 23 17 20"},
                                                   {{0, 0}, {1, 0}, {2, 0}},
                                                   {},
                                                   2,
                                                   {"10 10 10 10 20 10 20"},
                                                   2,
                                                   340},
                                           HitCase{"TwoLayersTakeTwoHits",
                                                   {"1 1 1"},
                                                   {"50 20 10"},
                                                   {{0, 0}, {1, 0}, {2, 0}},
                                                   {{0, 0}},
                                                   3,
                                                   {"10 10 10"},
                                                   0,
                                                   330},
                                           HitCase{"CageOverALayer",
                                                   {"1 1 1"},
                                                   {"23 10 10"},
                                                   {{0, 0}, {1, 0}, {2, 0}},
                                                   {},
                                                   1,
                                                   {"20 10 10"},
                                                   1,
                                                   130},
                                           HitCase{"CageOverALayerThenTheLayer",
                                                   {"1 1 1"},
                                                   {"23 10 10"},
                                                   {{0, 0}, {1, 0}, {2, 0}},
                                                   {{0, 0}},
                                                   1,
                                                   {"10 10 10"},
                                                   0,
                                                   230}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SquareHit, ABrokenBlockIsThrownOffAndGoesAfterOneAndAHalfSeconds) {
    BoardFixture b({"- . ."}, {"14 20 10"});
    // The references are taken before the hits, because a hit empties the square's list and the
    // objects could no longer be reached through it. A Ref tests false once its object is gone,
    // which the last checks rely on.
    Ref<GameObject> solid = b.SquareAt(0, 0)->block.back();
    Ref<GameObject> layer = b.SquareAt(1, 0)->block.back();
    b.SquareAt(0, 0)->DestroyBlock();
    b.SquareAt(1, 0)->DestroyBlock();
    // The square is free at once, while the thrown object lives on by itself. Anything asking the
    // square about its blocks must not wait for the animation.
    EXPECT_TRUE(b.SquareAt(0, 0)->block.empty());
    EXPECT_EQ(solid->sortingOrder, 4);
    auto* body = solid->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->simulated);
    // Positive y points up, so the piece is first tossed upwards.
    EXPECT_GT(body->velocity.y, 0);
    EXPECT_EQ(b.Played("block_destroy"), 1) << "a layer is peeled quietly";
    EXPECT_FALSE(layer->activeSelf()) << "a layer is hidden at once";
    // The two advances add up to 1.4 and then 1.6 seconds, one on each side of the 1.5 second
    // lifetime. The hidden layer has to last as long as the visible block.
    b.hp.Advance(1.4);
    EXPECT_TRUE(solid && layer);
    b.hp.Advance(0.2);
    EXPECT_FALSE(solid || layer);
}

// Thriving growth draws 0..4 for each neighbour that can hold an item, bottom, top, left, right,
// and the first one drawn 0 that is a plain square with a plain item is overgrown.
TEST(ThrivingGrowth, EachNeighbourInTurnOneInFiveAndAtMostOne) {
    int grew = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // The thriving square sits in the middle, and all four neighbours are plain squares with
        // plain items, so the draw alone decides. Colours 0 and 1 alternate, so no two neighbours
        // match and no line can disturb the board.
        BoardFixture b({"0 1 0",  //
                        "1 - 1",  //
                        "0 1 0"},
                       {"10 10 10",  //
                        "10 17 10",  //
                        "10 10 10"},
                       seed);
        // A copy of the generator, made after the board is built because building may draw too. It
        // foretells the numbers GrowThriving will get without using them up. A draw slipped in
        // between here and that call would put the two out of step.
        Rng predict = b.hp.world.random;
        // Row 0 is the top, so {1, 2} is the square below the centre and {1, 0} the one above. A
        // change to the order in which neighbours are tried has to be repeated here.
        const Cell order[] = {{1, 2}, {1, 0}, {0, 1}, {2, 1}};
        const Cell* expected = nullptr;
        for (const Cell& n : order)
            if (predict.Range(0, 5) == 0) {
                // Points into the array, not at a loop copy, since n is a reference; it stays
                // valid for the rest of this seed's checks.
                expected = &n;
                break;
            }
        b.lm->GrowThriving();
        b.hp.Step();
        int thriving = 0;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                thriving += b.SquareAt(c, r)->type == SquareTypes::THRIVING;
        // The original square plus at most one new one. Counting the whole board also catches
        // growth in a corner or in a second neighbour.
        EXPECT_EQ(thriving, expected ? 2 : 1) << "seed " << seed;
        if (expected) {
            EXPECT_EQ(b.SquareAt(expected->first, expected->second)->type, SquareTypes::THRIVING)
                << "seed " << seed;
            // The overgrown square loses its item: a thriving block does not share its cell with
            // one.
            EXPECT_EQ(b.ItemAt(expected->first, expected->second), nullptr);
            ++grew;
        }
    }
    // With four neighbours the chance is 1 - 0.8^4 = 0.59, so about 24 of the 40 boards grow. The
    // bounds are wide, and the seeds are fixed, so the count is the same on every run.
    EXPECT_GT(grew, 10);  // about 59% of boards grow
    EXPECT_LT(grew, 35);
}

TEST(ThrivingGrowth, NoneAfterAMoveThatBrokeOneAndTheFlagIsCleared) {
    // Without the flag each board would grow with a chance of 1 - 0.8^2 = 0.36 from its two side
    // neighbours. Ten seeds make it unlikely, about 1 in 100, that none would grow by luck alone.
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        BoardFixture b({"1 - 1"}, {"10 17 10"}, seed);
        b.lm->thrivingBlockDestroyed = true;
        b.lm->GrowThriving();
        // GrowThriving uses the flag up, so a broken block holds growth back for one call and the
        // next call draws again.
        EXPECT_FALSE(b.lm->thrivingBlockDestroyed);
        EXPECT_EQ(b.SquareAt(0, 0)->type, SquareTypes::EMPTY);
        EXPECT_EQ(b.SquareAt(2, 0)->type, SquareTypes::EMPTY);
    }
}

TEST(ThrivingGrowth, NeverOntoLayersCagesHolesSpecialsOrIngredients) {
    // Above is a layer, to the left a cage and to the right a hole. Below is a plain square whose
    // item changes with each round, so there only the item can forbid growth. That neighbour is
    // drawn first, with one chance in five, and 15 seeds make it likely that its turn comes up at
    // least once.
    for (const char* below : {"1h", "I1", "2p", "B"})
        for (uint64_t seed = 1; seed <= 15; ++seed) {
            BoardFixture b({"0 1 0",  //
                            "1 - -",  //
                            std::string("0 ") + below + " 0"},
                           {"10 20 10",  //
                            "13 17 00",  //
                            "10 10 10"},
                           seed);
            b.lm->GrowThriving();
            // The extra parentheses keep the preprocessor from taking the commas between the
            // braces as separators of macro arguments.
            EXPECT_EQ(Codes(b), (std::vector<std::string>{"10 20 10", "13 17 00", "10 10 10"}))
                << below << " seed " << seed;
        }
}

}  // namespace
}  // namespace vo::test
