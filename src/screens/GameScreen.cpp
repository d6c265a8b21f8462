#include "screens/GameScreen.h"

#include <algorithm>
#include <string>

#include "platform/Camera.h"
#include "platform/World.h"
#include "screens/BackToMain.h"
#include "screens/ScreenParts.h"

namespace vo::screens {

void GameScreen::Build(World& world) {
    Camera* camera = MakeCamera(world, kViewSize);
    MakeBackground(world, *camera, "background_game");
    world.CreateObject("Controller")->AddComponent<BackToMain>();

    // The board is scaled as a whole so its width fits the portrait view.
    GameObject* board = world.CreateObject("Board");
    const float viewW = 2 * kViewSize * camera->aspect(), viewH = 2 * kViewSize;
    const float scale = std::min(viewW / (kCols * kSquare), viewH / (kRows * kSquare));
    board->transform.localScale = {scale, scale, 1};

    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            GameObject* item = world.CreateObject("Item", board);
            item->transform.localPosition = {(col - (kCols - 1) / 2.f) * kSquare,
                                             ((kRows - 1) / 2.f - row) * kSquare, 0};
            item->transform.localScale = {kItemScale, kItemScale, 1};
            item->sortingOrder = 1;
            auto* sr = item->AddComponent<SpriteRenderer>();
            sr->sprite =
                world.sprites.Find("item_" + std::to_string(world.random.Range(0, kColors)));
        }
}

}  // namespace vo::screens
