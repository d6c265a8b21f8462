// The Chartboost app signature never reaches the log or the screen, in a session that starts
// every network and shows every kind of ad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdObjects.h"
#include "ads/AdsFixture.h"
#include "ads/InGameFBAd.h"
#include "platform/Ui.h"

namespace vo::test {
namespace {

void CollectTexts(GameObject* obj, std::vector<std::string>& out) {
    for (const auto& c : obj->components())
        if (auto* label = dynamic_cast<Label*>(c.get())) out.push_back(label->text);
    for (GameObject* child : obj->children())
        CollectTexts(child, out);
}

TEST(AdsSecret, TheSignatureIsNeverWrittenOrShown) {
    std::vector<std::string> whole;  // every line, also those the log later drops
    std::vector<std::string> shown;
    {
        AdsLevelWorld w({.chartboost = {SimOutcome::NoFill}});
        w.hp.world.log.sink = [&](const std::string& line) { whole.push_back(line); };
        ads::BuildMainScreenAds(w.hp.world);  // the start screen's Facebook ad and AppBrain
        w.Win(901);                           // interstitial level: AdMob, Chartboost, AppLovin
        w.CloseCards();
        w.gc->LoadChartBoost();
        w.gc->ShowCBInterstitial();
        w.gc->ShowApplovinInterstitial();
        if (InGameFBAd* fb = InGameFBAd::instance) fb->ShowFBInterstitial();
        w.hp.Advance(0.5);
        CollectTexts(w.hp.world.persistentRoot(), shown);
        CollectTexts(w.hp.world.sceneRoot(), shown);
        w.CloseCards(5);
        ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/MenuComplete/Image/Next"));
        w.hp.Advance(2);
        w.Win(902);  // video level: every network prepares a video
        w.gc->ShowCBRewardVideo();
        w.hp.Advance(0.5);
        CollectTexts(w.hp.world.persistentRoot(), shown);
        w.CloseCards(5);
        w.hp.world.NotifyQuit();
    }
    ASSERT_FALSE(whole.empty());
    auto logged = [&](const std::string& text) {
        for (const std::string& l : whole)
            if (l.find(text) != std::string::npos) return true;
        return false;
    };
    // Every network was started and asked ...
    for (const char* line : {"CB AppID IS : 0123456789abcdef01234567", "didInitialize: True",
                             "RequestInterstitial id - ca-app-pub-1234567890123456/2222222222",
                             "FB - Loading interstitial ad...", "AL - ShowApplovinInterstitial",
                             "AppBrainSDK init!!", "GM - CB trying to cach chartboost video"})
        EXPECT_TRUE(logged(line)) << line;
    // ... and the signature was never even about to be written: no redaction was needed.
    EXPECT_FALSE(logged(kSignature));
    EXPECT_FALSE(logged("[hidden]"));
    for (const std::string& t : shown)
        EXPECT_EQ(t.find(kSignature), std::string::npos) << t;
}

}  // namespace
}  // namespace vo::test
