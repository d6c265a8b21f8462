// Ads in a headless world: the simulated networks with short latencies and scripted outcomes,
// the account settings as text, and the mediation controller with its adapters. MediationWorld
// has no level (for the orders of preference); AdsLevelWorld is the level screen with ads.
//
//   vo::test::MediationWorld m({.admob = {"nofill"}});
//   m.gc->RequestFullScreen();
//   m.hp.Advance(0.5);
//   EXPECT_EQ(m.Cards(), std::vector<std::string>{"Facebook"});
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/AdObjects.h"
#include "ads/AdRewards.h"
#include "ads/FbVideoAd.h"
#include "ads/GameCodes.h"
#include "ads/GoogleMobileAdsScript.h"
#include "ads/InGameFBAd.h"
#include "common/LevelWorld.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "platform/ads/AdSimulator.h"
#include "platform/ads/SimAdCard.h"
#include "platform/ads/SimulatedAdNetworks.h"
#include "platform/headless/HeadlessPlatform.h"

namespace vo::test {

inline constexpr const char* kSignature = "5f0c2e8a41b7d9036e5a1c4f8b2d70e9a3c6b1f4";

// Valid account settings; tests change single entries.
inline nlohmann::json Account() {
    // Each entry is a pair that begins with a string, which is how the JSON library knows to build
    // an object. One entry of another shape would turn the whole list into an array. The inner
    // braces of testDevices make a one-element array.
    return {{"AdmobAppId", "ca-app-pub-1234567890123456~1234567890"},
            {"AdmobInGameBanner", "ca-app-pub-1234567890123456/1111111111"},
            {"AdmobInGameInterstitial", "ca-app-pub-1234567890123456/2222222222"},
            {"AdmobRewardedVideo", "ca-app-pub-1234567890123456/3333333333"},
            {"FBMainMenuInterstitial", "111_222"},
            {"FBInGameBanner", "111_333"},
            {"FBInGameInterstitial", "111_444"},
            {"FBRewardVideo", "111_555"},
            {"AppID", "0123456789abcdef01234567"},
            {"AppSignature", kSignature},
            {"moreApps", "https://example.com/dev"},
            {"RateUrl", "https://example.com/app"},
            {"ShareUrl", " https://example.com/app"},
            {"ShareText", "Play with me"},
            {"testDevices", {"TEST-DEVICE-1"}}};
}

// Nests the account under the "account" key. A test that needs one bad or absent entry changes a
// copy of Account() and passes it here.
inline std::string SettingsText(const nlohmann::json& account = Account()) {
    return nlohmann::json{{"account", account}}.dump();
}

// Scripted outcomes per network, used before the fill rate (which is 1: everything fills).
struct Script {
    std::vector<SimOutcome> admob, facebook, chartboost, applovin;
};

// Keeps the waits short, in simulated time, so a test has to advance the world only a little to
// see a request answered or a video finish.
inline SimAdsConfig FastConfig(const Script& s = {}) {
    SimAdsConfig c;
    c.closeDelay = 0.5;
    c.videoSeconds = 1;
    // Each pair joins a network's settings in c with its steps in s. The pointers lead into c
    // itself, so the writes land in the config that is returned.
    for (auto [net, steps] : {std::pair{&c.admob, &s.admob},
                              {&c.facebook, &s.facebook},
                              {&c.chartboost, &s.chartboost},
                              {&c.applovin, &s.applovin}}) {
        net->latency = 0.1;
        net->script.assign(steps->begin(), steps->end());
    }
    return c;
}

// What the simulated networks have on screen.
inline std::vector<std::string> CardsIn(World& w) {
    // Looks at the direct children of the persistent root. A card being destroyed can still be
    // among them, so it is left out and a closed card does not count as shown.
    std::vector<std::string> out;
    for (GameObject* top : w.persistentRoot()->children())
        if (auto* card = top->GetComponent<SimAdCard>(); card && !top->isDestroying())
            out.push_back(card->network);
    return out;
}

// Banners are known by their object name and reported by their label's text; one without a label
// is left out.
inline std::vector<std::string> BannersIn(World& w) {
    std::vector<std::string> out;
    for (GameObject* top : w.persistentRoot()->children())
        if (top->name == "AdBanner" && !top->isDestroying())
            if (auto* label = top->GetComponentInChildren<Label>(true)) out.push_back(label->text);
    return out;
}

// Returns the first live card in child order, or null when there is none. The pointer belongs to
// the world and should not be kept across frames.
inline SimAdCard* CardOf(World& w) {
    for (GameObject* top : w.persistentRoot()->children())
        if (auto* card = top->GetComponent<SimAdCard>(); card && !top->isDestroying()) return card;
    return nullptr;
}

// Which networks GameCodes may use in a MediationWorld. All are on by default, so a test names
// just the ones it turns off.
struct Switches {
    bool admob = true, fb = true, cb = true, applovin = true;
};

class MediationWorld {
  public:
    explicit MediationWorld(const Script& script = {}, Switches on = {}, bool fbObject = true)
        : hp(1) {
        World& w = hp.world;
        // Settings and simulated networks are put in place before any ad component is created, so
        // a component that looks for them as it wakes finds them.
        w.resources.SetText("settings/ads.json", SettingsText());
        sim = InstallSimulatedAdNetworks(w, FastConfig(script));
        GameObject* obj = w.CreateObject(GameCodes::kObjectName);
        obj->SetActive(false);
        gc = obj->AddComponent<GameCodes>();
        obj->SetActive(true);
        // Written after activation but before the first step, so the test's choice replaces
        // whatever the flags held by then.
        gc->enableAdmob = on.admob;
        gc->enableFB = on.fb;
        gc->enableCB = on.cb;
        gc->enableApplovin = on.applovin;
        w.CreateObject("GoogleMobileAdsScript")->AddComponent<GoogleMobileAdsScript>();
        // Passing false for fbObject gives a world in which this adapter does not exist, as
        // opposed to one where its network is switched off.
        if (fbObject) w.CreateObject("InGameFBAd")->AddComponent<InGameFBAd>();
        w.CreateObject("FbVideoAd")->AddComponent<FbVideoAd>();
        hp.Step();
    }
    std::vector<std::string> Cards() { return CardsIn(hp.world); }
    std::vector<std::string> Banners() { return BannersIn(hp.world); }
    // Compares whole lines, so a part of a message does not match.
    bool Logged(const std::string& line) const {
        for (const std::string& l : hp.world.log.Lines())
            if (l == line) return true;
        return false;
    }

