// Boost buttons: stock, arming and disarming, locks, the limit boosts, the rules of each press and
// the plus sign.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "play/BoostLab.h"

namespace vo::test {

namespace {

// No line of three stands on this board, so after loading nothing goes off by itself and a press
// meets a board at rest.
const Rows kNoLines = {"0 1 2 3", "1 2 3 0", "2 3 0 1", "3 0 1 2"};

// A shop window stand-in that records what it was asked to show.
class ShopProbe : public Component {
  public:
    std::string asked;
    bool OnMessage(std::string_view name) override {
        // Copied into a string because the view need not outlive the call.
        asked = std::string(name);
        // Returning true marks the message as answered, which separates this shop from one that
        // has to be shown by its opener.
        return true;
    }
};

struct LimitCase {
    const char* name;
    BoostType button;
    // Points to one of the two level headers in BoostLab.h, which live as long as the program.
    // Registering a case takes just the address; the text is read when the test runs.
    const std::string* level;
    int before, after;
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class LimitBoost : public ::testing::TestWithParam<LimitCase> {};

// Press clicks the button without running a frame, so a timed level's clock cannot tick in between
// and 60 must become exactly 90. These boosts act at once, so nothing is left armed or locked
// afterwards.
TEST_P(LimitBoost, AddsToTheLimitAndIsSpentAtOnce) {
    const LimitCase& c = GetParam();
    BoostLab b(kNoLines, *c.level);
    b.SetStock(c.button, 2);
    ASSERT_TRUE(b.Load());
    ASSERT_EQ(b.lm().Limit, c.before);
    b.Press(c.button);
    EXPECT_EQ(b.lm().Limit, c.after);
    EXPECT_EQ(b.Stock(c.button), 1);
    EXPECT_TRUE(b.NothingArmed());
    EXPECT_TRUE(b.Locked().empty());
}

// What is added follows the level's limit, whichever of the two buttons is pressed.
INSTANTIATE_TEST_SUITE_P(
    Boosts, LimitBoost,
    ::testing::Values(LimitCase{"MovesOnAMoveLevel", BoostType::ExtraMoves, &kMovesLevel, 10, 15},
                      LimitCase{"MovesOnATimeLevel", BoostType::ExtraMoves, &kTimeLevel, 60, 90},
                      LimitCase{"TimeOnATimeLevel", BoostType::ExtraTime, &kTimeLevel, 60, 90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoostButtons, BombArmsLocksTheOthersAndDisarmsWithoutSpending) {
    BoostLab b(kNoLines);
    b.SetStock(BoostType::Bomb, 2);
    b.SetStock(BoostType::Hand, 1);
    ASSERT_TRUE(b.Load());

    b.Press(BoostType::Bomb);
    EXPECT_TRUE(b.Armed(BoostType::Bomb));
    // Locked() walks kInLevel, so the expected list has to keep that array's order. Bomb is
    // missing because the armed button itself stays free, which is what lets a second press disarm
    // it.
    EXPECT_EQ(b.Locked(), (std::vector<BoostType>{BoostType::ExtraMoves, BoostType::ExtraTime,
                                                  BoostType::Random_color, BoostType::Hand}));
    EXPECT_EQ(b.Stock(BoostType::Bomb), 2) << "arming spends nothing";

    b.Press(BoostType::Hand);
    // A refused press logs the current state. Here that is Playing, so it was the lock and not the
    // state that turned the press away.
    EXPECT_TRUE(b.Logged("LevelManager.THIS.gameStatus Playing")) << "a locked button";
    EXPECT_TRUE(b.Armed(BoostType::Bomb));

    // The second press on the armed button takes it back, and both stocks must still be what they
    // were at the start.
    b.Press(BoostType::Bomb);
    EXPECT_TRUE(b.Logged("UnCheckBoost"));
    EXPECT_TRUE(b.NothingArmed());
    EXPECT_TRUE(b.Locked().empty());
    EXPECT_EQ(b.Stock(BoostType::Bomb), 2);
    EXPECT_EQ(b.Stock(BoostType::Hand), 1);
}

TEST(BoostButtons, DisarmingSpendsOnlyDuringPlay) {
    // Leaving play (preparing the next level, say) drops an armed boost without spending it.
    for (const auto& [state, spent] :
         {std::tuple{GameState::Playing, 1}, std::tuple{GameState::WaitAfterClose, 0}}) {
        SCOPED_TRACE(GameStateName(state));
        BoostLab b(kNoLines);
        b.SetStock(BoostType::Random_color, 3);
        ASSERT_TRUE(b.Load());
        b.Press(BoostType::Random_color);
        ASSERT_TRUE(b.Armed(BoostType::Random_color));
        b.lm().SetGameStatus(state);
        // Passing null disarms, and the state at that moment decides the cost: in Playing the
        // stock falls from 3 to 2, in WaitAfterClose it stays at 3. The state therefore has to be
        // set before this call.
        b.lm().SetActivatedBoost(nullptr);
        EXPECT_TRUE(b.NothingArmed());
        EXPECT_TRUE(b.Locked().empty());
        EXPECT_EQ(b.Stock(BoostType::Random_color), 3 - spent);
    }
}

// Bomb would arm and ExtraMoves would act at once, so pressing both covers the two ways a button
// can take effect. Neither may do anything in these states.
TEST(BoostButtons, PressesOutsidePlayAreIgnoredWithTheirState) {
    for (GameState state : {GameState::Pause, GameState::WaitAfterClose, GameState::RegenLevel,
                            GameState::Tutorial}) {
        SCOPED_TRACE(GameStateName(state));
        BoostLab b(kNoLines);
        b.SetStock(BoostType::Bomb, 1);
        b.SetStock(BoostType::ExtraMoves, 1);
        ASSERT_TRUE(b.Load());
        b.lm().SetGameStatus(state);
        b.Press(BoostType::Bomb);
        b.Press(BoostType::ExtraMoves);
        EXPECT_TRUE(b.Logged(std::string("LevelManager.THIS.gameStatus ") + GameStateName(state)));
        EXPECT_TRUE(b.NothingArmed());
        EXPECT_EQ(b.lm().Limit, 10);
        EXPECT_EQ(b.Stock(BoostType::ExtraMoves), 1);
    }
}

// The state is still Playing here, so the blocked board alone must hold back both kinds of press,
// without any button locking or stock being spent.
TEST(BoostButtons, BlockedBoardArmsNothing) {
    BoostLab b(kNoLines);
    b.SetStock(BoostType::Bomb, 1);
    b.SetStock(BoostType::ExtraMoves, 1);
    ASSERT_TRUE(b.Load());
    b.lm().SetDragBlocked(true);  // a move is under way
    b.Press(BoostType::Bomb);
    b.Press(BoostType::ExtraMoves);
    EXPECT_TRUE(b.NothingArmed());
    EXPECT_TRUE(b.Locked().empty());
    EXPECT_EQ(b.lm().Limit, 10);
    EXPECT_EQ(b.Stock(BoostType::ExtraMoves), 1);
}

// No stock is set, so each press finds none and asks for the shop. The three presses meet a world
// with no shop, one with a shop that ignores the message, and one with a shop that answers it.
TEST(BoostButtons, EmptyStockOpensTheBoostShopForThatKind) {
    BoostLab b(kNoLines);
    ASSERT_TRUE(b.Load());
    b.Press(BoostType::Bomb);
    EXPECT_TRUE(b.Logged("The boost shop \"BoostShop\" is not there; no shop opens"));
    EXPECT_EQ(b.Played("click"), 1);
    EXPECT_TRUE(b.NothingArmed());

    GameObject* menus = b.world().CreateObject("CanvasGlobal");
    GameObject* shop = b.world().CreateObject("BoostShop", menus);
    // Hidden first, so that being active after the press can only come from the press.
    shop->SetActive(false);
    b.Press(BoostType::Hand);
    EXPECT_TRUE(shop->activeSelf()) << "a shop that does not fill itself is shown";
    shop->SetActive(false);

    // A shop that answers the message fills and shows itself.
    auto* probe = shop->AddComponent<ShopProbe>();
    b.Press(BoostType::Random_color);
    // The message carries the kind after the colon, so one shop object can serve every boost.
    EXPECT_EQ(probe->asked, "SetBoost:Random_color");
    EXPECT_TRUE(b.NothingArmed());
}

TEST(BoostButtons, PlusSignFollowsTheStockUntilChosen) {
    BoostLab b(kNoLines);
    // The count and the plus sign are refreshed by a frame, so one must pass before they are read.
    // SetStock runs its own.
    b.hp().Step();
    EXPECT_TRUE(b.Shown(BoostType::Bomb, "Indicator/Plus"));
    EXPECT_EQ(b.Icon(BoostType::Bomb).boostCount->text, "0");
    b.SetStock(BoostType::Bomb, 2);
    EXPECT_FALSE(b.Shown(BoostType::Bomb, "Indicator/Plus"));
    EXPECT_EQ(b.Icon(BoostType::Bomb).boostCount->text, "2");

    // Once a pre-level boost is chosen its plus sign is left as it was.
    b.SetStock(BoostType::Stripes, 1);
    b.Press(BoostType::Stripes);
    // SetStock replaces the stock rather than adding to it, so this brings 1 down to 0. The number
    // follows, but the plus sign stays hidden because the boost was already chosen.
    b.SetStock(BoostType::Stripes, 0);
    EXPECT_EQ(b.Icon(BoostType::Stripes).boostCount->text, "0");
    EXPECT_FALSE(b.Shown(BoostType::Stripes, "Indicator/Plus"));
}

TEST(BoostButtons, PreLevelChoiceIsMarkedOnceAndClearedWhenTheWindowReopens) {
    BoostLab b(kNoLines);  // on the start window: the board is not built yet
    for (BoostType t : {BoostType::Packages, BoostType::Stripes, BoostType::Colorful_bomb})
        b.SetStock(t, 2);
    // Guards the setting: the same buttons arm or add to the limit in Playing, and only on the map
    // do these three count as a choice for the next board.
    ASSERT_EQ(b.lm().gameStatus(), GameState::Map);

    b.Press(BoostType::Packages);
    b.Press(BoostType::Stripes);
    b.Press(BoostType::Colorful_bomb);
    // Choosing writes how many items to place, 5, 5 and 1, into the level manager; the stock is
    // not touched yet.
    EXPECT_EQ(b.lm().BoostPackage, 5);
    EXPECT_EQ(b.lm().BoostStriped, 5);
    EXPECT_EQ(b.lm().BoostColorfullBomb, 1);
    EXPECT_TRUE(b.Shown(BoostType::Stripes, "Indicator/Image/Check"));
    EXPECT_TRUE(b.NothingArmed()) << "a pre-level boost is chosen, never armed";
    EXPECT_EQ(b.Stock(BoostType::Stripes), 2) << "spent only when the board is ready";

    // A second press does not undo the choice. It is refused like a press in the wrong state and
    // logs Map.
    b.Press(BoostType::Stripes);
    EXPECT_TRUE(b.Logged("LevelManager.THIS.gameStatus Map")) << "already chosen";

    for (BoostType t : {BoostType::Packages, BoostType::Stripes, BoostType::Colorful_bomb})
        b.Icon(t).InitBoost();
    // InitBoost on each button takes its own request back, so the sum falls from 11 to 0 only if
    // all three were cleared.
    EXPECT_EQ(b.lm().BoostPackage + b.lm().BoostStriped + b.lm().BoostColorfullBomb, 0);
    EXPECT_FALSE(b.Icon(BoostType::Stripes).check);
    EXPECT_FALSE(b.Shown(BoostType::Stripes, "Indicator/Image/Check"));
    EXPECT_TRUE(b.Shown(BoostType::Stripes, "Indicator/Image/Count"));
}

TEST(BoostButtons, ShownButtonHidesWithoutShopsAndDropsItsTickOnTheMap) {
    BoostLab b(kNoLines);
    GameObject* button = b.Icon(BoostType::Packages).gameObject();
    // The tick is turned on by hand, without a press, so hiding and showing the button is the only
    // thing that can remove it.
    button->transform.Find("Indicator/Image/Check")->SetActive(true);
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_FALSE(b.Shown(BoostType::Packages, "Indicator/Image/Check"));

    b.lm().enableInApps = false;
    button->SetActive(false);
    button->SetActive(true);
    // With enableInApps off the button turns itself off again while it is being shown, so it is
    // already inactive when SetActive(true) returns.
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace

}  // namespace vo::test
