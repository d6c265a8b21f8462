// Destroying items: each special's effect on its own, the special a marked item leaves behind,
// and the rules that keep a chain of destruction sound (no double count, no lost square, no
// endless wait for an explosion).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/BoardFixture.h"
#include "match/CombineManager.h"
#include "match/ItemAnimEvents.h"

namespace vo::test {
namespace {

using Cell = std::pair<int, int>;

void DestroyAt(BoardFixture& b, const std::vector<Cell>& cells) {
    std::vector<Item*> items;
    for (auto [c, r] : cells)
        items.push_back(b.ItemAt(c, r));
    for (Item* it : items)
        it->DestroyItem(true, "", false);
}

struct EffectCase {
    const char* name;
    std::vector<std::string> items;
    std::vector<std::string> squares;
    std::vector<Cell> destroy;
    std::vector<std::string> after;
    std::vector<std::string> sounds;  // each played at least once
};

class SpecialAlone : public ::testing::TestWithParam<EffectCase> {};

TEST_P(SpecialAlone, DestroysItsArea) {
    const EffectCase& c = GetParam();
    BoardFixture b(c.items, c.squares);
    DestroyAt(b, c.destroy);
    ASSERT_TRUE(b.Settle());
    EXPECT_EQ(b.Rows(), c.after);
    for (const std::string& clip : c.sounds)
        EXPECT_GE(b.Played(clip), 1) << clip;
}

INSTANTIATE_TEST_SUITE_P(
    Effects, SpecialAlone,
    ::testing::Values(
        // The row goes, colour bombs and ingredients stay, the solid block in it breaks.
        EffectCase{"HorizontalClearsItsRow",
                   {"1h 1 1 2 B I1 - 3",  //
                    "0  2 0 2 0 2  0 2"},
                   {"10 10 10 10 10 10 14 10",  //
                    "10 10 10 10 10 10 10 10"},
                   {{0, 0}, {1, 0}, {2, 0}},
                   {". . . . B I1 . .",  //
                    "0 2 0 2 0 2 0 2"},
                   {"strippedExplosion", "destroy_0"}},
        EffectCase{"VerticalClearsItsColumn",
                   {"0 2  0",  //
                    "1 1v 1",  //
                    "0 B  0"},
                   {},
                   {{1, 1}},
                   {"0 . 0",  //
                    "1 . 1",  //
                    "0 B 0"},
                   {"strippedExplosion"}},
        // A row clear reaching a vertical striped item sets off its column too.
        EffectCase{"RowClearFiresTheColumnOfAStripedItemInIt",
                   {"0  4  0 3",  //
                    "1h 2v 3 3",  //
                    "0  4  0 3"},
                   {},
                   {{0, 1}},
                   {"0 . 0 3",  //
                    ". . . .",  //
                    "0 . 0 3"},
                   {"strippedExplosion"}},
        EffectCase{"PackageClearsItsBlock",
                   {"0 1 2  3 4",  //
                    "1 2 3  4 0",  //
                    "2 3 4p 0 1",  //
                    "3 4 0  1 2",  //
                    "4 0 1  2 3"},
                   {},
                   {{2, 2}},
                   {"0 1 2 3 4",  //
                    "1 . . . 0",  //
                    "2 . . . 1",  //
                    "3 . . . 2",  //
                    "4 0 1 2 3"},
                   {"destroyPackage", "explosion"}},
        // In a corner the clamped neighbourhood repeats the edge: four items go.
        EffectCase{"PackageInACornerClearsTwoByTwo",
                   {"4p 1 2",  //
                    "3  4 0",  //
                    "1  2 3"},
                   {},
                   {{0, 0}},
                   {". . 2",  //
                    ". . 0",  //
                    "1 2 3"},
                   {"destroyPackage"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The colour effect takes every item of the colour, specials included, and they fire in turn;
// the colour bomb that sets it off is not among them.
TEST(ColourBomb, DestroysItsColourAndSetsOffItsSpecials) {
    BoardFixture b({"1  2 1h",  //
                    "2  1 2",   //
                    "1p 3 B"});
    b.ItemAt(2, 2)->DestroyColor(1);
    ASSERT_TRUE(b.Settle());
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{". . .", ". . 2", ". . B"}));
    EXPECT_EQ(b.Played("colorBombExpl"), 1);
}

// A marked item leaves its special on its own square once the line's explosions are over.
TEST(SpecialCreation, AMarkedPlainItemLeavesItsSpecialAfterTheExplosions) {
    BoardFixture b({"1 1 1 1 2",  //
                    "0 2 0 2 0"});
    b.lm->lastDraggedItem = b.ItemAt(3, 0);
    b.ItemAt(3, 0)->moveDirection = {1.2f, 0};
    for (const auto& group : b.lm->combineManager->GetCombine())
        for (Item* it : group)
            it->DestroyItem(true, "", false);
    EXPECT_EQ(b.ItemAt(3, 0), nullptr);
    b.hp.Advance(kWhileExploding);
    EXPECT_EQ(b.ItemAt(3, 0), nullptr) << "made before the explosions ended";
    ASSERT_TRUE(b.Settle());
    b.hp.RunUntil([&] { return b.NothingFalling(); }, 2);
    EXPECT_EQ(b.Rows()[0], ". . . 1h 2");
    EXPECT_EQ(b.Played("appearStipedColorBomb"), 1);
    EXPECT_EQ(LevelManager::Score, 40);
}

TEST(Destruction, FreesTheSquareAtOnceAndCountsAnItemOnce) {
    BoardFixture b({"1 2 3"});
    Item* it = b.ItemAt(0, 0);
    it->DestroyItem(true, "", false);
    it->DestroyItem(true, "", false);
    EXPECT_TRUE(it->destroying);
    EXPECT_EQ(b.ItemAt(0, 0), nullptr);
    EXPECT_EQ(LevelManager::Score, 10);
    b.hp.Advance(kWhileExploding);
    EXPECT_FALSE(it->animationFinished) << "a plain item lasts as long as its explosion";
    ASSERT_TRUE(b.Settle(1));
    EXPECT_EQ(LevelManager::Score, 10);
    EXPECT_EQ(b.Rows()[0], ". 2 3");
}

TEST(Destruction, NeverFreesASquareThatHoldsAnotherItem) {
    BoardFixture b({"1 2"});
    Item* stale = b.ItemAt(0, 0);
    Item* other = b.ItemAt(1, 0);
    stale->square = b.SquareAt(1, 0);  // an item that still names a square it has left
    stale->DestroyItem(true, "", false);
    EXPECT_EQ(b.ItemAt(1, 0), other);
    EXPECT_EQ(b.ItemAt(0, 0), stale);
}

// Twenty explosions are pooled; the twenty-first item has none and must not wait for one.
TEST(Destruction, ItemsBeyondTheExplosionPoolStillFinish) {
    BoardFixture b({"0 1 2 3 4 0 1",  //
                    "1 2 3 4 0 1 2",  //
                    "2 3 4 0 1 2 3"});
    std::vector<Cell> all;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c)
            all.emplace_back(c, r);
    DestroyAt(b, all);
    EXPECT_TRUE(b.Settle(1.5));
    EXPECT_EQ(LevelManager::Score, 210);
}

// A pooled explosion comes back after its second and plays again for the next item.
TEST(Destruction, AReturnedExplosionPlaysAgain) {
    BoardFixture b({"1 2 3"});
    for (int c : {0, 1}) {
        const Ref<Item> it = b.ItemAt(c, 0);
        it->DestroyItem(true, "", false);
        b.hp.Advance(kWhileExploding);
        ASSERT_TRUE(it);
        EXPECT_FALSE(it->animationFinished);
        b.hp.Advance(0.4);
        EXPECT_FALSE(it) << "removed once its explosion ended";
        b.hp.Advance(0.6);  // every explosion is back in the pool
    }
}

TEST(Destruction, AnExplosionThatGoesAwayReleasesItsItem) {
    BoardFixture b({"1 2 3"});
    Item* it = b.ItemAt(1, 0);
    it->DestroyItem(true, "", false);
    GameObject* lent = nullptr;
    for (const Ref<GameObject>& e : b.lm->itemExplPool)
        if (auto* ev = e ? e->GetComponent<ItemAnimEvents>() : nullptr; ev && ev->item == it)
            lent = e.Get();
    ASSERT_NE(lent, nullptr);
    b.hp.world.Destroy(lent);
    b.hp.Step();
    EXPECT_TRUE(b.Settle(0.1));
}

TEST(Destruction, TimeBonusAddsFiveSecondsOnlyWhilePlaying) {
    for (GameState state : {GameState::Playing, GameState::PreWinAnimations}) {
        BoardFixture b({"1 2 3"});
        b.lm->limitType = LIMIT::TIME;
        b.lm->Limit = 20;
        b.lm->SetGameStatus(state);
        GameObject* bonus = b.hp.world.Instantiate("Prefabs/5sec", b.ItemAt(0, 0)->gameObject());
        bonus->name = "5sec";
        b.ItemAt(0, 0)->DestroyItem(true, "", false);
        EXPECT_EQ(b.lm->Limit, state == GameState::Playing ? 25 : 20);
        EXPECT_NE(bonus->parent(), b.ItemAt(0, 0) ? b.ItemAt(0, 0)->gameObject() : nullptr);
        ASSERT_TRUE(b.Settle());
    }
}

// The rebuild of a board: plain items go (smoothly or with their explosion), specials and
// ingredients stay, and the squares are free for the refill at once.
TEST(Destruction, DestroyItemsKeepsSpecialsAndFreesTheSquares) {
    for (bool smooth : {true, false}) {
        BoardFixture b({"1 2h 3",  //
                        "B I1 0p"});
        b.lm->DestroyItems(smooth);
        EXPECT_EQ(b.Rows(), (std::vector<std::string>{". 2h .", "B I1 0p"}));
        EXPECT_EQ(LevelManager::Score, 0);
        b.hp.Advance(1.2);
        int itemObjects = 0;
        for (GameObject* obj : b.field->children())
            itemObjects += obj->GetComponent<Item>() != nullptr;
        EXPECT_EQ(itemObjects, 4) << "the removed items' objects are gone";
    }
}

}  // namespace
}  // namespace vo::test

namespace vo::test {
namespace {

// Through the cascade: nothing falls into the square of a marked item before its special is
// made there, and the board ends sound.
TEST(Destruction, TheCascadeWaitsForTheSpecialBeforeItemsFall) {
    BoardFixture b({"2 3 2 3 2",  //
                    "3 2 3 2 3",  //
                    "1 1 1 1 0"});
    b.lm->noRefill = true;
    b.lm->SetDragBlocked(true);
    b.lm->lastDraggedItem = b.ItemAt(3, 2);
    b.ItemAt(3, 2)->moveDirection = {1.2f, 0};
    b.lm->FallingDown();
    ASSERT_TRUE(b.hp.RunUntil([&] { return b.lm->cascadesRunning == 0; }, 10));
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{". . . 3 2", "2 3 2 2 3", "3 2 3 1h 0"}));
    EXPECT_EQ(CheckQuietBoard(b.lm->cascade, {.refill = false}), "");
}

}  // namespace
}  // namespace vo::test

