// A shipped level played to a win on the headless level screen, every move the move search's hint
// dragged like a player's, from the start window to the won window; then a restart on the same
// saved store finds the level's stars and score, the coins and the next level open.
#include <gtest/gtest.h>

#include <memory>

#include "common/LevelWorld.h"

namespace vo::test {

namespace {

constexpr int kShippedLevel = 3;  // collect 15 of fruit 2 in 18 moves

TEST(ShippedLevel, IsWonByTheHintsAndItsResultSurvivesARestart) {
    auto store = std::make_shared<MemoryPrefsBackend>();
    int score = 0, stars = 0, coins = 0;
    {
        LevelWorld w(11, store);
        ASSERT_TRUE(w.StartLevel(kShippedLevel));
        coins = InitScript::Coins;
        EXPECT_EQ(w.lm->target, Target::COLLECT);
        const int moves = w.lm->Limit;
        for (int m = 0; m < 2 * moves && w.lm->gameStatus() == GameState::Playing; ++m) {
            ASSERT_TRUE(w.PlayHint()) << "the move search found no move";
            ASSERT_TRUE(w.Settle()) << "move " << m << " never came to rest";
        }
        ASSERT_TRUE(w.RunUntilState(GameState::Win, 120))
            << "ended in " << GameStateName(w.lm->gameStatus()) << " with " << LevelManager::Score
            << " points and " << w.lm->ingrCountTarget[0] << " fruit to collect";
        EXPECT_EQ(w.lm->ingrCountTarget[0], 0);
        EXPECT_EQ(w.lm->Limit, 0) << "the moves left became the bonus";
        score = LevelManager::Score;
        stars = w.lm->stars;
        EXPECT_GE(stars, 1);
        w.hp.Advance(0.5);
        EXPECT_EQ(InitScript::Coins, coins + 10) << "paid with the win";
        coins = InitScript::Coins;
        ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/MenuComplete/Image/Next"));
        w.hp.Step();
        EXPECT_EQ(InitScript::Coins, coins) << "and not again as its window closes";
    }
    LevelWorld again(12, store);
    const PreferenceStore& p = again.hp.world.prefs;
    EXPECT_EQ(p.GetInt(PrefKeys::LevelStars(kShippedLevel)), stars);
    EXPECT_EQ(p.GetInt(PrefKeys::Score(kShippedLevel)), score);
    EXPECT_EQ(p.GetInt(PrefKeys::OpenLevel), kShippedLevel + 1);
    EXPECT_EQ(InitScript::Coins, coins);
    EXPECT_EQ(InitScript::lifes(), InitScript::Instance->CapOfLife)
        << "the won level's life came back";
}

}  // namespace

}  // namespace vo::test
