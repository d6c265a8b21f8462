// What rewarded videos pay: the win window's video doubles the coins of a video level, the coins
// are settled once whatever became of the video, and the life, coin and continue videos grant
// their reward once. Balances are read before and after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdRewards.h"
#include "ads/AdsFixture.h"
#include "profile/ProfileKeys.h"

namespace vo::test {
namespace {

using Names = std::vector<std::string>;
// Outcomes for a network's script. Each list is answered in order, one entry per request, so {F,
// N} fills the first request and refuses the second. A network without a list fills, which is why
// an empty script still shows an AdMob video.
constexpr auto F = SimOutcome::Fill;
constexpr auto N = SimOutcome::NoFill;
constexpr auto B = SimOutcome::Broken;

// A won video level with three stars worth 30 coins.
// `coinsBefore`: the coins held before the win, which pays its own 30 as it is saved.
void WinVideoLevel(AdsLevelWorld& w, int& coinsBefore) {
    // 1 is the value an interstitial level leaves behind, so the level started next becomes a
    // video level. It has to be set before Win starts level 901.
    w.hp.world.prefs.SetInt(PrefKeys::interstitialTime, 1);
    w.lm->threeStarCoin = 30;
    // Handed back through a reference because the ASSERT macros need a function returning void. A
    // failed ASSERT here leaves this helper but not the test that called it.
    coinsBefore = InitScript::Coins;
    w.Win(901);
    ASSERT_EQ(w.lm->earnedCoinsPerlevel, 30);
    ASSERT_TRUE(w.Offered());
}

// Next is the button that settles the win window. The extra frame runs before the caller reads the
// balance or the log.
void CloseWinWindow(AdsLevelWorld& w) {
    ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/MenuComplete/Image/Next"));
    w.hp.Step();
}

// One network that carries the video to its end. The script makes the networks asked earlier
// refuse, so the request falls through to `network`.
struct Watch {
    const char* name;
    Script script;
    const char* network;
    const char* payLine;  // the network's report that pays
};

class WatchedToTheEnd : public ::testing::TestWithParam<Watch> {};

// With 100 coins before the level, the balance reads 130 after the win, 160 once the network
// reports the reward, and still 160 after the card and the win window are closed.
TEST_P(WatchedToTheEnd, DoublesTheCoinsOnceAndClosingAddsNothing) {
    const Watch& c = GetParam();
    AdsLevelWorld w(c.script);
    int before = 0;
    WinVideoLevel(w, before);
    ASSERT_TRUE(w.PressVideo());
    // Long enough for the video to be on screen and too short for its reward report, so the
    // balance can be checked in between.
    w.hp.Advance(0.3);
    EXPECT_EQ(w.Cards(), Names{c.network});
    EXPECT_FALSE(w.Offered());                  // spent at once
    EXPECT_EQ(InitScript::Coins, before + 30);  // the win's own, nothing more before the end
    w.hp.Advance(1);
    EXPECT_TRUE(w.Logged(c.payLine)) << c.payLine;
    // Paid on the network's report while the card is still open. Closing the card comes afterwards
    // and must add nothing.
    EXPECT_EQ(InitScript::Coins, before + 60);
    // The label shows what the level earned, 30 doubled to 60, not the player's whole balance.
    EXPECT_EQ(w.lm->cointext->text, "60");
    EXPECT_TRUE(w.Logged("save double coins after watching video - 60"));
    w.CloseCards();
    CloseWinWindow(w);
    // The line tells which way the closing window went. An unwatched video logs "save coins if
    // user not show video" instead.
    EXPECT_TRUE(w.Logged("use has watched video"));
    EXPECT_EQ(InitScript::Coins, before + 60);
    EXPECT_EQ(w.hp.world.prefs.GetInt(PrefKeys::Coins), before + 60);
}

// The refusals walk down the order of the networks: AdMob first, then Facebook, then Chartboost.
// The row's name becomes the test's suffix, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Networks, WatchedToTheEnd,
    ::testing::Values(
        Watch{"AdMob", {}, "AdMob", "HandleRewardBasedVideoRewarded event received for 1 Reward"},
        Watch{"Facebook", {.admob = {N}}, "Facebook", "Rewarded video ad validated by server"},
        // Facebook's first answer is the in-level interstitial it loads when it starts.
        Watch{"Chartboost",
              {.admob = {N}, .facebook = {F, N}},
              "Chartboost",
              "didCompleteRewardedVideo: reward 1 at location Default"}),
    [](const auto& info) { return std::string(info.param.name); });

// One way for the video to end without a reward. The hooks are plain function pointers, so their
// lambdas capture nothing and get the world as an argument; a null hook is skipped.
struct Unpaid {
    const char* name;
    Script script;
    bool online = true;
    void (*before)(AdsLevelWorld&) = nullptr;  // on the win window, before the press
    void (*during)(AdsLevelWorld&) = nullptr;  // what happens to the video
};

class NotWatched : public ::testing::TestWithParam<Unpaid> {};

TEST_P(NotWatched, TheStarCoinsArePaidOnceWithTheWin) {
    const Unpaid& c = GetParam();
    AdsLevelWorld w(c.script, c.online);
    // The steps of WinVideoLevel are written out because that helper asserts an offered video, and
    // the row that is offline all along has none.
    w.hp.world.prefs.SetInt(PrefKeys::interstitialTime, 1);
    w.lm->threeStarCoin = 30;
    const int before = InitScript::Coins;
    w.Win(901);
    // Looks into the backend's own map rather than the balance in memory, so coins that were
    // earned but not yet saved would fail here. A missing key counts as 0.
    EXPECT_EQ(w.hp.prefs->stored.count("Coins") ? std::get<int>(w.hp.prefs->stored["Coins"]) : 0,
              before + 30)
        << "saved with the win, so a kill on the win window keeps them";
    if (c.before) c.before(w);
    // The result is left unchecked, since the offline row has no video button to press.
    w.PressVideo();
    w.hp.Advance(0.3);
    if (c.during) c.during(w);
    // Longer than the second in which a watched video pays, so a late reward would show up in the
    // balance below.
    w.hp.Advance(1.5);
    w.CloseCards();
    EXPECT_EQ(InitScript::Coins, before + 30);
    CloseWinWindow(w);
    EXPECT_EQ(InitScript::Coins, before + 30);
    // The closing window logs the 30 coins, yet the balance stays where the win put it; adding
    // them here would pay them twice.
    EXPECT_TRUE(w.Logged("save coins if user not show video - 30"));
    w.Window("MenuComplete")->SetActive(true);  // shown again and closed again: no second pay
    w.hp.Step();
    CloseWinWindow(w);
    EXPECT_EQ(InitScript::Coins, before + 30);
}

// An ASSERT inside a hook returns from that lambda alone, and the test body goes on to its balance
// checks.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotWatched,
    ::testing::Values(Unpaid{"ClosedEarly",
                             {},
                             true,
                             nullptr,
                             [](AdsLevelWorld& w) {
                                 // Must come before the Close below, which goes through the
                                 // pointer to the card.
                                 ASSERT_EQ(w.Cards(), Names{"AdMob"});
                                 CardOf(w.hp.world)->Close();
                             }},
                      Unpaid{"NetworkErrorHalfWay",
                             {.admob = {B}},
                             true,
                             nullptr,
                             [](AdsLevelWorld& w) { ASSERT_EQ(w.Cards(), Names{"AdMob"}); }},
                      Unpaid{"FacebookStopsHalfWay",
                             {.admob = {N}, .facebook = {F, B}},
                             true,
                             nullptr,
                             [](AdsLevelWorld& w) { ASSERT_EQ(w.Cards(), Names{"Facebook"}); }},
                      Unpaid{"NoVideoAnywhere",
                             {.admob = {N}},
                             true,
                             [](AdsLevelWorld& w) { w.gc->enableFB = w.gc->enableCB = false; },
                             [](AdsLevelWorld& w) {
                                 // AdMob refuses by its script and the other two were switched off
                                 // before the press, so no network is left to show a card.
                                 EXPECT_TRUE(w.Cards().empty());
                                 EXPECT_FALSE(w.Offered());  // the button is spent all the same
                             }},
                      Unpaid{"OfflineAtThePress",
                             {},
                             true,
                             [](AdsLevelWorld& w) {
                                 // The connection drops after the win, so the level was still set
                                 // up as a video level with its button offered.
                                 w.hp.world.app.reachability = Reachability::NotReachable;
                             },
                             nullptr},
                      Unpaid{"OfflineAllAlong",
                             {},
                             false,
                             nullptr,
                             [](AdsLevelWorld& w) { EXPECT_TRUE(w.Cards().empty()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A press without a connection is turned away before it uses up the offer. With a connection but
// no video to show, the button is spent.
TEST(Rewards, OfflineAtThePressShowsNothingAndKeepsTheButtonOffered) {
    AdsLevelWorld w;
    int before = 0;
    WinVideoLevel(w, before);
    w.hp.world.app.reachability = Reachability::NotReachable;
    ASSERT_TRUE(w.PressVideo());
    w.hp.Advance(0.5);
    EXPECT_TRUE(w.Logged("No Network Avaialable"));
    EXPECT_TRUE(w.Cards().empty());
    EXPECT_TRUE(w.Offered());
}

TEST(Rewards, TwoPressesAndASecondReportPayOnce) {
    AdsLevelWorld w;
    int before = 0;
    WinVideoLevel(w, before);
    ASSERT_TRUE(w.PressVideo());
    AdRewards::ShowVidAd();  // a second press that got through before the button went
    w.hp.Advance(0.3);
    EXPECT_EQ(w.Cards(), Names{"AdMob"});
    w.hp.Advance(1);
    EXPECT_EQ(InitScript::Coins, before + 60);
    // Payout is called directly, for the network that has paid and for one that showed nothing.
    // The reward is settled per win and not per network, so neither call moves the balance from
    // before + 60.
    w.gc->rewards.Payout("AdMob");  // the network reports the same reward again
    w.gc->rewards.Payout("Chartboost");
    EXPECT_EQ(InitScript::Coins, before + 60);
    w.CloseCards();
    CloseWinWindow(w);
    EXPECT_EQ(InitScript::Coins, before + 60);
}

// The level is a video level and its offer stands, but it is still being played. The press must
// neither open a card nor use up the offer.
TEST(Rewards, ThePressOutsideTheWinDoesNothing) {
    AdsLevelWorld w;
    w.hp.world.prefs.SetInt(PrefKeys::interstitialTime, 1);
    ASSERT_TRUE(w.StartLevel(901));
    AdRewards::ShowVidAd();
    w.hp.Advance(0.5);
    EXPECT_TRUE(w.Cards().empty());
    EXPECT_TRUE(w.Offered());
}

TEST(Rewards, QuittingDuringTheVideoStillPaysTheStarCoins) {
    std::shared_ptr<MemoryPrefsBackend> store;
    int before = 0;
    {
        AdsLevelWorld w;
        // Sharing the backend keeps the saved values alive after this world is destroyed at the
        // end of the block.
        store = w.hp.prefs;
        WinVideoLevel(w, before);
        ASSERT_TRUE(w.PressVideo());
        w.hp.Advance(0.5);
        ASSERT_EQ(w.Cards(), Names{"AdMob"});
        // The video has been running for half a second and has not reported, so only the win's own
        // 30 coins can be in the store.
        w.hp.world.NotifyQuit();
    }
    HeadlessPlatform again(1, store);  // the next launch
    EXPECT_EQ(again.world.prefs.GetInt(PrefKeys::Coins), before + 30);
}

TEST(Rewards, TheLifeShopsVideoRefillsTheLivesOnlyWhenWatched) {
    AdsLevelWorld w;
    InitScript::SetLifes(1);
    // Reopens the shop for each try because it closes itself for the video. The wait lets the
    // window open before the tap, and the result is false if the button could not be tapped.
    const auto pressVideo = [&] {
        w.Window("LiveShop")->SetActive(true);
        w.hp.Advance(0.5);
        return w.hp.TapButton("CanvasGlobal/LiveShop/Image/VideoAd");
    };
    ASSERT_TRUE(pressVideo());
    w.hp.Advance(0.5);
    EXPECT_FALSE(w.Shown("LiveShop"));  // closed for the video
    ASSERT_NE(CardOf(w.hp.world), nullptr);
    CardOf(w.hp.world)->Close();  // closed early
    w.hp.Step();
    EXPECT_EQ(InitScript::lifes(), 1);
    ASSERT_TRUE(pressVideo());
    EXPECT_FALSE(w.profile->ShowRewardedAds());  // one on its way already
    w.hp.Advance(2);
    // The reward fills the lives up to the cap from wherever they stood, rather than adding one.
    EXPECT_EQ(InitScript::lifes(), w.profile->CapOfLife);
    EXPECT_EQ(w.hp.world.prefs.GetInt(PrefKeys::Lifes), w.profile->CapOfLife);
    EXPECT_TRUE(w.Shown("Reward"));  // with the life picture
}

TEST(Rewards, NoVideoButtonInTheLifeShopOffline) {
    AdsLevelWorld w({}, false);
    w.Window("LiveShop")->SetActive(true);
    w.hp.Advance(0.5);
    EXPECT_FALSE(w.Shown("LiveShop/Image/VideoAd"));
}

TEST(Rewards, ACoinVideoPaysItsCoins) {
    AdsLevelWorld w;
    const int before = InitScript::Coins;
    // No shop window is involved here, so the kind of reward has to be chosen before the video is
    // asked for.
    w.profile->currentReward = RewardedAdsType::GetGems;
    ASSERT_TRUE(w.profile->ShowRewardedAds());
    w.hp.Advance(2);
    EXPECT_EQ(InitScript::Coins, before + w.profile->rewardedGems);
}

TEST(Rewards, AContinueVideoContinuesTheLevelAndOneThatFailsBringsTheOfferBack) {
    AdsLevelWorld w({.chartboost = {N}});
    ASSERT_TRUE(w.StartLevel(901));
    // No moves left and no score reached: the level turns to the continue offer instead of a win.
    w.lm->Limit = 0;
    w.lm->CheckWinLose();
    w.hp.Advance(1);
    ASSERT_EQ(w.lm->gameStatus(), GameState::PreFailed);
    EXPECT_TRUE(w.Shown("PreFailed/Video"));
    const auto askForVideo = [&] {
        const bool pressed = w.hp.TapButton("CanvasGlobal/PreFailed/Video");
        w.hp.Step();
        return pressed && !w.Shown("PreFailed");  // the offer closes for the video
    };
    // An interstitial level has no video prepared: Chartboost loads one on the spot, and fails.
    ASSERT_TRUE(askForVideo());
    w.hp.Advance(0.5);
    EXPECT_TRUE(w.Shown("PreFailed"));
    EXPECT_EQ(w.lm->gameStatus(), GameState::PreFailed);
    // The script held a single refusal, so this second request is filled and the video plays.
    ASSERT_TRUE(askForVideo());
    w.hp.Advance(2);
    EXPECT_EQ(w.lm->gameStatus(), GameState::Playing);
    // The continue replaces the spent limit of 0 with the extra moves.
    EXPECT_EQ(w.lm->Limit, w.lm->ExtraFailedMoves);
}

}  // namespace
}  // namespace vo::test
