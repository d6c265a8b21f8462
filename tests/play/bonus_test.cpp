// The bonus after a win on the level screen: moves left turn into striped fruit half a second
// apart, a timed level converts eight, the specials go off, the life comes back, and the level's
// stars and score are stored only when better.
#include <gtest/gtest.h>

#include <string>

#include "common/LevelWorld.h"

namespace vo::test {

namespace {

constexpr int kLevel = 903;

int Striped(const LevelManager& lm) {
    int n = 0;
    for (Item* it : lm.GetItems())
        if (it && (it->nextType == ItemsTypes::VERTICAL_STRIPPED ||
                   it->nextType == ItemsTypes::HORIZONTAL_STRIPPED || it->IsStriped()))
            ++n;
    return n;
}

// A level started and won on the spot, with `left` moves or seconds left.
void WinWith(LevelWorld& w, const std::string& limit, int left) {
    w.AddLevel(kLevel, SmallLevel(limit, 8));
    ASSERT_TRUE(w.StartLevel(kLevel));
    w.lm->Limit = left;
    w.lm->PopupScore(w.lm->star1, {}, 0);
    w.lm->SetGameStatus(GameState::PreWinAnimations);
}

TEST(Bonus, MovesLeftBecomeStripedFruitHalfASecondApart) {
    LevelWorld w;
    WinWith(w, "LIMIT 0/20", 5);
    const int lives = InitScript::lifes();
    EXPECT_EQ(lives, InitScript::Instance->CapOfLife) << "the life spent on the level is back";
    EXPECT_TRUE(w.Shown("CompleteLabel"));
    w.hp.Advance(1.05);
    EXPECT_EQ(w.lm->Limit, 4);
    EXPECT_EQ(Striped(*w.lm), 1);
    w.hp.Advance(0.5);
    EXPECT_EQ(w.lm->Limit, 3);
    EXPECT_EQ(Striped(*w.lm), 2);
    w.hp.Advance(1.5);
    EXPECT_EQ(w.lm->Limit, 0);
    ASSERT_TRUE(w.RunUntilState(GameState::Win, 60));
    EXPECT_EQ(w.lm->GetAllExtaItems().size(), 0u) << "every special went off";
    EXPECT_EQ(w.ShownWindows(), std::vector<std::string>{"MenuComplete"});
    EXPECT_GT(LevelManager::Score, w.lm->star1) << "the bonus scores";
}

TEST(Bonus, ATimedLevelConvertsEightAndKeepsItsSeconds) {
    LevelWorld w;
    WinWith(w, "LIMIT 1/90", 20);
    w.hp.Advance(1 + 8 * 0.5 + 0.1);
    EXPECT_EQ(Striped(*w.lm), 8);
    EXPECT_EQ(w.lm->Limit, 20);
    ASSERT_TRUE(w.RunUntilState(GameState::Win, 60));
}

TEST(Bonus, NoMovesLeftGoesStraightToTheBanner) {
    LevelWorld w;
    WinWith(w, "LIMIT 0/20", 0);
    w.hp.Advance(1.6);
    EXPECT_EQ(Striped(*w.lm), 0);
    // 1 s, 0.3 s, the specials a fresh board may hold, 1 s, then the banner for 3 s.
    ASSERT_TRUE(w.hp.RunUntil([&] { return w.Shown("PreCompleteBanner"); }, 30));
    EXPECT_FALSE(w.Shown("CompleteLabel"));
    ASSERT_TRUE(w.RunUntilState(GameState::Win, 3.2));
    EXPECT_FALSE(w.Shown("PreCompleteBanner"));
}

TEST(Bonus, NoLifeBackWhenEveryGameCostsOne) {
    LevelWorld w(1, nullptr, /*losingLifeEveryGame=*/true);
    WinWith(w, "LIMIT 0/20", 0);
    EXPECT_EQ(InitScript::lifes(), InitScript::Instance->CapOfLife - 1);
}

TEST(Bonus, StarsAndScoreAreStoredOnlyWhenBetter) {
    struct Case {
        int storedStars, storedScore;
        int keptStars;   // the win earns 1 star...
        bool scoreKept;  // ... and a score above the first threshold
    };
    for (const Case c : {Case{0, 0, 1, false}, Case{3, 0, 3, false}, Case{0, 1'000'000, 1, true},
                         Case{1, 100, 1, false}}) {
        SCOPED_TRACE("stored " + std::to_string(c.storedStars) + " stars, score " +
                     std::to_string(c.storedScore));
        LevelWorld w;
        PreferenceStore& p = w.hp.world.prefs;
        p.SetInt(PrefKeys::LevelStars(kLevel), c.storedStars);
        p.SetInt(PrefKeys::Score(kLevel), c.storedScore);
        WinWith(w, "LIMIT 0/20 \nSTARS 100/100000/200000", 0);
        ASSERT_TRUE(w.RunUntilState(GameState::Win, 60));
        EXPECT_EQ(w.lm->stars, 1);
        EXPECT_EQ(p.GetInt(PrefKeys::LevelStars(kLevel)), c.keptStars);
        EXPECT_EQ(p.GetInt(PrefKeys::Score(kLevel)),
                  c.scoreKept ? c.storedScore : LevelManager::Score);
        EXPECT_EQ(w.lm->earnedCoinsPerlevel, 10);
    }
}

}  // namespace

}  // namespace vo::test
