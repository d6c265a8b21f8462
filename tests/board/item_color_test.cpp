// New items: where they are made, how their colour avoids their neighbours, ingredient seeding,
// the time bonus, special items at start-up and the idle animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "common/BoardFixture.h"

namespace vo::test {

namespace {

// The board with every plain item written as "*", to compare where ingredients are.
std::string Mask(const std::string& board) {
    std::string out;
    for (char ch : board) {
        const bool digit = ch >= '0' && ch <= '9';
        const bool alone = out.empty() || out.back() == ' ' || out.back() == '\n';
        out.push_back(digit && alone ? '*' : ch);
    }
    return out;
}

TEST(GenItem, MakesAnItemInPlaceOrAboveToFallIn) {
    BoardFixture f;
    ASSERT_TRUE(f.Build(LevelText("10 00 10")));
    EXPECT_EQ(f.SquareAt(1, 0)->GenItem(false), nullptr) << "a hole gets no item";

    Square* s = f.SquareAt(0, 0);
    Item* resting = s->GenItem(false);
    ASSERT_NE(resting, nullptr);
    EXPECT_EQ(s->item.Get(), resting);
    EXPECT_EQ(resting->square.Get(), s);
    EXPECT_EQ(resting->gameObject()->parent(), f.field)
        << "items belong to the board, beside their squares";
    EXPECT_FLOAT_EQ(resting->transform().localScale.x, 0.6f);
    EXPECT_FLOAT_EQ(resting->transform().localScale.y, 0.6f);
    EXPECT_NEAR(Distance(resting->transform().position(), s->ItemRestPosition()), 0, 1e-4);
    EXPECT_FALSE(resting->justCreatedItem);

    Item* dropping = f.SquareAt(2, 0)->GenItem(true);
    ASSERT_NE(dropping, nullptr);
    const Vec3 rest = f.SquareAt(2, 0)->ItemRestPosition();
    EXPECT_NEAR(dropping->transform().position().y, rest.y + 3, 1e-4);
    EXPECT_NEAR(dropping->transform().position().z, rest.z, 1e-4);
    EXPECT_TRUE(dropping->justCreatedItem);
}

// ---- neighbour rules ----

struct NeighbourCase {
    const char* name;
    const char* cells;  // a 4 x 2 board
    const char* items;
    int col, row;  // the item that draws a new colour
    int exceptColor;
    std::set<int> allowed;
    std::set<int> mustSee;  // drawn at least once over the seeds
};
void PrintTo(const NeighbourCase& c, std::ostream* os) {
    *os << c.name;
}

class NeighbourRules : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(NeighbourRules, DrawOnlyAllowedColours) {
    const NeighbourCase& c = GetParam();
    BoardFixture f;
    ASSERT_TRUE(f.Build(LevelText(c.cells, "MODE 0\nLIMIT 0/20\nCOLOR LIMIT 4\n")));
    f.Place(c.items);
    Item* item = f.ItemAt(c.col, c.row);
    ASSERT_NE(item, nullptr);
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        f.hp.world.random.Seed(seed);
        item->GenColor(c.exceptColor, false);
        EXPECT_EQ(f.lm->lastRandColor, item->COLOR);
        EXPECT_EQ(f.SpriteName(item->sprRenderer->sprite), "item_" + std::to_string(item->COLOR));
        seen.insert(item->COLOR);
    }
    for (int colour : seen)
        EXPECT_TRUE(c.allowed.count(colour)) << "drew " << colour;
    for (int colour : c.mustSee)
        EXPECT_TRUE(seen.count(colour)) << "never drew " << colour;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NeighbourRules,
    ::testing::Values(
        // Left, right and lower neighbours hold 0, 1 and 2: only 3 is left.
        NeighbourCase{"ThreeNeighboursLeaveTheFourth",
                      "10 10 10 10\n10 10 10 10",
                      "3 0 3 1\n. . 2 .",
                      2,
                      0,
                      -1,
                      {3},
                      {3}},
        // In column 1 the left neighbour (3) is not looked at.
        NeighbourCase{"ColumnOneIgnoresItsLeft",
                      "10 10 10 10\n10 10 10 10",
                      "3 0 1 0\n. 2 . .",
                      1,
                      0,
                      -1,
                      {0, 3},
                      {0, 3}},
        NeighbourCase{"AboveIsNeverConsulted",
                      "10 10 10 10\n10 10 10 10",
                      ". . 0 .\n. 1 3 2",
                      2,
                      1,
                      -1,
                      {0, 3},
                      {0, 3}},
        NeighbourCase{"ExceptedColourIsAvoided",
                      "10 10 10 10\n10 10 10 10",
                      "3 0 3 1\n. . . .",
                      2,
                      0,
                      3,
                      {2},
                      {2}},
        // Nothing left to choose: any colour, the excepted one included.
        NeighbourCase{"NoCandidateMeansAnyColour",
                      "10 10 10 10\n10 10 10 10",
                      "3 0 3 1\n. . 2 .",
                      2,
                      0,
                      3,
                      {0, 1, 2, 3},
                      {0, 3}},
        // A caged left neighbour counts; a caged right or lower neighbour does not.
        NeighbourCase{"CagesOnTheRightAndBelowAreIgnored",
                      "10 13 10 13\n10 10 13 10",
                      "3 0 3 1\n. . 2 .",
                      2,
                      0,
                      -1,
                      {1, 2, 3},
                      {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ItemColour, FirstFillAvoidsTheNeighboursAlreadyThere) {
    // Filled from the left and from the bottom up, an item sees its lower neighbour and (from
    // column 2 on) its left one before it draws.
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        BoardFixture f(seed);
        std::string cells;
        for (int r = 0; r < 9; ++r)
            cells += "10 10 10 10 10 10 10 10 10\n";
        ASSERT_TRUE(f.Build(LevelText(cells)));
        f.Fill();
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                const int colour = f.ItemAt(c, r)->COLOR;
                ASSERT_GE(colour, 0);
                ASSERT_LT(colour, 5);
                if (r < 8) {
                    EXPECT_NE(colour, f.ItemAt(c, r + 1)->COLOR)
                        << "seed " << seed << " at " << c << "," << r;
                }
                if (c >= 2) {
                    EXPECT_NE(colour, f.ItemAt(c - 1, r)->COLOR)
                        << "seed " << seed << " at " << c << "," << r;
                }
            }
    }
}

TEST(ItemColour, NeighboursStillWaitingForAColourDoNotCount) {
    // On a fresh board the right neighbour has not drawn yet; its default colour 0 must not keep
    // colour 0 out of every column but the last.
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        BoardFixture f(seed);
        std::string cells;
        for (int r = 0; r < 9; ++r)
            cells += "10 10 10 10 10 10 10 10 10\n";
        ASSERT_TRUE(f.Build(LevelText(cells, "MODE 0\nLIMIT 0/20\nCOLOR LIMIT 4\n")));
        f.Fill();
        int zeros = 0;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 8; ++c)
                zeros += f.ItemAt(c, r)->COLOR == 0 ? 1 : 0;
        EXPECT_GT(zeros, 6) << "seed " << seed << "\n" << f.Text();
    }
}

