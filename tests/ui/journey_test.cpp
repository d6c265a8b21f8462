// A player's first session, headless, through the pointer only: the start screen's Play, the first
// marker on the map, the start window's Play, a pause and its Resume, swaps on the board (the
// ones the hints show) until level 1 is won, the won window's Next, and back on the map with the
// second level open and the coins of the win on the map's bar.
#include <gtest/gtest.h>

#include <filesystem>

#include "art/Art.h"
#include "board/Item.h"
#include "common/LevelWorld.h"
#include "map/LevelsMap.h"
#include "map/MapLevel.h"
#include "platform/Camera.h"
#include "platform/Ui.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "play/MoveGesture.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"
#include "screens/Screens.h"

namespace vo::test {

namespace {

class Journey : public ::testing::Test {
  protected:
    Journey() : hp(kSeed) {
        hp.world.resources.dataDir = std::filesystem::path(VO_SOURCE_DIR) / "data";
        art::RegisterArt(hp.world);
        screens::RegisterScreens(hp.world);
        LowerLevelStars(hp, 1);
    }

    // Taps what the player sees under a name; fails the test when it is not there.
    void Press(const char* path) {
        ASSERT_TRUE(hp.TapButton(path)) << "nothing to press at " << path;
    }
    bool Shown(const char* path) const {
        GameObject* obj = hp.world.Find(path);
        return obj && obj->activeInHierarchy();
    }
    std::string TextAt(const char* path) const {
        GameObject* obj = hp.world.Find(path);
        const Label* l = obj ? obj->GetComponent<Label>() : nullptr;
        return l ? l->text : "";
    }
    GameState State() const { return LevelManager::THIS->gameStatus(); }
    bool Quiet() const {
        LevelManager* lm = LevelManager::THIS;
        if (lm->DragBlocked() || lm->cascadesRunning > 0 || lm->FlightsUnderWay() > 0) return false;
        for (Item* it : lm->GetItems())
            if (it && it->falling) return false;
        return true;
    }
    // The swap the hint shows, dragged from the item to its neighbour.
    void SwapTheHint() {
        const std::optional<HintedMove> hint = FindHintedMove();
        ASSERT_TRUE(hint) << "no move on the board";
        const auto gesture = GestureOf(*LevelManager::THIS, hint->col, hint->row, hint->step);
        ASSERT_TRUE(gesture);
        hp.Drag(gesture->from, gesture->to);
    }

    // Level 1 has low star thresholds above, so the hints win it on any seed.
    static constexpr uint64_t kSeed = 2;
    HeadlessPlatform hp;
};

TEST_F(Journey, StartScreenToMapToAWonFirstLevelAndBackToTheMap) {
    hp.world.LoadScreenNow("main");
    hp.Step();
    Press("Canvas/BottomButtons/Play");
    hp.Advance(0.5);
    ASSERT_EQ(hp.world.currentScreen(), "game");
    ASSERT_TRUE(Shown("LevelsMap"));
    EXPECT_EQ(TextAt("LevelsMap/MapHud/LifesBox/Lifes"), "5");
    const std::string coinsAtStart = TextAt("LevelsMap/MapHud/CoinsBox/Coins");

    // The first marker, where the player sees it.
    MapLevel* first = LevelsMap::GetLevel(1);
    ASSERT_NE(first, nullptr);
    hp.Tap(Camera::main()->WorldToScreenPoint(first->transform().position()).xy());
    hp.Advance(0.5);
    ASSERT_TRUE(Shown("CanvasGlobal/MenuPlay"));
    EXPECT_EQ(TextAt("CanvasGlobal/MenuPlay/Image/Level"), "1");
    Press("CanvasGlobal/MenuPlay/Image/Play");
    ASSERT_TRUE(hp.RunUntil([&] { return State() == GameState::Playing; }, 6));
    EXPECT_EQ(TextAt("Level/Canvas/Limit"), "20");

    // A pause, then back to the board.
    Press("Level/Canvas/Pause");
    hp.Advance(0.5);
    ASSERT_EQ(State(), GameState::Pause);
    Press("CanvasGlobal/MenuPause/Image/Play");
    ASSERT_EQ(State(), GameState::Playing);

    for (int move = 0; move < 40 && State() == GameState::Playing; ++move) {
        ASSERT_TRUE(hp.RunUntil([&] { return Quiet() || State() != GameState::Playing; }, 30));
        if (State() != GameState::Playing) break;
        SwapTheHint();
        hp.Step();
    }
    ASSERT_TRUE(hp.RunUntil([&] { return Shown("CanvasGlobal/MenuComplete"); }, 60))
        << "level 1 not won: " << GameStateName(State()) << " with " << LevelManager::Score
        << " points";
    hp.Advance(2);  // the stars and the count-up
    EXPECT_EQ(TextAt("CanvasGlobal/MenuComplete/Image/Score"), std::to_string(LevelManager::Score));
    Press("CanvasGlobal/MenuComplete/Image/Next");

    // The map, with the next level's start window after a moment; the player closes it.
    ASSERT_TRUE(hp.RunUntil([&] { return Shown("CanvasGlobal/MenuPlay"); }, 3));
    hp.Advance(0.5);
    EXPECT_TRUE(Shown("LevelsMap"));
    EXPECT_EQ(TextAt("CanvasGlobal/MenuPlay/Image/Level"), "2");
    Press("CanvasGlobal/MenuPlay/Image/Close");
    hp.Advance(0.5);
    EXPECT_TRUE(Shown("LevelsMap"));
    EXPECT_FALSE(Shown("Level"));
    EXPECT_FALSE(LevelsMap::GetLevel(2)->IsLocked);
    EXPECT_GE(hp.world.prefs.GetInt(PrefKeys::LevelStars(1)), 1);
    EXPECT_EQ(TextAt("LevelsMap/MapHud/LifesBox/Lifes"), "5") << "a won level gives its life back";
    EXPECT_EQ(TextAt("LevelsMap/MapHud/CoinsBox/Coins"), std::to_string(InitScript::Coins));
    EXPECT_NE(TextAt("LevelsMap/MapHud/CoinsBox/Coins"), coinsAtStart) << "the win paid coins";
}

}  // namespace

}  // namespace vo::test
