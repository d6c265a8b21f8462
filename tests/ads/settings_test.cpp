// The account settings: their shapes, a network switched off by a bad or missing one with one
// log line, links kept to the web, and the signature kept out of the log.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "ads/AdsFixture.h"
#include "ads/AdsSettings.h"

namespace vo::test {
namespace {

// An AdMob app id and a unit id differ only in their separator, "~" against "/", so a swapped pair
// has to be caught by it. The first number must have 16 digits.
TEST(AdsSettings, ShapesOfTheIds) {
    EXPECT_TRUE(IsAdmobAppId("ca-app-pub-1234567890123456~1234567890"));
    EXPECT_FALSE(IsAdmobAppId("ca-app-pub-1234567890123456/1234567890"));  // a unit id
    EXPECT_FALSE(IsAdmobAppId("ca-app-pub-123456789012345~1234567890"));   // 15 digits
    EXPECT_TRUE(IsAdmobUnitId("ca-app-pub-1234567890123456/1234567890"));
    EXPECT_FALSE(IsAdmobUnitId("ca-app-pub-12345678901234x6/1234567890"));
    // A placement id is two runs of digits joined by a single underscore; either side empty, a
    // letter or a doubled underscore fails.
    EXPECT_TRUE(IsPlacementId("12_34"));
    for (const char* bad : {"1234", "_34", "12_", "12_3a", "12__34", ""})
        EXPECT_FALSE(IsPlacementId(bad)) << bad;
    // The length must match exactly and both letter cases count: the 24 characters pass, 23 fail,
    // and so does one "g" among them.
    EXPECT_TRUE(IsHex("0123456789abcdefABCDEF01", 24));
    EXPECT_FALSE(IsHex("0123456789abcdefABCDEF0", 24));
    EXPECT_FALSE(IsHex("0123456789abcdefABCDEF0g", 24));
    EXPECT_TRUE(IsWebLink("https://example.com/a?b=c"));
    EXPECT_TRUE(IsWebLink("http://example.com"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https:///x",
                            "https://a b", "market://details?id=x", ""})
        EXPECT_FALSE(IsWebLink(bad)) << bad;
}

// A valid account with one entry damaged, and what should follow from it.
struct Case {
    const char* name;
    // Serves twice: it names the entry to damage, and it is then searched for in the log to count
    // the lines about it.
    const char* key;
    nlohmann::json value;  // null: the key is left out
    // Which networks stay on: AdMob, Facebook, Chartboost, AppLovin.
    std::tuple<bool, bool, bool, bool> on;
    // Only the part that matters is needed, as the log is searched for this text; some rows stop
    // before the end of the line.
    const char* line;  // the one log line about it
};

class BadSetting : public ::testing::TestWithParam<Case> {};

// Starts from a complete account and changes a single key, so a network that goes off can only
// have gone off for that reason. The other switches are compared as well, to show that the damage
// does not spread.
TEST_P(BadSetting, SwitchesItsNetworkOffWithOneLine) {
    const Case& c = GetParam();
    nlohmann::json account = Account();
    if (c.value.is_null())
        account.erase(c.key);
    else
        account[c.key] = c.value;
    HeadlessPlatform hp;
    // The settings and the simulated networks must be in place before the controller is added: it
    // reads them as it is created, and the switches are checked straight afterwards with no step
    // between.
    hp.world.resources.SetText("settings/ads.json", SettingsText(account));
    InstallSimulatedAdNetworks(hp.world, FastConfig());
    GameCodes* gc = hp.world.CreateObject("GameCodes")->AddComponent<GameCodes>();
    EXPECT_EQ(std::make_tuple(gc->enableAdmob, gc->enableFB, gc->enableCB, gc->enableApplovin),
              c.on);
    int mentions = 0;
    // Adds 1 for each line that contains the key, however often it occurs there. The search
    // respects case, so "AppID" does not count a line about "AdmobAppId".
    for (const std::string& l : hp.world.log.Lines())
        mentions += l.find(c.key) != std::string::npos;
    EXPECT_EQ(mentions, 1);
    EXPECT_TRUE(hp.world.log.Contains(c.line)) << c.line;
    EXPECT_FALSE(hp.world.log.Contains(kSignature));
}

// A value of the wrong type counts as missing: FBInGameBanner given as the number 111555 gets the
// "is missing" line, not the one about its shape. A bad RateUrl belongs to no network, so all four
// stay on and just the link is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSetting,
    ::testing::Values(
        Case{"AdmobAppIdMissing",
             "AdmobAppId",
             nullptr,
             {false, true, true, true},
             "Ads: AdMob is switched off: AdmobAppId is missing in settings/ads.json"},
        Case{"AdmobUnitMalformed",
             "AdmobInGameInterstitial",
             "ca-app-pub-1/2",
             {false, true, true, true},
             "Ads: AdMob is switched off: AdmobInGameInterstitial is not"},
        Case{"PlacementMalformed",
             "FBRewardVideo",
             "111-555",
             {true, false, true, true},
             "Ads: Facebook Audience Network is switched off: FBRewardVideo is not"},
        Case{"PlacementNotText",
             "FBInGameBanner",
             111555,
             {true, false, true, true},
             "Ads: Facebook Audience Network is switched off: FBInGameBanner is missing"},
        Case{"AppIdShort",
             "AppID",
             "0123456789abcdef0123456",
             {true, true, false, true},
             "Ads: Chartboost is switched off: AppID is not 24 hexadecimal characters"},
        Case{"SignatureNotHex",
             "AppSignature",
             "zz0c2e8a41b7d9036e5a1c4f8b2d70e9a3c6b1f4",
             {true, true, false, true},
             "Ads: Chartboost is switched off: AppSignature is not 40 hexadecimal characters"},
        Case{"RateLinkNotWeb",
             "RateUrl",
             "file:///home",
             {true, true, true, true},
             "Ads: RateUrl is not an http or https link; it is left out"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers three kinds of bad file: empty, not JSON at all, and valid JSON that is a list instead of
// an object. None of them may stop the level from being won and the win window from working.
TEST(AdsSettings, AMissingOrBrokenFileSwitchesTheNetworksWithIdsOffAndTheGamePlaysOn) {
    for (const char* text : {"", "{ not json", "[1, 2]"}) {
        AdsLevelWorld w({}, true, nullptr, text);
        EXPECT_FALSE(w.gc->enableAdmob || w.gc->enableFB || w.gc->enableCB) << text;
        // AppLovin has no account ids here, so it is the one left to fill an interstitial level.
        EXPECT_TRUE(w.gc->enableApplovin);
        w.Win(901);
        EXPECT_EQ(w.Cards(), std::vector<std::string>{"AppLovin"}) << text;
        w.CloseCards();
        EXPECT_TRUE(w.Shown("MenuComplete"));
        EXPECT_TRUE(w.lm->NextButton->activeSelf());  // brought back by the ad's end
    }
}

// The controller keeps the real signature, since Chartboost needs it, while the log hides it.
// Hiding is tested with a line written directly to the log, so it does not depend on the caller
// taking care.
TEST(AdsSettings, ValuesAreTakenAndTheSignatureIsHiddenFromTheLog) {
    HeadlessPlatform hp;
    hp.world.resources.SetText("settings/ads.json", SettingsText());
    InstallSimulatedAdNetworks(hp.world, FastConfig());
    GameCodes* gc = hp.world.CreateObject("GameCodes")->AddComponent<GameCodes>();
    EXPECT_EQ(gc->AppID, "0123456789abcdef01234567");
    EXPECT_EQ(gc->AppSignature, kSignature);
    EXPECT_EQ(gc->RateUrl, "https://example.com/app");
    EXPECT_EQ(gc->testDevices, std::vector<std::string>{"TEST-DEVICE-1"});
    EXPECT_TRUE(gc->enableAdmob && gc->enableFB && gc->enableCB && gc->enableApplovin);
    hp.world.log.Write(std::string("a careless line with ") + kSignature);
    EXPECT_FALSE(hp.world.log.Contains(kSignature));
}

// Loads the settings from the source tree instead of a test text, so a bad edit to that file fails
// here. Any line starting with "Ads: " would be a complaint about it.
TEST(AdsSettings, TheShippedSettingsAreValid) {
    HeadlessPlatform hp;
    hp.world.resources.dataDir = VO_SOURCE_DIR "/data";
    InstallSimulatedAdNetworks(hp.world, FastConfig());
    GameCodes* gc = hp.world.CreateObject("GameCodes")->AddComponent<GameCodes>();
    EXPECT_TRUE(gc->enableAdmob && gc->enableFB && gc->enableCB && gc->enableApplovin);
    for (const std::string& l : hp.world.log.Lines())
        EXPECT_EQ(l.find("Ads: "), std::string::npos) << l;
    std::vector<std::string> problems;
    // The same file also holds the simulation's settings, which are read separately and report
    // their own problems. The message with front() is evaluated only when the list is not empty.
    LoadSimAdsConfig(VO_SOURCE_DIR "/data/settings/ads.json", problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// Each bad value gives one problem and spoils nothing else: "yes" is not a boolean, so reachable
// stays true; a fillRate of 2 comes out as 1; "sometimes" is dropped from the script and its
// neighbours keep their order. That makes three problems.
TEST(AdsSettings, SimulationProblemsAreNamedAndDefaultsKept) {
    std::vector<std::string> problems;
    const SimAdsConfig c = ParseSimAdsConfig(
        nlohmann::json::parse(R"({"reachable": "yes", "networks": {"admob": {"fillRate": 2,
            "script": ["fill", "sometimes", "nofill"]}}})"),
        problems);
    EXPECT_TRUE(c.reachable);
    EXPECT_EQ(c.admob.fillRate, 1);
    EXPECT_EQ(c.admob.script, (std::deque<SimOutcome>{SimOutcome::Fill, SimOutcome::NoFill}));
    EXPECT_EQ(problems.size(), 3u);
}

}  // namespace
}  // namespace vo::test