namespace vo::test {
namespace {

// Whatever took the square meanwhile keeps it: the special is not made on top of it.
TEST(Destruction, ASpecialIsNotMadeOnASquareThatIsTakenMeanwhile) {
    BoardFixture b({"1 2 3"});
    Item* marked = b.ItemAt(0, 0);
    marked->nextType = ItemsTypes::HORIZONTAL_STRIPPED;
    marked->DestroyItem(true, "", false);
    Item* mover = b.ItemAt(1, 0);
    b.SquareAt(1, 0)->item = nullptr;
    b.SquareAt(0, 0)->item = mover;
    mover->square = b.SquareAt(0, 0);
    ASSERT_TRUE(b.Settle());
    EXPECT_EQ(b.ItemAt(0, 0), mover);
    EXPECT_TRUE(b.hp.world.log.Contains("its special item is not made"));
}

// Every destruction happens once, so a board of specials setting each other off comes to an end.
TEST(Destruction, ABoardOfSpecialsClearsWithoutEndlessChains) {
    std::vector<std::string> rows;
    const char* kinds[] = {"h", "v", "p"};
    for (int r = 0; r < 9; ++r) {
        std::string line;
        for (int c = 0; c < 9; ++c)
            line += (c ? " " : "") + std::to_string((c + r) % 5) + kinds[(c + 2 * r) % 3];
        rows.push_back(line);
    }
    BoardFixture b(rows);
    b.ItemAt(4, 4)->DestroyItem(true, "", false);
    ASSERT_TRUE(b.Settle(5));
    for (const std::string& row : b.Rows())
        EXPECT_EQ(row, ". . . . . . . . .");
    EXPECT_EQ(LevelManager::Score, 810);
}

// Leaving the level while effects are still under way: nothing touches the removed board.
TEST(Destruction, ClearingTheBoardDuringEffectsIsSafe) {
    BoardFixture b({"1 2 B B 2 1 0",  //
                    "0 4p 2 1 2 3p 4"});
    b.lm->noRefill = true;
    Item* package = b.ItemAt(5, 1);
    b.ItemAt(2, 0)->CheckChocoBomb(b.ItemAt(2, 0), b.ItemAt(3, 0));
    package->DestroyItem(true, "", false);
    b.hp.Advance(0.35);
    b.lm->ClearBoard();
    int cascades = 0;
    for (int i = 0; i < 180; ++i) {
        b.hp.Step();
        cascades = std::max(cascades, b.lm->cascadesRunning);
    }
    EXPECT_EQ(b.field->children().size(), 0u);
    EXPECT_EQ(cascades, 0) << "the sweep of a cleared board started a cascade";
}

}  // namespace
}  // namespace vo::test
