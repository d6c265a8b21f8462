// Boosts on the level screen as a player meets them: the start window's three buttons, the choice
// cleared each time the window opens, and the in-level row that follows the level's limit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "common/LevelWorld.h"
#include "play/BoostIcon.h"

namespace vo::test {

namespace {

// Plays boosts through the real windows and buttons: a test puts boosts in stock, adds a small
// level, opens its start window or starts it, and taps buttons by their path. Results are read
// from the level manager, the board and the stored stock. Taps on the start window come only after
// the time it needs to open, and striped fruit is counted only once the board has settled.
BoostIcon* StartButton(LevelWorld& w, const std::string& name) {
    GameObject* b = w.Window("MenuPlay")->transform.Find("Image/" + name);
    return b ? b->GetComponent<BoostIcon>() : nullptr;
}

// Counts fruit that is striped already, not fruit about to change, and skips empty places.
int Striped(const LevelManager& lm) {
    int n = 0;
    for (Item* it : lm.GetItems())
        n += it && it->IsStriped();
    return n;
}

TEST(BoostLevel, StartWindowCarriesThePreLevelBoosts) {
    LevelWorld w;
    w.AddLevel(901, SmallLevel());
    w.ChooseLevel(901);
    for (const auto& [name, kind] :
         {std::tuple{"Boost1", BoostType::Packages}, std::tuple{"Boost2", BoostType::Stripes},
          std::tuple{"Boost3", BoostType::Colorful_bomb}}) {
        BoostIcon* icon = StartButton(w, name);
        // Stops the test here, since the next line reads through the pointer.
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_EQ(icon->type, kind) << name;
    }
}

TEST(BoostLevel, ChosenStripesLandOnTheNewBoardAndReopeningClearsAChoice) {
    LevelWorld w;
    w.profile->BuyBoost(BoostType::Stripes, 0, 2);
    w.profile->BuyBoost(BoostType::Packages, 0, 2);
    w.AddLevel(901, SmallLevel());
    w.ChooseLevel(901);
    w.hp.Advance(kWindowOpens);  // the window has opened

    // A choice made, the window closed and opened again: the choice is gone.
    ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/MenuPlay/Image/Boost1"));
    EXPECT_EQ(w.lm->BoostPackage, 5);
    w.Window("MenuPlay")->SetActive(false);
    // Choosing the level again is what opens the window a second time, and opening it resets the
    // choice made before.
    w.ChooseLevel(901);
    w.hp.Advance(kWindowOpens);
    EXPECT_EQ(w.lm->BoostPackage, 0);
    EXPECT_FALSE(StartButton(w, "Boost1")->check);

    ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/MenuPlay/Image/Boost2"));
    EXPECT_TRUE(StartButton(w, "Boost2")->check);
    ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/MenuPlay/Image/Play"));
    ASSERT_TRUE(w.RunUntilState(GameState::Playing, 10));
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(Striped(*w.lm), 5);
    // One boost pays for all five striped fruit, so the stock of 2 falls to 1.
    EXPECT_EQ(w.hp.world.prefs.GetInt("Stripes"), 1);
    EXPECT_EQ(w.hp.world.prefs.GetInt("Packages"), 2) << "the choice that was cleared";
}

struct RowCase {
    const char* name;
    const char* limit;
    // The name serves three times: as the object in the row, as the end of the button's path and
    // as the key of the stored stock. It must therefore belong to the same boost as kind.
    const char* shown;
    const char* hidden;
    BoostType kind;
    int added;
    // GoogleTest calls this to show a parameter, so a failure names the case and not its raw
    // bytes.
    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

class InGameRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(InGameRow, ShowsTheLimitBoostOfTheLevelAndAddsToIt) {
    const RowCase& c = GetParam();
    LevelWorld w;
    w.profile->BuyBoost(c.kind, 0, 1);
    w.AddLevel(901, SmallLevel(c.limit));
    ASSERT_TRUE(w.StartLevel(901));
    GameObject* row = w.Top("Level")->transform.Find("Canvas/Boosts");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->transform.Find(c.shown)->activeSelf());
    EXPECT_FALSE(row->transform.Find(c.hidden)->activeSelf());
    for (const char* always : {"Bomb", "Random_color", "Hand"})
        EXPECT_TRUE(row->transform.Find(always)->activeSelf()) << always;

    // Taken just before the tap, so the check measures what the boost added and not the level's
    // starting limit.
    const int before = w.lm->Limit;
    ASSERT_TRUE(w.hp.TapButton(std::string("Level/Canvas/Boosts/") + c.shown));
    // A timed level's clock may tick during the tap's two frames.
    EXPECT_NEAR(w.lm->Limit - before, c.added, 1);
    EXPECT_EQ(w.hp.world.prefs.GetInt(c.shown), 0);
}

// The last argument names each run after its case; GoogleTest allows only letters, digits and
// underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Boosts, InGameRow,
                         ::testing::Values(RowCase{"MoveLevel", "LIMIT 0/10", "ExtraMoves",
                                                   "ExtraTime", BoostType::ExtraMoves, 5},
                                           RowCase{"TimeLevel", "LIMIT 1/60", "ExtraTime",
                                                   "ExtraMoves", BoostType::ExtraTime, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace vo::test
