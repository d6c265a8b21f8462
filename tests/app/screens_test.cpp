// The two screens, headless: Play opens the level screen on the level map, and the back key on
// the map returns to the start screen; the level shortcut opens it on the chosen level's board,
// built from its file and fitted to the portrait view, where the back key pauses the level.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "common/LevelWorld.h"
#include "map/LevelsMap.h"
#include "map/MapLevel.h"
#include "platform/Camera.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"
#include "screens/Screens.h"

namespace vo::test {

// Every test here prepares its own headless platform, loads a screen by name, and then acts as a
// player would, with taps, keys and stepped time. Results are read back from the singletons
// LevelsMap and LevelManager and from objects looked up by path, so these are fetched only once
// the game screen has loaded. Waits that depend on animation run until the level status is
// Playing, with a limit of five seconds.
TEST(Screens, PlayOpensTheLevelMapAndBackReturns) {
    HeadlessPlatform hp(7);
    PrepareGame(hp);
    hp.world.LoadScreenNow("main");
    hp.Step();
    ASSERT_TRUE(hp.TapButton("Canvas/BottomButtons/Play"));
    hp.Step();
    ASSERT_EQ(hp.world.currentScreen(), "game");
    hp.Step();

    LevelsMap* map = LevelsMap::instance();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->gameObject()->activeInHierarchy());
    ASSERT_NE(LevelsMap::GetLevel(1), nullptr);
    EXPECT_FALSE(LevelsMap::GetLevel(1)->IsLocked);
    EXPECT_TRUE(LevelsMap::GetLevel(2)->IsLocked) << "a first launch opens level 1 only";
    LevelManager* lm = LevelManager::THIS;
    ASSERT_NE(lm, nullptr);
    EXPECT_EQ(lm->gameStatus(), GameState::Map);
    EXPECT_FALSE(lm->Level->activeSelf()) << "the level is hidden on the map";
    EXPECT_EQ(hp.world.Find("GameField"), nullptr) << "no board on the map";

    hp.PressKey(Key::Back);
    hp.Step();
    EXPECT_EQ(hp.world.currentScreen(), "main");
}

TEST(Screens, AMarkerOnTheMapOpensItsLevelWhosePlayStartsIt) {
    HeadlessPlatform hp(7);
    PrepareGame(hp);
    hp.world.LoadScreenNow("game");
    hp.Advance(0.5);
    ASSERT_TRUE(StartLevelFromMap(hp, 1)) << "no start window with a Play button";
    LevelManager* lm = LevelManager::THIS;
    // Starting from the map is not instant, so the status is polled; the level number, the hidden
    // map and the life count are read only after play has begun.
    ASSERT_TRUE(hp.RunUntil([&] { return lm->gameStatus() == GameState::Playing; }, 5));
    EXPECT_EQ(lm->currentLevel, 1);
    EXPECT_FALSE(LevelsMap::instance()->gameObject()->activeInHierarchy());
    // One below the cap, which holds only because the run begins with full lives.
    EXPECT_EQ(InitScript::lifes(), InitScript::Instance->CapOfLife - 1) << "a life is spent";
}

TEST(Screens, TheLevelShortcutOpensTheLevelBoardThatFitsTheView) {
    HeadlessPlatform hp(7);
    PrepareGame(hp);
    // What --level 1 does: the level chosen, and the shortcut into it.
    hp.world.prefs.SetInt(PrefKeys::OpenLevel, 1);
    // Both values must be in the preferences before the screen loads: OpenLevel says which level,
    // OpenLevelTest asks to skip the map.
    hp.world.prefs.SetInt(PrefKeys::OpenLevelTest, 1);
    hp.world.LoadScreenNow("game");
    LevelManager* lm = LevelManager::THIS;
    ASSERT_NE(lm, nullptr);
    ASSERT_TRUE(hp.RunUntil([&] { return lm->gameStatus() == GameState::Playing; }, 5))
        << "the goal banner and the board's slide-in never ended";
    EXPECT_EQ(lm->currentLevel, 1);
    EXPECT_EQ(hp.world.prefs.GetInt(PrefKeys::OpenLevelTest), 0) << "the shortcut is used once";
    EXPECT_FALSE(LevelsMap::instance()->gameObject()->activeInHierarchy());

    GameObject* board = hp.world.Find("GameField");
    ASSERT_NE(board, nullptr);
    std::vector<Item*> items;
    board->GetComponentsInChildren(items);
    int places = 0;
    for (int r = 0; r < lm->maxRows; ++r)
        for (int c = 0; c < lm->maxCols; ++c)
            places += lm->GetSquare(c, r)->CanGoInto() ? 1 : 0;
    // Without this an empty board would pass the next comparison as 0 == 0.
    ASSERT_GT(places, 0);
    EXPECT_EQ(static_cast<int>(items.size()), places)
        << "every square that can hold an item has one";
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.5f);
    // Half the view's height times width over height gives half its width: a 9:16 view would have
    // 6.5 * 0.5625 = 3.65625 units.
    const float halfWidth = camera->orthographicSize * camera->aspect();
    for (const Item* item : items) {
        const SpriteRenderer* sr = item->sprRenderer.Get();
        ASSERT_NE(sr, nullptr);
        EXPECT_TRUE(sr->sprite.valid());
        // World position and half the scaled width, so a fruit centred at -3 and 1 unit wide
        // reaches 3.5. This takes the view as centred on x = 0.
        const float x = sr->transform().position().x,
                    half = sr->SizeInUnits().x * sr->transform().lossyScale().x / 2;
        EXPECT_LE(std::fabs(x) + half, halfWidth + 1e-3f) << "a fruit leaves the view";
    }

    // The key that leaves the map must not leave a running level.
    hp.PressKey(Key::Back);
    EXPECT_EQ(hp.world.currentScreen(), "game");
    EXPECT_NE(hp.world.Find("CanvasGlobal/MenuPause"), nullptr) << "the level is paused";
}

}  // namespace vo::test
