// Boosts on the board: the bomb and the recolouring through their effects, the hand swap, and the
// pre-level specials placed after the first fill.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "art/Art.h"
#include "board/Item.h"
#include "board/Square.h"
#include "platform/Particles.h"
#include "play/BoostAnimation.h"
#include "play/BoostLab.h"

namespace vo::test {

namespace {

// Each row is the one above shifted by one, so the fruit at column c, row r is (c + r) % 4 and no
// two neighbours match. BoostLab turns refill off, so a removed item leaves a hole and the whole
// board can be compared exactly.
const Rows kNoLines = {"0 1 2 3", "1 2 3 0", "2 3 0 1", "3 0 1 2"};

// Looks under GameField only, so an object of the same name elsewhere does not count. The tests
// use a null result both to wait for an effect and to check that it has gone.
GameObject* OnBoard(const BoostLab& b, const std::string& name) {
    return b.world().Find("GameField/" + name);
}

// Counts the items by kind and files both stripe directions under VERTICAL_STRIPPED, so two
// horizontal and three vertical give 5 there and HORIZONTAL_STRIPPED is never a key. Squares
// without an item are skipped.
std::map<ItemsTypes, int> Kinds(const LevelManager& lm) {
    std::map<ItemsTypes, int> out;
    for (Item* it : lm.GetItems())
        if (it)
            ++out[it->currentType == ItemsTypes::HORIZONTAL_STRIPPED ? ItemsTypes::VERTICAL_STRIPPED
                                                                     : it->currentType];
    return out;
}

TEST(BoostBoard, BombRemovesOnlyThePressedItem) {
    BoostLab b(kNoLines);
    b.SetStock(BoostType::Bomb, 1);
    ASSERT_TRUE(b.Load());
    b.Press(BoostType::Bomb);
    b.TapSquare(1, 1);

    // These checks run before the effect has done its work: the tap itself blocks the board,
    // disarms the boost and takes the unit from the stock.
    EXPECT_EQ(b.Played("boostBomb"), 1);
    EXPECT_TRUE(b.lm().DragBlocked());
    EXPECT_TRUE(b.NothingArmed());
    EXPECT_EQ(b.Stock(BoostType::Bomb), 0) << "used, so spent";
    GameObject* effect = OnBoard(b, "bomb(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->sortingOrder, 4);
    // The effect holds the square that was tapped, which is compared here while the item is still
    // on it.
    EXPECT_EQ(effect->GetComponent<BoostAnimation>()->square.Get(),
              b.lab->ItemAt(1, 1)->square.Get());

    // The sparkle comes first, in the colour of the fruit under the bomb (a 2).
    ASSERT_TRUE(b.hp().RunUntil([&] { return OnBoard(b, "Firework") != nullptr; }, 2));
    EXPECT_NE(b.lab->ItemAt(1, 1), nullptr) << "the item goes when the effect ends";
    EXPECT_EQ(OnBoard(b, "Firework")->GetComponent<ParticleSystem>()->startColor,
              art::FruitColor(2));

    ASSERT_TRUE(b.Settle());
    // Column 1 read 1 2 3 0 from the top. Without the 2 in row 1, the 1 above it drops one row and
    // leaves the top square empty. Row 1 then starts with only two 1s, so no line forms and
    // nothing else goes.
    EXPECT_EQ(b.Board(), (Rows{"0 . 2 3", "1 1 3 0", "2 3 0 1", "3 0 1 2"}));
    EXPECT_EQ(b.Played("explosion"), 1);
    EXPECT_EQ(OnBoard(b, "bomb(Clone)"), nullptr);
    EXPECT_EQ(b.lm().Limit, 10) << "a boost is not a move";
}

struct OrdinaryPress {
    const char* name;
    BoostType boost;
    const char* token;  // what is pressed, at (1, 1)
    // GoogleTest finds this by argument lookup and prints the case's name in a failure instead of
    // the struct's raw bytes.
    friend void PrintTo(const OrdinaryPress& c, std::ostream* os) { *os << c.name; }
};

class BoostOnTheWrongItem : public ::testing::TestWithParam<OrdinaryPress> {};

// An armed boost pressed on an item it cannot work on must neither start its effect nor be lost:
// the press behaves as if nothing were armed, and the boost stays armed with its stock untouched.
TEST_P(BoostOnTheWrongItem, IsAnOrdinaryPress) {
    const OrdinaryPress& c = GetParam();
    BoostLab b({"0 1 2", std::string("1 ") + c.token + " 0", "2 0 1"});
    b.SetStock(c.boost, 1);
    ASSERT_TRUE(b.Load());
    b.Press(c.boost);
    const Vec2 at = b.lab->ScreenPointOf(1, 1);
    // Press and release are sent apart, unlike in TapSquare, because dragThis has to be read while
    // the pointer is still down.
    b.hp().PointerDown(at);
    b.hp().Step();
    EXPECT_TRUE(b.lab->ItemAt(1, 1)->dragThis) << "the press starts a drag";
    EXPECT_FALSE(b.lm().DragBlocked());
    EXPECT_TRUE(b.Armed(c.boost)) << "the boost waits for an item it can work on";
    EXPECT_EQ(b.Stock(c.boost), 1);
    b.hp().PointerUp(at);
    b.hp().Step();
    // Looked for after the release too, so an effect that started only on letting go would also
    // fail the test.
    EXPECT_EQ(b.world().FindObjectOfType<BoostAnimation>(), nullptr);
}

// The last argument names each case after its name field. GoogleTest wants these names unique and
// made of letters, digits and underscores, so a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(
    Boosts, BoostOnTheWrongItem,
    ::testing::Values(OrdinaryPress{"BombOnAnIngredient", BoostType::Bomb, "I1"},
                      OrdinaryPress{"BombOnAColourBomb", BoostType::Bomb, "B"},
                      OrdinaryPress{"RecolourOnAColourBomb", BoostType::Random_color, "B"}),
    [](const auto& info) { return std::string(info.param.name); });

// The press at (2, 2) covers columns 1 to 3 and rows 1 to 3. Of those nine items six are plain
// fruit; 2h, 0p and I1 must come through unchanged, like everything outside the block.
TEST(BoostBoard, RecolourChangesThePlainItemsAroundThePressOnly) {
    const Rows board = {"0 1 2 3 4", "1 2h 3 0p 0", "2 3 4 1 1", "3 4 I1 2 2", "4 0 1 3 3"};
    BoostLab b(board);
    b.SetStock(BoostType::Random_color, 1);
    ASSERT_TRUE(b.Load());
    b.Press(BoostType::Random_color);
    b.TapSquare(2, 2);
    EXPECT_EQ(b.Played("boostColorReplace"), 1);
    EXPECT_EQ(b.Stock(BoostType::Random_color), 0);

    ASSERT_TRUE(b.hp().RunUntil([&] { return OnBoard(b, "CircleExpl(Clone)") != nullptr; }, 2));
    // White whatever was pressed, whereas the bomb's sparkle takes the colour of the fruit under
    // it.
    EXPECT_EQ(OnBoard(b, "Firework")->GetComponent<ParticleSystem>()->startColor, Color(1, 1, 1));
    // Look the moment the effect is done, before the cascade it starts.
    ASSERT_TRUE(b.hp().RunUntil(
        [&] { return b.world().FindObjectOfType<BoostAnimation>() == nullptr; }, 2));
    const Rows after = b.Board();
    int changed = 0;
    for (int r = 0; r < 5; ++r) {
        const auto was = Tokens(board[static_cast<size_t>(r)]);
        const auto now = Tokens(after[static_cast<size_t>(r)]);
        for (int c = 0; c < 5; ++c) {
            const bool around = c >= 1 && c <= 3 && r >= 1 && r <= 3;
            // A plain fruit is a single digit here, while 2h, 0p and I1 take two characters. The
            // test works only because this board has no one-letter special such as B.
            const bool plain = was[static_cast<size_t>(c)].size() == 1;
            if (!around || !plain) {
                EXPECT_EQ(now[static_cast<size_t>(c)], was[static_cast<size_t>(c)])
                    << "(" << c << ", " << r << ")";
            } else {
                // Adds 1 for each plain item whose token differs. Only a total above zero is
                // required, so a fruit that ends up with its old colour does not fail the test.
                changed += now[static_cast<size_t>(c)] != was[static_cast<size_t>(c)];
            }
        }
    }
    EXPECT_GT(changed, 0) << "the plain items around the press got new colours";
    ASSERT_TRUE(b.Settle());
    EXPECT_FALSE(b.lm().DragBlocked());
    EXPECT_EQ(b.Played("explosion"), 1);
}

// Swapping the first two items of the top row puts just two 1s together in column 0, so no line
// forms. The swap must stay all the same, taking one Hand from the stock and leaving the limit and
// moveID alone.
TEST(BoostBoard, HandKeepsASwapWithoutALineAndCostsNoMove) {
    BoostLab b(kNoLines);
    b.SetStock(BoostType::Hand, 2);
    ASSERT_TRUE(b.Load());
    b.Press(BoostType::Hand);
    // Four of the five buttons in kInLevel: all but the armed Hand.
    EXPECT_EQ(b.Locked().size(), 4u);
    EXPECT_TRUE(b.lab->PlaySwap({0, 0, 0, SwapDir::Right}));
    EXPECT_EQ(b.Board(), (Rows{"1 0 2 3", "1 2 3 0", "2 3 0 1", "3 0 1 2"}));
    EXPECT_EQ(b.lm().Limit, 10);
    EXPECT_EQ(b.lm().moveID, 0);
    EXPECT_EQ(b.Stock(BoostType::Hand), 1);
    EXPECT_TRUE(b.NothingArmed());
    EXPECT_TRUE(b.Locked().empty());
}

// Choosing stripes asks for five items, but only the top row is plain. Placing must stop after
// three, leave the specials below as they are, and drop the rest of the request, so BoostStriped
// ends at 0.
TEST(BoostBoard, StripesOnABoardWithOnlyThreePlainItems) {
    BoostLab b({"0 1 2", "B I1 3p"}, kMovesLevel, {BoostType::Stripes});
    b.SetStock(BoostType::Stripes, 2);
    ASSERT_TRUE(b.Load());
    const Rows rows = b.Board();
    const auto top = Tokens(rows[0]);
    for (int c = 0; c < 3; ++c) {
        const std::string& t = top[static_cast<size_t>(c)];
        // The direction is free but the colour must be kept: column 1 held a 1, so 1h and 1v both
        // pass.
        EXPECT_TRUE(t == std::to_string(c) + "h" || t == std::to_string(c) + "v") << t;
        EXPECT_TRUE(b.lab->ItemAt(c, 0)->boost);
    }
    EXPECT_EQ(rows[1], "B I1 3p");
    EXPECT_EQ(b.Stock(BoostType::Stripes), 1) << "one unit, however many items it placed";
    EXPECT_EQ(b.lm().BoostStriped, 0);
}

// Uses BoardLab directly because BoostLab turns refill off, and the second half of this test needs
// a move that refills the board.
TEST(BoostBoard, PreLevelBoostsArePlacedOnceAfterTheFirstFill) {
    LabOptions o;
    o.refill = true;
    o.preBoosts = {BoostType::Packages, BoostType::Stripes, BoostType::Colorful_bomb};
    BoardLab lab(o);
    for (BoostType t : o.preBoosts)
        InitScript::Instance->BuyBoost(t, 0, 3);
    // The buttons pick up a changed stock on the next frame, so one is run before the level loads.
    lab.platform().Step();
    std::string level = kMovesLevel + "SIZE 9/9\n";
    for (int r = 0; r < 9; ++r)
        level += "10 10 10 10 10 10 10 10 10\n";
    ScenarioError err;
    ASSERT_TRUE(lab.LoadLevelText(level, err)) << err.message;

    std::map<ItemsTypes, int> kinds = Kinds(lab.level());
    EXPECT_EQ(kinds[ItemsTypes::PACKAGE], 5);
    EXPECT_EQ(kinds[ItemsTypes::BOMB], 1);
    EXPECT_EQ(kinds[ItemsTypes::VERTICAL_STRIPPED], 5) << "either direction";
    const PreferenceStore& prefs = lab.platform().world.prefs;
    for (BoostType t : o.preBoosts)
        EXPECT_EQ(prefs.GetInt(PrefKeys::Boost(t)), 2) << PrefKeys::Boost(t);

    // Every refill of a move ends the same way as the first fill; it places nothing more.
    const auto swaps = lab.LegalSwaps();
    // Must stop the test when there is no legal swap, since front() on an empty vector is
    // undefined.
    ASSERT_FALSE(swaps.empty());
    ASSERT_TRUE(lab.PlaySwap(swaps.front()));
    int boostMade = 0;
    for (Item* it : lab.level().GetItems())
        boostMade += it && it->boost;
    // The first fill placed 5 + 5 + 1 = 11 items marked as boost. The move may have used some up,
    // so fewer is fine, but a twelfth would mean that the refill placed more.
    EXPECT_LE(boostMade, 11);
    for (BoostType t : o.preBoosts)
        EXPECT_EQ(prefs.GetInt(PrefKeys::Boost(t)), 2) << PrefKeys::Boost(t);
}

}  // namespace

}  // namespace vo::test