    HeadlessPlatform hp;
    std::shared_ptr<AdSimulator> sim;
    // Not owned: the component lives in hp's world and is valid as long as that world keeps it.
    GameCodes* gc = nullptr;
};

// The level screen with ads. The win window gets a video button, a highlight and a placeholder,
// wired as the game's own window does.
class AdsLevelWorld : public LevelWorld {
  public:
    // A store passed in lets a test supply the preferences the world works on, and keep hold of
    // them. With online false the networks are set up but unreachable; other settings text
    // replaces the valid account.
    explicit AdsLevelWorld(const Script& script = {}, bool online = true,
                           std::shared_ptr<MemoryPrefsBackend> store = nullptr,
                           const std::string& settings = SettingsText())
        : LevelWorld(1, std::move(store)) {
        World& w = hp.world;
        w.resources.SetText("settings/ads.json", settings);
        SimAdsConfig config = FastConfig(script);
        config.reachable = online;
        sim = InstallSimulatedAdNetworks(w, config);
        ads::BuildGameScreenAds(w);
        // Read after BuildGameScreenAds, since the ad objects of this world are made there and not
        // by hand.
        gc = GameCodes::instance;
        AddVideoButton();
        // Three alike levels under different numbers let a test finish several in a row.
        AddLevel(901, SmallLevel("LIMIT 0/10"));
        AddLevel(902, SmallLevel("LIMIT 0/10"));
        AddLevel(903, SmallLevel("LIMIT 0/10"));
        hp.Step();
    }

    // Plays `level` to a won win window with `stars` stars (the bonus skipped over).
    void Win(int level) {
        // A failed ASSERT leaves this helper but not the test that called it, so the test's next
        // lines still run.
        ASSERT_TRUE(StartLevel(level));
        lm->Limit = 0;
        // Asks for exactly the points still missing to the third star: with star3 at 300 and a
        // Score of 120 that is 180. It comes before CheckWinLose so that the check sees the level
        // as won.
        lm->PopupScore(lm->star3 - LevelManager::Score, {}, 0);
        lm->CheckWinLose();
        ASSERT_TRUE(RunUntilState(GameState::Win, 30));
        hp.Advance(0.3);
    }
    void Lose(int level) {
        ASSERT_TRUE(StartLevel(level));
        // With no moves left and the goal unmet, the check leads to the continue offer. The second
        // of waiting gives that window time to appear before GiveUp is tapped; the game is over
        // only after that refusal.
        lm->Limit = 0;
        lm->CheckWinLose();
        hp.Advance(1);
        ASSERT_TRUE(hp.TapButton("CanvasGlobal/PreFailed/GiveUp"));
        ASSERT_TRUE(RunUntilState(GameState::GameOver, 3));
        hp.Advance(0.3);
    }
    // Closes every ad card on screen the way a player does.
    void CloseCards(double wait = 2) {
        hp.RunUntil(
            [&] {
                // Returning false after a close keeps the loop looking, so a card that follows the
                // first is closed as well. It ends when no card is left or the wait runs out.
                SimAdCard* card = CardOf(hp.world);
                if (!card) return true;
                card->Close();
                return false;
            },
            wait);
        hp.Step();
    }

    std::vector<std::string> Cards() { return CardsIn(hp.world); }
    std::vector<std::string> Banners() { return BannersIn(hp.world); }
    bool Logged(const std::string& line) const {
        for (const std::string& l : hp.world.log.Lines())
            if (l == line) return true;
        return false;
    }
    // True when the button is both visible and pressable; a missing one counts as not offered. The
    // object must carry a Button component, as the result of the lookup is used untested.
    bool Offered() const {
        GameObject* b = lm->VideoAdButton.Get();
        return b && b->activeSelf() && b->GetComponent<Button>()->interactable;
    }
    // The win window's video button, as the player presses it.
    bool PressVideo() { return hp.TapButton(kVideoButton); }

    static constexpr const char* kVideoButton = "CanvasGlobal/MenuComplete/Image/VideoAd";
    std::shared_ptr<AdSimulator> sim;
    GameCodes* gc = nullptr;

  private:
    void AddVideoButton() {
        if (lm->VideoAdButton) return;  // the window brings its own
        GameObject* panel = Window("MenuComplete")->transform.Find("Image");
        // Name and parent must agree with kVideoButton, the path by which PressVideo finds the
        // button.
        GameObject* video = hp.world.CreateObject("VideoAd", panel);
        video->transform.localPosition = {0, -160, 0};
        auto* button = video->AddComponent<Button>();
        button->size = {200, 80};
        button->onClick = [] { AdRewards::ShowVidAd(); };
        lm->VideoAdButton = video;
        // Bare objects are enough here: they give the controller something to refer to and have no
        // behaviour of their own.
        lm->wheel = hp.world.CreateObject("Wheel", panel);
        lm->staticAdButton = hp.world.CreateObject("StaticAd", panel);
    }
};

}  // namespace vo::test