TEST(ItemColour, ASeedReplaysTheSameBoard) {
    const std::string cells =
        "10 10 10 10 10 10\n10 20 00 10 10 10\n10 10 10 13 10 10\n10 10 10 10 10 10\n";
    const std::string header =
        "MODE 2\nLIMIT 1/60\nCOLOR LIMIT 5\nCOLLECT COUNT 2/0\nCOLLECT ITEMS 1/0\n";
    auto board = [&](uint64_t seed) {
        BoardFixture f(seed);
        EXPECT_TRUE(f.Build(LevelText(cells, header)));
        f.Fill();
        return f.Text();
    };
    EXPECT_EQ(board(7), board(7));
    EXPECT_NE(board(7), board(8));
}

TEST(ItemColour, SetColorShowsThePlainPictureWhenThereIsOne) {
    BoardFixture f;
    ASSERT_TRUE(f.Build(LevelText("10")));
    f.Place("2");
    Item* item = f.ItemAt(0, 0);
    item->SetColor(4);
    EXPECT_EQ(item->COLOR, 4);
    EXPECT_EQ(f.SpriteName(item->sprRenderer->sprite), "item_4");
    item->SetColor(kBombColor);  // no plain picture: the colour changes, the picture stays
    EXPECT_EQ(item->COLOR, kBombColor);
    EXPECT_EQ(f.SpriteName(item->sprRenderer->sprite), "item_4");
}

