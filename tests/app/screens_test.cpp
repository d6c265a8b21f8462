// The two screens, headless: Play opens the level screen on the map, and the back key on the map
// returns to the start screen.
#include <gtest/gtest.h>

#include "art/Art.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "screens/Screens.h"

using namespace vo;

TEST(Screens, PlayOpensTheMapAndBackReturns) {
    HeadlessPlatform hp(7);
    art::RegisterArt(hp.world);
    screens::RegisterScreens(hp.world);
    hp.world.LoadScreenNow("main");
    hp.Step();
    ASSERT_TRUE(hp.TapButton("Canvas/BottomButtons/Play"));
    hp.Step();
    ASSERT_EQ(hp.world.currentScreen(), "game");
    hp.Step();
    ASSERT_NE(LevelManager::THIS, nullptr);
    EXPECT_EQ(LevelManager::THIS->gameStatus(), GameState::Map);
    EXPECT_EQ(hp.world.Find("Level"), nullptr) << "the level is hidden on the map";

    hp.PressKey(Key::Back);
    hp.Step();
    EXPECT_EQ(hp.world.currentScreen(), "main");
}
