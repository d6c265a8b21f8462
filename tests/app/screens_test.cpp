// The two screens, headless: Play opens the level screen, which builds the chosen level's board
// from its file and fits it to the portrait view, and the back key returns to the start screen.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "art/Art.h"
#include "board/Item.h"
#include "board/Square.h"
#include "platform/Camera.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "screens/Screens.h"

using namespace vo;

TEST(Screens, PlayOpensTheLevelBoardAndBackReturns) {
    HeadlessPlatform hp(7);
    hp.world.resources.dataDir = std::filesystem::path(VO_SOURCE_DIR) / "data";
    art::RegisterArt(hp.world);
    screens::RegisterScreens(hp.world);
    hp.world.LoadScreenNow("main");
    hp.Step();
    ASSERT_TRUE(hp.TapButton("Canvas/BottomButtons/Play"));
    hp.Step();
    ASSERT_EQ(hp.world.currentScreen(), "game");

    LevelManager* lm = LevelManager::THIS;
    ASSERT_NE(lm, nullptr);
    EXPECT_EQ(lm->currentLevel, 1) << "no level chosen yet: the first";
    ASSERT_TRUE(lm->levelLoaded) << lm->loadError;
    ASSERT_TRUE(hp.RunUntil([&] { return lm->gameStatus() == GameState::Playing; }, 3))
        << "the board never finished sliding in";

    GameObject* board = hp.world.Find("GameField");
    ASSERT_NE(board, nullptr);
    std::vector<Item*> items;
    board->GetComponentsInChildren(items);
    int places = 0;
    for (int r = 0; r < lm->maxRows; ++r)
        for (int c = 0; c < lm->maxCols; ++c)
            places += lm->GetSquare(c, r)->CanGoInto() ? 1 : 0;
    ASSERT_GT(places, 0);
    EXPECT_EQ(static_cast<int>(items.size()), places)
        << "every square that can hold an item has one";
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.5f);
    const float halfWidth = camera->orthographicSize * camera->aspect();
    for (const Item* item : items) {
        const SpriteRenderer* sr = item->sprRenderer.Get();
        ASSERT_NE(sr, nullptr);
        EXPECT_TRUE(sr->sprite.valid());
        const float x = sr->transform().position().x,
                    half = sr->SizeInUnits().x * sr->transform().lossyScale().x / 2;
        EXPECT_LE(std::fabs(x) + half, halfWidth + 1e-3f) << "a fruit leaves the view";
    }

    hp.PressKey(Key::Back);
    EXPECT_EQ(hp.world.currentScreen(), "main");
}
