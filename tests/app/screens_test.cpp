// The two screens, headless: Play opens the level screen, whose board fits the portrait view, and
// the back key returns to the start screen.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "art/Art.h"
#include "platform/Camera.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Screens.h"

using namespace vo;

TEST(Screens, PlayOpensTheBoardAndBackReturns) {
    HeadlessPlatform hp(7);
    art::RegisterArt(hp.world);
    screens::RegisterScreens(hp.world);
    hp.world.LoadScreenNow("main");
    hp.Step();
    ASSERT_TRUE(hp.TapButton("Canvas/BottomButtons/Play"));
    hp.Step();
    ASSERT_EQ(hp.world.currentScreen(), "game");

    GameObject* board = hp.world.Find("Board");
    ASSERT_NE(board, nullptr);
    std::vector<SpriteRenderer*> items;
    board->GetComponentsInChildren(items);
    ASSERT_EQ(items.size(), 81u);
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.5f);
    const float halfWidth = camera->orthographicSize * camera->aspect();
    for (const SpriteRenderer* sr : items) {
        EXPECT_TRUE(sr->sprite.valid());
        const float x = sr->transform().position().x,
                    half = sr->SizeInUnits().x * sr->transform().lossyScale().x / 2;
        EXPECT_LE(std::fabs(x) + half, halfWidth + 1e-3f) << "a fruit leaves the view";
    }

    hp.PressKey(Key::Back);
    EXPECT_EQ(hp.world.currentScreen(), "main");
}