// ---- ingredients ----

struct IngredientCase {
    const char* name;
    const char* cells;
    const char* count;  // COLLECT COUNT
    const char* slots;  // COLLECT ITEMS
    const char* expected;
};
void PrintTo(const IngredientCase& c, std::ostream* os) {
    *os << c.name;
}

class IngredientSeeding : public ::testing::TestWithParam<IngredientCase> {};

// With a limit of 1 (a draw from 0 ... 0) every eligible new item becomes an ingredient until the
// target count is on the board. The board fills column by column from the left, each from the
// bottom up.
TEST_P(IngredientSeeding, SeedsUntilTheTargetCountIsOnTheBoard) {
    const IngredientCase& c = GetParam();
    BoardFixture f;
    const std::string header = std::string("MODE 2\nLIMIT 0/1\nCOLOR LIMIT 4\nCOLLECT COUNT ") +
                               c.count + "\nCOLLECT ITEMS " + c.slots + "\n";
    ASSERT_TRUE(f.Build(LevelText(c.cells, header)));
    f.Fill();
    EXPECT_EQ(Mask(f.Text()), c.expected);
    for (int r = 0; r < f.lm->maxRows; ++r)
        for (int col = 0; col < f.lm->maxCols; ++col)
            if (Item* it = f.ItemAt(col, r); it && it->currentType == ItemsTypes::INGREDIENT) {
                EXPECT_EQ(f.SpriteName(it->sprRenderer->sprite),
                          "ingredient_" + std::to_string(it->COLOR - kIngredientColorBase));
            }
}

INSTANTIATE_TEST_SUITE_P(
    Slots, IngredientSeeding,
    ::testing::Values(
        IngredientCase{"FirstSlot", "10 10 10\n10 10 10\n10 10 10", "2/0", "1/0",
                       "I1 * *\nI1 * *\n* * *"},
        IngredientCase{"SecondSlot", "10 10 10\n10 10 10\n10 10 10", "0/1", "0/2",
                       "* * *\nI2 * *\n* * *"},
        // The first slot may name the second ingredient: it is seeded all the same.
        IngredientCase{"SecondIngredientInFirstSlot", "10 10 10\n10 10 10\n10 10 10", "1/0", "2/0",
                       "* * *\nI2 * *\n* * *"},
        // Once the first slot's count is on the board the second slot is tried.
        IngredientCase{"BothSlots", "10 10 10\n10 10 10\n10 10 10", "1/1", "1/2",
                       "I2 * *\nI1 * *\n* * *"},
        IngredientCase{"CountZeroSeedsNothing", "10 10 10\n10 10 10\n10 10 10", "0/0", "1/0",
                       "* * *\n* * *\n* * *"},
        // The last row is where ingredients leave: none is ever made there.
        IngredientCase{"LastRowNeverHoldsANewIngredient", "10 10 10", "5/0", "1/0", "* * *"},
        // A hole under a square does not make it the last row.
        IngredientCase{"HolesAndBlocks", "10 14 10\n00 10 10", "4/0", "1/0", "I1 - I1\n- * *"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IngredientSeeding, NoNewOneUntilOneLeaves) {
    BoardFixture f;
    ASSERT_TRUE(f.Build(
        LevelText("10 10 10\n10 10 10\n10 10 10",
                  "MODE 2\nLIMIT 0/1\nCOLOR LIMIT 4\nCOLLECT COUNT 2/0\nCOLLECT ITEMS 1/0\n")));
    f.Fill();
    ASSERT_EQ(Mask(f.Text()), "I1 * *\nI1 * *\n* * *");
    f.Remove(f.SquareAt(1, 1));
    f.SquareAt(1, 1)->GenItem(false);
    f.hp.Step();
    EXPECT_EQ(Mask(f.Text()), "I1 * *\nI1 * *\n* * *") << "two of two are on the board";
    f.Remove(f.SquareAt(0, 0));
    f.Remove(f.SquareAt(1, 1));
    f.hp.Step();
    f.SquareAt(1, 1)->GenItem(false);
    f.hp.Step();
    EXPECT_EQ(Mask(f.Text()), ". * *\nI1 I1 *\n* * *");
}

TEST(IngredientSeeding, RecolouringForTheColourBoostNeverMakesOne) {
    BoardFixture f;
    ASSERT_TRUE(f.Build(LevelText("10 10\n10 10",
                                  "MODE 2\nLIMIT 0/1\nCOLOR LIMIT 4\nCOLLECT COUNT 3/0\n"
                                  "COLLECT ITEMS 1/0\n")));
    f.Place("0 1\n2 3");
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        f.hp.world.random.Seed(seed);
        f.ItemAt(0, 0)->GenColor(-1, true);
        EXPECT_EQ(f.ItemAt(0, 0)->currentType, ItemsTypes::NONE);
    }
}

// ---- start-up ----

TEST(ItemStartUp, AnItemMadeSpecialKeepsItsColourAndShowsItsPicture) {
    BoardFixture f;
    ASSERT_TRUE(f.Build(LevelText("10 10 10")));
    Item* item = f.SquareAt(1, 0)->GenItem(true);
    item->nextType = ItemsTypes::VERTICAL_STRIPPED;
    item->SetColor(2);
    f.hp.Step();
    EXPECT_EQ(item->currentType, ItemsTypes::VERTICAL_STRIPPED);
    EXPECT_EQ(item->debugType, ItemsTypes::VERTICAL_STRIPPED);
    EXPECT_EQ(item->nextType, ItemsTypes::NONE);
    EXPECT_EQ(item->COLOR, 2);
    EXPECT_FALSE(item->falling);
    EXPECT_NEAR(Distance(item->transform().position(), f.SquareAt(1, 0)->ItemRestPosition()), 0,
                1e-4)
        << "a special appears in place";
    EXPECT_EQ(f.SpriteName(item->sprRenderer->sprite), "item_2_v");

    // Recoloured later (a reshuffle, the colour boost), it stays what it is.
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        f.hp.world.random.Seed(seed);
        item->GenColor(item->COLOR, false);
        EXPECT_EQ(item->COLOR, 2);
        EXPECT_EQ(f.SpriteName(item->sprRenderer->sprite), "item_2_v");
    }
}

