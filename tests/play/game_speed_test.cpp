// The relaxed game speed holds through a level: starting to play, pausing and going back keep the
// player's slower pace instead of the full one, and normal is never faster than full.
#include <gtest/gtest.h>

#include <memory>

#include "common/LevelWorld.h"
#include "profile/PlayerOptions.h"

namespace vo::test {

namespace {

TEST(GameSpeed, ARelaxedLevelPlaysAndResumesAtTheSlowerPace) {
    auto store = std::make_shared<MemoryPrefsBackend>();
    store->stored = {{"Lauched", 1}, {"Lifes", 5}, {"GameSpeed", 1}};
    LevelWorld w(1, store);
    w.AddLevel(901, SmallLevel());
    ASSERT_TRUE(w.StartLevel(901));
    EXPECT_FLOAT_EQ(w.hp.world.time.timeScale, PlayerOptions::kRelaxedPace);

    w.lm->SetGameStatus(GameState::Pause);
    EXPECT_FLOAT_EQ(w.hp.world.time.timeScale, 0);
    w.lm->SetGameStatus(GameState::Playing);
    EXPECT_FLOAT_EQ(w.hp.world.time.timeScale, PlayerOptions::kRelaxedPace);

    PlayerOptions::SetSpeed(GameSpeed::Normal);
    w.lm->SetGameStatus(GameState::Playing);
    EXPECT_FLOAT_EQ(w.hp.world.time.timeScale, 1);
}

}  // namespace

}  // namespace vo::test
