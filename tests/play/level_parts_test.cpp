// The level controller's parts: the board and the cascade are reachable from the layers below
// while the controller is awake and gone with it, and the board's own tasks end with it.
#include <gtest/gtest.h>

#include "board/Board.h"
#include "match/Cascade.h"
#include "platform/GameObject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "profile/PlayedLevel.h"

namespace vo::test {
namespace {

TEST(LevelParts, ReachableWhileTheControllerLivesAndGoneWithIt) {
    HeadlessPlatform hp;
    EXPECT_EQ(Board::Current(), nullptr);
    EXPECT_EQ(Cascade::Current(), nullptr);
    EXPECT_EQ(PlayedLevel::Current(), nullptr);

    GameObject* obj = hp.world.CreateObject("LevelManager");
    auto* lm = obj->AddComponent<LevelManager>();
    EXPECT_EQ(Board::Current(), &lm->board);
    EXPECT_EQ(Cascade::Current(), &lm->cascade);
    EXPECT_EQ(PlayedLevel::Current(), lm);
    EXPECT_EQ(lm->board.rules, lm);
    EXPECT_EQ(lm->cascade.rules, lm);
    EXPECT_EQ(&lm->cascade.board, &lm->board);
    // The design's names and the parts' fields are the same storage.
    lm->maxCols = 7;
    EXPECT_EQ(lm->board.maxCols, 7);
    lm->destroyAnyway.emplace_back(nullptr);
    EXPECT_EQ(lm->cascade.destroyAnyway.size(), 1u);

    hp.world.Destroy(obj);
    hp.Step();
    EXPECT_EQ(Board::Current(), nullptr);
    EXPECT_EQ(Cascade::Current(), nullptr);
    EXPECT_EQ(PlayedLevel::Current(), nullptr);
}

// The slide-in is the board's task and ends the slide with the level's EndAnimGamField; a
// controller that goes during the slide takes the task with it.
TEST(LevelParts, TheBoardsSlideEndsWithItsController) {
    HeadlessPlatform hp;
    GameObject* obj = hp.world.CreateObject("LevelManager");
    auto* lm = obj->AddComponent<LevelManager>();
    lm->GameField = hp.world.CreateObject("GameField");
    lm->AnimateField({0, 0, 0});
    hp.Advance(1.5);
    EXPECT_EQ(lm->gameStatus(), GameState::Playing);

    lm->SetGameStatus(GameState::Pause);
    lm->AnimateField({0, 0, 0});
    hp.world.Destroy(obj);
    hp.Advance(1.5);  // a task left behind would resume into the freed board here
    EXPECT_EQ(hp.world.scheduler.LiveCount(), 0u);
}

}  // namespace
}  // namespace vo::test
