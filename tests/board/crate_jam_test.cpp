// Crates and jam on small boards: a crate's three hits (one per cascade pass) and what it leaves,
// jam cleared with its fruit or shielded by a cage, and the spread of jam with the level's random.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/BoardFixture.h"

namespace vo::test {
namespace {

int JamSquares(const BoardFixture& b) {
    int n = 0;
    for (int r = 0; r < b.lm->maxRows; ++r)
        for (int c = 0; c < b.lm->maxCols; ++c)
            n += b.SquareAt(c, r)->HasJam() ? 1 : 0;
    return n;
}

std::string CrateLook(const BoardFixture& b, const Square* s) {
    return s->block.empty() ? ""
                            : b.SpriteName(s->block.back()->GetComponent<SpriteRenderer>()->sprite);
}

// Each pass is one hit whatever touches the crate in it; the third breaks it, and a layer under
// it stays for a later hit on the square, as under a solid block.
TEST(Crate, ThreeHitsOnePerPassAndTheLayerUnderItStays) {
    BoardFixture b({"- 1"}, {"28 10"});
    b.lm->SetTargetBlocks(1);
    Square* crate = b.SquareAt(0, 0);
    ASSERT_EQ(crate->type, SquareTypes::CRATE);
    EXPECT_EQ(crate->crateHits, 3);
    EXPECT_EQ(CrateLook(b, crate), "crate_3");

    struct Step {
        int hitsLeft;
        int score;
        const char* look;
    };
    const Step steps[] = {{2, 50, "crate_2"}, {1, 100, "crate_1"}};
    for (const Step& s : steps) {
        ++b.lm->board.hitPass;
        crate->DestroyBlock();
        crate->DestroyBlock();             // the same pass: no second hit
        b.SquareAt(1, 0)->DestroyBlock();  // a hit beside it in that pass: none either
        EXPECT_EQ(crate->crateHits, s.hitsLeft);
        EXPECT_EQ(LevelManager::Score, s.score);
        EXPECT_EQ(CrateLook(b, crate), s.look);
    }
    ++b.lm->board.hitPass;
    b.SquareAt(1, 0)->DestroyBlock();  // the last hit comes from beside it
    EXPECT_EQ(crate->type, SquareTypes::BLOCK);
    EXPECT_EQ(LevelManager::Score, 200);
    EXPECT_EQ(b.lm->TargetBlocks(), 1) << "the layer is still to clear";
    ++b.lm->board.hitPass;
    crate->DestroyBlock();
    EXPECT_EQ(crate->type, SquareTypes::EMPTY);
    EXPECT_EQ(b.lm->TargetBlocks(), 0);
}

// A crate fills its square: no item on it, none falls past it. A striped fruit's column hits it
// directly and through the fruit beside it on both sides: one hit for the pass.
TEST(Crate, FillsItsSquareAndAStripeThroughItIsOneHit) {
    BoardFixture b({"1", "-", "2", "0v"}, {"10", "18", "10", "10"});
    Square* crate = b.SquareAt(0, 1);
    EXPECT_EQ(crate->item.Get(), nullptr);
    EXPECT_TRUE(b.SquareAt(0, 2)->IsHaveSolidAbove());
    ++b.lm->board.hitPass;
    b.ItemAt(0, 3)->DestroyItem(true, "", false);
    ASSERT_TRUE(b.Settle());
    EXPECT_EQ(crate->type, SquareTypes::CRATE);
    EXPECT_EQ(crate->crateHits, 2);
    EXPECT_EQ(b.ItemAt(0, 2), nullptr) << "nothing fell past the crate";
}

// The fruit on jam goes: the jam goes too, for 100 points, and on a cover-layer level one less
// to clear. A cage on the jam shields it: its fruit's first match breaks the cage only.
TEST(Jam, ClearedWithItsFruitAndShieldedByACage) {
    BoardFixture b({"1 1 1", "2 3 2"}, {"30 30 10", "33 10 10"});
    b.lm->target = Target::BLOCKS;
    b.lm->SetTargetBlocks(3);
    ASSERT_EQ(JamSquares(b), 3);
    for (int c = 0; c < 3; ++c)
        b.ItemAt(c, 0)->DestroyItem(true, "", false);
    ASSERT_TRUE(b.Settle());
    EXPECT_FALSE(b.SquareAt(0, 0)->HasJam());
    EXPECT_FALSE(b.SquareAt(1, 0)->HasJam());
    EXPECT_EQ(b.lm->TargetBlocks(), 1);
    EXPECT_TRUE(b.lm->board.jamCleared);

    Square* caged = b.SquareAt(0, 1);
    caged->DestroyBlock();  // the caged fruit matched
    EXPECT_EQ(caged->type, SquareTypes::EMPTY);
    EXPECT_TRUE(caged->HasJam());
    caged->DestroyBlock();
    EXPECT_FALSE(caged->HasJam());
    EXPECT_EQ(b.lm->TargetBlocks(), 0);
}

// Jam spreads to one plain square beside it holding a plain fruit, drawn with the level's random
// among them in the board's walk (column by column, each from the bottom up; a square's
// neighbours bottom, top, left, right).
TEST(Jam, SpreadsToOneFreeNeighbourDrawnFromTheLevelsRandom) {
    int left = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        BoardFixture b({"1 2 3", "4 0h 1"}, {"10 30 10", "13 10 20"}, seed);
        b.lm->target = Target::BLOCKS;
        b.lm->SetTargetBlocks(1);
        Rng predict = b.hp.world.random;
        // (1,1) holds a striped fruit; (0,0) and (2,0) are free.
        const int pick = predict.Range(0, 2);
        b.lm->board.SpreadJam();
        EXPECT_EQ(JamSquares(b), 2);
        EXPECT_TRUE(b.SquareAt(pick == 0 ? 0 : 2, 0)->HasJam()) << "seed " << seed;
        EXPECT_EQ(b.hp.world.random.Next(), predict.Next()) << "one number drawn";
        EXPECT_EQ(b.lm->TargetBlocks(), 2);
        left += pick == 0;
    }
    EXPECT_GT(left, 3);
    EXPECT_LT(left, 17);
}

// With no square to take it nothing happens and no number is drawn.
TEST(Jam, WithoutAFreeNeighbourNothingIsDrawn) {
    BoardFixture b({"1 - I1", "- 0p 3"}, {"30 14 10", "10 10 20"});
    Rng before = b.hp.world.random;
    b.lm->board.SpreadJam();
    EXPECT_EQ(JamSquares(b), 1);
    EXPECT_EQ(b.hp.world.random.Next(), before.Next());
}

}  // namespace
}  // namespace vo::test
