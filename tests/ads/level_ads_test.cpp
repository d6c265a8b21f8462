// Ads around levels: interstitial levels and video levels alternating through "interstitialTime"
// (across a restart too), banners with every level, and a device without internet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "profile/ProfileKeys.h"
#include "ui/AnimationManager.h"

namespace vo::test {
namespace {

using Names = std::vector<std::string>;

// Reads the stored preference rather than a field of the level, so it shows what the next launch
// would find.
int InterstitialTime(const AdsLevelWorld& w) {
    return w.hp.world.prefs.GetInt(PrefKeys::interstitialTime);
}

// The stored value is flipped at each level start: a fresh install gives an interstitial level and
// stores 1, level 902 reads 1, becomes a video level and stores 0, and level 903 is an
// interstitial level again with 1.
TEST(LevelAds, InterstitialAndVideoLevelsAlternateAcrossARestart) {
    // Held outside both blocks so that the saved preferences outlive the first world. The second
    // world is built on the same store, which is what makes it a relaunch and not a fresh install.
    std::shared_ptr<MemoryPrefsBackend> store;
    {
        AdsLevelWorld w;  // a fresh install
        store = w.hp.prefs;
        ASSERT_TRUE(w.StartLevel(901));
        EXPECT_TRUE(w.Logged("Time for Interstitial----------"));
        EXPECT_EQ(InterstitialTime(w), 1);
        // On an interstitial level the video button and the wheel are hidden and the static button
        // takes their place; a video level shows the reverse. Next is hidden too, and only the end
        // of the ad brings it back.
        EXPECT_FALSE(w.lm->NextButton->activeSelf());
        EXPECT_FALSE(w.lm->VideoAdButton->activeSelf());
        EXPECT_FALSE(w.lm->wheel->activeSelf());
        EXPECT_TRUE(w.lm->staticAdButton->activeSelf());
        // A win needs both steps: no moves left, and a score that reaches the first star. With
        // Limit at 0 and no score, the same check ends in PreFailed.
        w.lm->Limit = 0;
        w.lm->PopupScore(w.lm->star1, {}, 0);
        w.lm->CheckWinLose();
        ASSERT_TRUE(w.RunUntilState(GameState::Win, 30));
        w.hp.Advance(0.3);
        EXPECT_TRUE(w.Logged("show FullScreen"));
        EXPECT_EQ(w.Cards(), Names{"AdMob"});
        EXPECT_FALSE(w.lm->NextButton->activeSelf());  // until the ad is over
        w.CloseCards();
        EXPECT_TRUE(w.Logged("Ad is Completed"));
        EXPECT_TRUE(w.lm->NextButton->activeSelf());
    }
    {
        AdsLevelWorld w({}, true, store);  // the game launched again
        ASSERT_TRUE(w.StartLevel(902));
        EXPECT_TRUE(w.Logged("Time for video ad-----------"));
        EXPECT_EQ(InterstitialTime(w), 0);
        EXPECT_TRUE(w.Offered());
        EXPECT_TRUE(w.lm->wheel->activeSelf());
        EXPECT_FALSE(w.lm->staticAdButton->activeSelf());
        EXPECT_TRUE(w.lm->NextButton->activeSelf());
        w.lm->Limit = 0;
        w.lm->PopupScore(w.lm->star1, {}, 0);
        w.lm->CheckWinLose();
        ASSERT_TRUE(w.RunUntilState(GameState::Win, 30));
        w.hp.Advance(0.5);
        EXPECT_TRUE(w.Cards().empty());  // a video level offers its video instead
        EXPECT_TRUE(w.Offered());
        ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/MenuComplete/Image/Next"));
        w.hp.Advance(2);
        // The third level proves that the value goes back to 1, which two levels alone would not
        // show.
        ASSERT_TRUE(w.StartLevel(903));
        EXPECT_EQ(InterstitialTime(w), 1);
    }
}

// The ad belongs to the end of the level, not to the win, so it comes up with the failed window as
// well.
TEST(LevelAds, ALostInterstitialLevelEndsWithItsInterstitialToo) {
    AdsLevelWorld w;
    w.Lose(901);
    EXPECT_TRUE(w.Shown("MenuFailed"));
    EXPECT_EQ(w.Cards(), Names{"AdMob"});
}

// The interstitial is the game's own doing: a window the player opened as the level ended (the
// boost shop over the board) keeps it back until it is closed; the game's lost window does not.
TEST(LevelAds, TheInterstitialWaitsForTheWindowThePlayerOpened) {
    AdsLevelWorld w;
    ASSERT_TRUE(w.StartLevel(901));
    w.Window("BoostShop")->SendMessage("SetBoost:Bomb");
    w.hp.Advance(0.5);
    ASSERT_TRUE(w.Shown("BoostShop"));
    w.lm->SetGameStatus(GameState::GameOver);
    w.hp.Advance(1);
    EXPECT_TRUE(w.Logged("show FullScreen"));
    EXPECT_TRUE(w.Cards().empty()) << "no ad over the player's shop";
    // The lost window came over it; the player closes the shop below.
    w.Window("BoostShop")->GetComponent<AnimationManager>()->CloseMenu();
    w.hp.Advance(0.5);
    EXPECT_TRUE(w.Shown("MenuFailed"));
    EXPECT_EQ(w.Cards(), Names{"AdMob"});
}

TEST(LevelAds, ABannerComesWithEveryLevelAndGoesAtItsEnd) {
    AdsLevelWorld w;
    EXPECT_TRUE(w.Banners().empty());  // the map
    ASSERT_TRUE(w.StartLevel(901));
    w.hp.Advance(0.3);
    EXPECT_EQ(w.Banners(), Names{"Ad  |  AdMob banner"});
    // No score is added, so this check fails the level and brings the continue offer instead of a
    // win.
    w.lm->Limit = 0;
    w.lm->CheckWinLose();
    w.hp.Advance(1);
    EXPECT_EQ(w.lm->gameStatus(), GameState::PreFailed);
    EXPECT_EQ(w.Banners(), Names{"Ad  |  AdMob banner"});  // the continue offer is still the level
    ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/PreFailed/GiveUp"));
    ASSERT_TRUE(w.RunUntilState(GameState::GameOver, 3));
    w.hp.Step();
    // The banner goes at GameOver, once the offer is given up, and not at PreFailed. Hiding it
    // earlier would take it from a player who continues.
    EXPECT_TRUE(w.Banners().empty());
    w.CloseCards();
    ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/MenuFailed/Image/Close"));
    w.hp.Advance(1);
    // Checks the winning end as well, after a level that was lost.
    w.Win(902);
    EXPECT_TRUE(w.Banners().empty());
}

// Without internet the start of the level must leave the alternation alone. The key is not even
// created, so the first level played online is still an interstitial level.
TEST(LevelAds, OfflineTheLevelPlaysWithoutAdsAndTheAlternationWaits) {
    AdsLevelWorld w({}, false);
    ASSERT_TRUE(w.StartLevel(901));
    EXPECT_TRUE(w.Logged("Error. Check internet connection!"));
    EXPECT_FALSE(w.hp.world.prefs.HasKey(PrefKeys::interstitialTime));
    // Next has to stay visible here: no ad will come whose end could bring it back, and the player
    // would be stuck in the win window.
    EXPECT_TRUE(w.lm->NextButton->activeSelf());
    EXPECT_FALSE(w.Offered());
    w.lm->Limit = 0;
    w.lm->PopupScore(w.lm->star1, {}, 0);
    w.lm->CheckWinLose();
    ASSERT_TRUE(w.RunUntilState(GameState::Win, 30));
    w.hp.Advance(1);
    EXPECT_TRUE(w.Cards().empty());
    EXPECT_TRUE(w.Banners().empty());
    // The interstitial is not merely kept off the screen, it is never requested.
    EXPECT_FALSE(w.Logged("RequestInterstitial id - ca-app-pub-1234567890123456/2222222222"));
    EXPECT_TRUE(w.lm->NextButton->activeSelf());
}

}  // namespace
}  // namespace vo::test
