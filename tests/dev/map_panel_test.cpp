// The map's test panel in a developer run: its buttons change coins, lives and progress through
// the profile and the map, the reset asks for a second tap, and the jump opens a level's start
// window whether it is locked or not.
#include <gtest/gtest.h>

#include <filesystem>

#include "art/Art.h"
#include "dev/DevTools.h"
#include "dev/MapTestPanel.h"
#include "map/LevelsMap.h"
#include "platform/Ui.h"
#include "platform/headless/HeadlessPlatform.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"
#include "screens/Screens.h"

namespace vo::test {
namespace {

constexpr const char* kPanel = "LevelsMap/MapCanvas/DevPanel/Panel/";

class MapPanelTest : public ::testing::Test {
  protected:
    void Open(bool tools) {
        hp.world.resources.dataDir = std::filesystem::path(VO_SOURCE_DIR) / "data";
        art::RegisterArt(hp.world);
        screens::RegisterScreens(hp.world);
        hp.world.LoadScreenNow("game");
        if (tools) DevTools::Enable(hp.world, {});
        hp.Advance(0.5);
    }
    bool Tap(const std::string& button) {
        const bool found = hp.TapButton(std::string(kPanel) + button);
        hp.Step();
        return found;
    }
    int Stored(std::string_view key) { return hp.world.prefs.GetInt(key); }
    std::string ResetCaption() {
        GameObject* l = hp.world.Find(std::string(kPanel) + "Reset/Label");
        return l ? l->GetComponent<Label>()->text : "";
    }

    HeadlessPlatform hp{3};
};

TEST_F(MapPanelTest, APlayersMapHasNoPanel) {
    Open(false);
    ASSERT_NE(LevelsMap::instance(), nullptr);
    EXPECT_EQ(hp.world.Find("LevelsMap/MapCanvas/DevPanel"), nullptr);
}

TEST_F(MapPanelTest, TheTabOpensAPanelOfProfileAndProgressButtons) {
    Open(true);
    ASSERT_TRUE(hp.TapButton("LevelsMap/MapCanvas/DevPanel/Tab"));
    hp.Step();
    ASSERT_NE(hp.world.Find(std::string(kPanel) + "Coins"), nullptr);

    const int coins = InitScript::Coins;
    ASSERT_TRUE(Tap("Coins"));
    EXPECT_EQ(Stored(PrefKeys::Coins), coins + MapTestPanel::kCoins);
    ASSERT_TRUE(Tap("NoLives"));
    EXPECT_EQ(Stored(PrefKeys::Lifes), 0);
    ASSERT_TRUE(Tap("Life"));
    EXPECT_EQ(Stored(PrefKeys::Lifes), 1);

    const int count = LevelsMap::instance()->Count;
    ASSERT_GT(count, 3);
    ASSERT_TRUE(Tap("OpenAll"));
    for (int n = 1; n <= count; ++n)
        EXPECT_FALSE(LevelsMap::IsLevelLocked(n)) << n;
    EXPECT_EQ(Stored(InitScript::GetLevelKey(count - 1)), 1);

    // One tap only asks; the question lapses; two taps clear every level's stars.
    ASSERT_TRUE(Tap("Reset"));
    EXPECT_EQ(ResetCaption(), "Tap again to reset");
    EXPECT_FALSE(LevelsMap::IsLevelLocked(3));
    hp.Advance(MapTestPanel::kConfirmSeconds + 0.5);
    EXPECT_EQ(ResetCaption(), "Reset progress");
    ASSERT_TRUE(Tap("Reset"));
    ASSERT_TRUE(Tap("Reset"));
    EXPECT_TRUE(LevelsMap::IsLevelLocked(3));
    EXPECT_FALSE(hp.world.prefs.HasKey(InitScript::GetLevelKey(1)));
    EXPECT_TRUE(hp.world.log.Contains("the stars and scores of all"));

    // The jump: level 3, locked now, opens on its start window.
    ASSERT_TRUE(Tap("More"));
    ASSERT_TRUE(Tap("More"));
    ASSERT_TRUE(Tap("Jump"));
    hp.Step();
    EXPECT_EQ(Stored(PrefKeys::OpenLevel), 3);
    GameObject* menuPlay = hp.world.Find("CanvasGlobal/MenuPlay");
    ASSERT_NE(menuPlay, nullptr);
    EXPECT_TRUE(menuPlay->activeInHierarchy());
    EXPECT_EQ(hp.world.Find("LevelsMap/MapCanvas/DevPanel/Panel"), nullptr) << "closed on jump";

    // The stepper goes round at both ends.
    MapTestPanel* panel = DevTools::Instance->mapPanel.Get();
    panel->jumpLevel = 1;
    panel->StepLevel(-1);
    EXPECT_EQ(panel->jumpLevel, count);
    panel->StepLevel(1);
    EXPECT_EQ(panel->jumpLevel, 1);
}

}  // namespace
}  // namespace vo::test