TEST(ItemStartUp, PlainItemDropsInAndAppearsWhenItsPopInEnds) {
    BoardFixture f;
    ASSERT_TRUE(f.Build(LevelText("10")));
    Item* item = f.SquareAt(0, 0)->GenItem(true);
    f.hp.Step();
    EXPECT_EQ(item->currentType, ItemsTypes::NONE);
    EXPECT_EQ(f.SpriteName(item->sprRenderer->sprite), "item_" + std::to_string(item->COLOR));
    EXPECT_NEAR(item->xScale, 0.6f, 1e-6) << "taken from the item's scale";
    EXPECT_FALSE(item->appeared) << "the pop-in is still playing";
    EXPECT_TRUE(item->falling) << "made above the board, it drops in";
    ASSERT_TRUE(f.hp.RunUntil([&] { return item->appeared && !item->falling; }, 2));
    EXPECT_FALSE(item->justCreatedItem);
    EXPECT_NEAR(Distance(item->transform().position(), f.SquareAt(0, 0)->ItemRestPosition()), 0,
                1e-4);
}

TEST(ItemStartUp, WithoutAnAppearAnimationAnItemHasAppearedAtOnce) {
    BoardFixture f;
    ASSERT_TRUE(f.Build(LevelText("10")));
    Item* item = f.SquareAt(0, 0)->GenItem(false);
    item->anim->controller = nullptr;
    f.hp.Step();
    EXPECT_TRUE(item->appeared);
}

TEST(ItemStartUp, TimedLevelsHideABonusInSomeItems) {
    auto badges = [](const char* header, uint64_t seed) {
        BoardFixture f(seed);
        std::string cells;
        for (int r = 0; r < 9; ++r)
            cells += "10 10 10 10 10 10 10 10 10\n";
        EXPECT_TRUE(f.Build(LevelText(cells, header)));
        f.Fill();
        int n = 0;
        for (Item* it : f.lm->GetItems()) {
            const GameObject* badge = it->transform().Find("5sec");
            if (!badge) continue;
            ++n;
            EXPECT_NEAR(badge->transform.localScale.x, 2, 0.2) << "twice the item's size, pulsing";
            EXPECT_FLOAT_EQ(badge->transform.localPosition.x, 0);
            EXPECT_EQ(it->transform().childCount(), 1);
        }
        return n;
    };
    int timed = 0, moves = 0;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        timed += badges("MODE 0\nLIMIT 1/60\nCOLOR LIMIT 5\n", seed);
        moves += badges("MODE 0\nLIMIT 0/20\nCOLOR LIMIT 5\n", seed);
    }
    // About one item in 28: some of 324 items, never on a moves level.
    EXPECT_GT(timed, 2);
    EXPECT_LT(timed, 30);
    EXPECT_EQ(moves, 0);
}

