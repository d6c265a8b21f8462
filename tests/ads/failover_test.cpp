// The orders of preference of each kind of ad and every fall-back, across the four networks:
// which network ends up on screen after which failure, and the log lines on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsFixture.h"

namespace vo::test {
namespace {

using Lines = std::vector<std::string>;
// Short names for the scripts below. A network's script is answered in order, one entry per load,
// so {F, N} fills its first load and refuses its second.
constexpr auto F = SimOutcome::Fill;
constexpr auto N = SimOutcome::NoFill;
constexpr auto E = SimOutcome::Error;
constexpr auto T = SimOutcome::Throw;

// One case for the three tables in this file. Rows are filled by position, so a field added or
// moved here shifts the meaning of every row. An empty script lets the networks fill, and empty
// switches leave all four on; a row names only what differs from that.
struct Row {
    const char* name;
    Script script;
    Switches on;
    // Whether the Facebook ad object exists, which is separate from the Facebook switch. Rows with
    // false and Facebook switched on expect an empty screen: a missing object ends the search
    // instead of passing it on to the next network.
    bool fbObject;
    // The whole list is compared, so a second network on screen fails the row as surely as a
    // missing one. An empty list means that nothing may be shown.
    Lines shown;  // networks on screen at the end
    // Each line is looked up on its own: neither their order nor extra lines in the log matter.
    Lines lines;  // log lines that must be there
};

// Gives each case its row name in the test report. GoogleTest wants these names unique within a
// suite and made of letters and digits, so a new row needs a name without spaces or dashes.
std::string Name(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// Uses EXPECT rather than ASSERT, so one run reports every missing line of a row and not just the
// first.
void ExpectLines(const MediationWorld& m, const Lines& lines) {
    for (const std::string& l : lines)
        EXPECT_TRUE(m.Logged(l)) << "missing log line: " << l;
}

// ---- interstitials: prepared at level start, shown at level end ----

class Interstitial : public ::testing::TestWithParam<Row> {};

// Follows a level's order: the request at its start, time for the loads to answer, then the show
// at its end. When AdMob fails, its replacement may already be up before the show call, and the
// exact comparison of cards proves that the call adds no second ad.
TEST_P(Interstitial, Order) {
    const Row& r = GetParam();
    MediationWorld m(r.script, r.on, r.fbObject);
    m.gc->RequestFullScreen();
    m.hp.Advance(0.5);  // loads answered; an AdMob failure falls over at once
    m.gc->ShowFullScreenAd();
    m.hp.Advance(0.5);
    EXPECT_EQ(m.Cards(), r.shown);
    ExpectLines(m, r.lines);
    // Expected of every row, even the one with all networks off, so this line must not come to
    // depend on a network being available.
    EXPECT_TRUE(m.Logged("GameCode Show Any Interstitial"));
}

// The order is AdMob, Facebook, Chartboost, AppLovin. With {.admob = {E}} and Facebook off,
// AdMob's load fails, Facebook is passed over and Chartboost shows. Two rows break the chain on
// purpose: an exception thrown inside AdMob is logged and swallowed with no replacement, and
// Facebook switched on without its object stops the search.
INSTANTIATE_TEST_SUITE_P(
    Table, Interstitial,
    ::testing::Values(
        Row{"AdmobShowsItsOwn",
            {},
            {},
            true,
            {"AdMob"},
            {"GM - ShowFullScreenAd", "GM - Admob Enable show it"}},
        Row{"AdmobFailsToLoadFacebookAtOnce",
            {.admob = {N}},
            {},
            true,
            {"Facebook"},
            {"HandleInterstitialFailedToLoad event received with message: No fill (code 3)",
             "GM - FB Enable show it", "FB - Showing Interstitial", "Admob Show Any Interstitial"}},
        Row{"AdmobFailsWithoutFacebookObjectNothing",
            {.admob = {N}},
            {},
            false,
            {},
            {"Admob Show Any Interstitial"}},
        Row{"AdmobFailsFacebookOffChartboost",
            {.admob = {E}},
            {.fb = false},
            true,
            {"Chartboost"},
            {"GM - CB Enable show it", "GM - CB trying to show chartboost"}},
        Row{"AdmobFailsChartboostOffAppLovin",
            {.admob = {N}},
            {.fb = false, .cb = false},
            true,
            {"AppLovin"},
            {"GM - AL Enable show it", "AL - An ad was shown.  Pause the game"}},
        Row{"AdmobErrorInsideItsSoftwareIsSwallowed",
            {.admob = {T}},
            {},
            true,
            {},
            {"Admob - error ignored: simulated AdMob interstitial failure"}},
        Row{"FacebookWhenAdmobOff",
            {},
            {.admob = false},
            true,
            {"Facebook"},
            {"GM - FB Enable show it"}},
        Row{"FacebookNotLoadedChartboost",
            {.facebook = {N}},
            {.admob = false},
            true,
            {"Chartboost"},
            {"FB - Ad not loaded.show chartbooost", "GM - CB Enable show it"}},
        Row{"FacebookNotLoadedAppLovinWhenChartboostOff",
            {.facebook = {N}},
            {.admob = false, .cb = false},
            true,
            {"AppLovin"},
            {"FB - Ad not loaded.show chartbooost", "GM - AL Enable show it"}},
        Row{"FacebookOnWithoutItsObjectTriesNoOther", {}, {.admob = false}, false, {}, {}},
        Row{"ChartboostWhenAdmobAndFacebookOff",
            {},
            {.admob = false, .fb = false},
            true,
            {"Chartboost"},
            {"GM - CB Enable show it", "CacheCBInterstitial", "didDisplayInterstitial: Default"}},
        Row{"ChartboostFailsToLoadAppLovin",
            {.chartboost = {N}},
            {.admob = false, .fb = false},
            true,
            {"AppLovin"},
            {"didFailToLoadInterstitial: NO_AD_FOUND at location Default", "GM - AL Enable show it",
             "Ad is Completed"}},
        Row{"AppLovinLast",
            {},
            {.admob = false, .fb = false, .cb = false},
            true,
            {"AppLovin"},
            {"GM - AL Enable show it", "AL - ShowApplovinInterstitial"}},
        Row{"AllOffNothing", {}, {false, false, false, false}, true, {}, {}}),
    Name);

// ---- banners: shown at level start, removed at level end ----

class Banner : public ::testing::TestWithParam<Row> {};

// Checks both halves of a banner's life: the right network comes up after the failures, and hiding
// leaves none behind. Removal is tested for each row, so it also covers banners that came as
// replacements.
TEST_P(Banner, OrderAndRemoval) {
    const Row& r = GetParam();
    MediationWorld m(r.script, r.on, r.fbObject);
    m.gc->ShowBanners();
    m.hp.Advance(0.8);  // up to two failures and their replacements
    Lines expected;
    // Turns the row's network names into the text seen on screen: "AdMob" becomes "Ad  |  AdMob
    // banner".
    for (const std::string& n : r.shown)
        expected.push_back("Ad  |  " + n + " banner");
    EXPECT_EQ(m.Banners(), expected);
    ExpectLines(m, r.lines);
    // Also runs for the rows that showed no banner, so hiding has to cope with there being nothing
    // to hide. The step after it gives the removal a frame to take effect.
    m.gc->HideBanners();
    m.hp.Step();
    EXPECT_TRUE(m.Banners().empty());
}

// Chartboost has no banner, so the order here is AdMob, Facebook, AppLovin. In the row with {F,
// N}, Facebook spends F on the interstitial it loads when it starts; N then meets the banner, and
// AppLovin takes over. A lone N would hit the interstitial and let the banner fill.
INSTANTIATE_TEST_SUITE_P(
    Table, Banner,
    ::testing::Values(
        Row{"Admob",
            {},
            {},
            true,
            {"AdMob"},
            {"GM - Admob Banner Enable show it", "HandleAdLoaded event received."}},
        Row{"AdmobFailsFacebook",
            {.admob = {N}},
            {},
            true,
            {"Facebook"},
            {"HandleFailedToReceiveAd event received with message: No fill (code 3)",
             "GM - FB Banner Enable show it", "FB - Ad view loaded."}},
        Row{"AdmobThenFacebookFailAppLovin",
            {.admob = {E}, .facebook = {F, N}},
            {},
            true,
            {"AppLovin"},
            {"FB - Ad view failed to load with error: No Fill (1001)",
             "GM - AL inGame Banner Enable show it", "FB - Banner Failed to Load AL. . . . . "}},
        Row{"AdmobFailsFacebookOffAppLovin",
            {.admob = {N}},
            {.fb = false},
            true,
            {"AppLovin"},
            {"GM - AL Banner Enable show it"}},
        Row{"AdmobFailsWithoutFacebookObjectNothing", {.admob = {N}}, {}, false, {}, {}},
        Row{"FacebookWhenAdmobOff",
            {},
            {.admob = false},
            true,
            {"Facebook"},
            {"GM - FB Banner Enable show it"}},
        Row{"AppLovinWhenAdmobAndFacebookOff",
            {},
            {.admob = false, .fb = false},
            true,
            {"AppLovin"},
            {"GM - AL Banner Enable show it", "AL - ShowApplovinBanner"}},
        Row{"ChartboostHasNoBanner",
            {},
            {.admob = false, .fb = false, .applovin = false},
            true,
            {},
            {}}),
    Name);

// ---- rewarded videos: prepared at a video level's start, shown from the win window ----

class Video : public ::testing::TestWithParam<Row> {};

// The same request, wait and show as for interstitials, but with the video calls. The half second
// before the show lets AdMob's load answer, since a video not loaded by then is passed over.
TEST_P(Video, Order) {
    const Row& r = GetParam();
    MediationWorld m(r.script, r.on, r.fbObject);
    m.gc->RequestRewardVideo();
    m.hp.Advance(0.5);
    m.gc->ShowRewardVideo();
    m.hp.Advance(0.5);
    EXPECT_EQ(m.Cards(), r.shown);
    ExpectLines(m, r.lines);
}

// The order is AdMob, Facebook, Chartboost; AppLovin has no video. It is not the interstitial
// chain: when AdMob has no video and Facebook is switched off, nothing shows although Chartboost
// is on. Chartboost is reached when Facebook is tried and fails, or when both AdMob and Facebook
// are off.
INSTANTIATE_TEST_SUITE_P(
    Table, Video,
    ::testing::Values(
        Row{"Admob",
            {},
            {},
            true,
            {"AdMob"},
            {"GM - show Admob video", "Admob - show RewardVideo"}},
        Row{"AdmobNotLoadedFacebook",
            {.admob = {N}},
            {},
            true,
            {"Facebook"},
            {"HandleRewardBasedVideoFailedToLoad event received with message: No fill (code 3)",
             "Admob - not loaded video", "GM - show Facebook video",
             "Facebook RewardedVideo Show."}},
        Row{"AdmobAndFacebookNotLoadedChartboost",
            {.admob = {N}, .facebook = {F, N}},
            {},
            true,
            {"Chartboost"},
            {"GM - CB trying to show chartboost", "didDisplayRewardedVideo: Default"}},
        Row{"AdmobNotLoadedFacebookOffNothing",
            {.admob = {N}},
            {.fb = false},
            true,
            {},
            {"Admob - not loaded video"}},
        Row{"FacebookWhenAdmobOff",
            {},
            {.admob = false},
            true,
            {"Facebook"},
            {"GM - Show Facebook Video"}},
        Row{"ChartboostWhenAdmobAndFacebookOff",
            {},
            {.admob = false, .fb = false},
            true,
            {"Chartboost"},
            {"GM - show chartboos video", "shouldDisplayRewardedVideo @Default : True"}},
        Row{"AppLovinHasNoVideo", {}, {.admob = false, .fb = false, .cb = false}, true, {}, {}}),
    Name);

// Events arrive as plain text. "xHIDDENINTERx" is still recognised, so that name is searched for
// inside the text, while "AD_LOADINTERFAILED" is ignored because the failure must equal the whole
// text. Loosening that comparison would break the last case.
TEST(Mediation, AppLovinEventsAreReadInOrderAndTheFailureIsMatchedWhole) {
    MediationWorld m;
    const struct {
        const char* ev;
        const char* line;  // null: ignored
    } cases[] = {{"DISPLAYEDINTER", "AL - An ad was shown.  Pause the game"},
                 {"xHIDDENINTERx", "AL - Ad ad was closed.  Resume the game."},
                 {"LOADEDINTER", "AL - An interstitial ad was successfully loaded."},
                 {"LOADINTERFAILED", "AL - An interstitial ad failed to load."},
                 {"AD_LOADINTERFAILED", nullptr}};
    for (const auto& c : cases) {
        // Cleared before each event, so the first line found belongs to this event and an empty
        // log means that it was ignored.
        m.hp.world.log.Clear();
        m.gc->onAppLovinEventReceived(c.ev);
        if (c.line)
            EXPECT_EQ(m.hp.world.log.Lines().front(), c.line) << c.ev;
        else
            EXPECT_TRUE(m.hp.world.log.Lines().empty()) << c.ev;
    }
}

// With AdMob and Facebook off, both requests go to Chartboost. They are made before any time
// passes, so the log still says "Is Initialized: False"; the start is answered during the half
// second that follows.
TEST(Mediation, ChartboostStartsWithItsIdsOnEveryRequestAndAsksOnce) {
    MediationWorld m({}, {.admob = false, .fb = false});
    m.gc->RequestFullScreen();
    m.gc->RequestRewardVideo();
    EXPECT_TRUE(m.Logged("Is Initialized: False"));
    EXPECT_TRUE(m.Logged("CB AppID IS : 0123456789abcdef01234567"));
    m.hp.Advance(0.5);
    EXPECT_TRUE(m.Logged("didInitialize: True"));
    // A further load after the start was answered has to find the network already initialised.
    m.gc->LoadChartBoost();
    EXPECT_TRUE(m.Logged("Is Initialized: True"));
    EXPECT_TRUE(m.Logged("didCacheRewardedVideo: Default"));
}

// The first controller must survive, because other code reaches it through the static instance.
// The copy has the same object name, so the lookup by name after one step shows that the first
// object is the one left.
TEST(Mediation, ALaterCopyOfTheControllerRemovesItself) {
    MediationWorld m;
    GameObject* copy = m.hp.world.CreateObject("GameCodes");
    copy->AddComponent<GameCodes>();
    m.hp.Step();
    EXPECT_EQ(GameCodes::instance, m.gc);
    EXPECT_EQ(m.hp.world.Find("GameCodes"), m.gc->gameObject());
}

}  // namespace
}  // namespace vo::test