TEST(ItemIdle, SquashesAndStretchesWithinItsRange) {
    BoardFixture f;
    ASSERT_TRUE(f.Build(LevelText("10")));
    Item* item = f.SquareAt(0, 0)->GenItem(false);
    ASSERT_TRUE(f.hp.RunUntil([&] { return item->appeared; }, 1));
    float lowest = 1, highest = 0;
    bool grewAgain = false;
    for (int i = 0; i < 60 * 8; ++i) {
        const float before = item->xScale;
        f.hp.Step();
        const Vec3 s = item->transform().localScale;
        EXPECT_FLOAT_EQ(s.x, item->xScale);
        EXPECT_FLOAT_EQ(s.y, item->yScale);
        EXPECT_NEAR(s.x + s.y, 1.2f, 1e-4) << "what x loses, y gains";
        lowest = std::min(lowest, s.x);
        highest = std::max(highest, s.x);
        if (lowest < 0.58f && s.x > before) grewAgain = true;
    }
    EXPECT_LT(lowest, 0.6f);
    EXPECT_GT(lowest, 0.55f - 0.01f);
    EXPECT_LT(highest, 0.6f + 0.01f);
    EXPECT_TRUE(grewAgain) << "it turns back after shrinking";
}

}  // namespace

// The pop-in clip shows a new item shrunk; its idle squash must still swing around the size it
// was given, or fruits dwindle move after move. Items are made mid-frame, as the refill does.
namespace {
struct MidFrameFill : Component {
    LevelManager* lm = nullptr;
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        for (int c = 0; c < lm->maxCols; ++c)
            for (int r = lm->maxRows - 1; r >= 0; --r)
                if (Square* s = lm->GetSquare(c, r); s && s->CanGoInto() && !s->item)
                    s->GenItem(false);
    }
};
}  // namespace

TEST(ItemStartUp, RestingSizeIsTheGivenOneNotThePopInFrame) {
    test::BoardFixture f;
    ASSERT_TRUE(f.Build(test::LevelText("10 10 10\n10 10 10\n10 10 10")));
    f.hp.world.CreateObject("filler")->AddComponent<MidFrameFill>()->lm = f.lm;
    f.hp.Advance(3.0);  // pop-in done, several squash swings
    for (Item* it : f.lm->GetItems()) {
        ASSERT_NE(it, nullptr);
        EXPECT_FLOAT_EQ(it->xScale > 0.5f ? 1.f : 0.f, 1.f) << it->xScale;
        EXPECT_GT(it->transform().localScale.x, 0.5f);
        EXPECT_LT(it->transform().localScale.x, 0.65f);
    }
}

// Where nobody looks (the simulator's worlds) a fruit does not breathe, but it still draws its
// breathing speed, so every draw after it is the one the watched game makes.
TEST(ItemIdle, UnwatchedAFruitRestsAndTheDrawsStayTheSame) {
    auto run = [](bool watched) {
        test::BoardFixture f;
        f.hp.world.idleMotion = watched;
        EXPECT_TRUE(f.Build(test::LevelText("10 10 10\n10 10 10\n10 10 10")));
        f.Fill();
        f.hp.Advance(3.0);
        float spread = 0;
        for (Item* it : f.lm->GetItems())
            spread = std::max(spread, std::fabs(it->transform().localScale.x - 0.6f));
        return std::pair{f.hp.world.random.State(), spread};
    };
    const auto [watchedDraws, watchedSpread] = run(true);
    const auto [unwatchedDraws, unwatchedSpread] = run(false);
    EXPECT_EQ(unwatchedDraws, watchedDraws);
    EXPECT_GT(watchedSpread, 0.01f) << "watched, the fruits breathe";
    EXPECT_EQ(unwatchedSpread, 0.f);
}

}  // namespace vo::test
