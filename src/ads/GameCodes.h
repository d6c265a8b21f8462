// The ad mediation controller: a switch and the ids for each network, and for each kind of ad
// (interstitial, banner, rewarded video) the fixed order in which the networks are asked.
// Chartboost and AppLovin are driven from here; AdMob and Facebook through their adapters. One
// for the whole run: the first becomes `instance` and survives screen changes, a later copy
// removes itself. Its ids and links are account settings read from "settings/ads.json" when it
// wakes; a network whose settings are missing or malformed is switched off.
//
//   world.CreateObject("GameCodes")->AddComponent<GameCodes>();
//   if (GameCodes::instance->isNetworkAvailable()) GameCodes::instance->ShowBanners();
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/AdRewards.h"
#include "platform/AppLovinClient.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"

namespace vo {

class ChartboostClient;
class AppLovinClient;

class GameCodes : public Component, public AppLovinEventListener {
    struct ClassState {
        GameCodes* instance = nullptr;
    };

  public:
    static constexpr ClassWide<&ClassState::instance> instance{};
    static constexpr const char* kObjectName = "GameCodes";

    bool enableAdmob = true;
    std::string AdmobAppId;
    std::string AdmobInGameBanner;
    std::string AdmobInGameInterstitial;
    std::string AdmobRewardedVideo;
    bool enableFB = true;
    std::string FBMainMenuInterstitial;
    std::string FBInGameBanner;
    std::string FBInGameInterstitial;
    std::string FBRewardVideo;
    bool enableCB = true;
    std::string AppID;
    std::string AppSignature;  // a secret: registered with the log's redaction, never written
    bool showRewardedVideo = true;
    bool enableApplovin = true;
    std::string moreApps;
    std::string RateUrl;
    int showRateEvery = 5;
    std::string ShareUrl;
    std::string ShareText;
    // Devices that must only be served test ads (account setting).
    std::vector<std::string> testDevices;
    // Where the account settings come from; tests put their own text there.
    std::string settingsPath = "settings/ads.json";

    // ---- orders ----
    void RequestFullScreen();
    void ShowFullScreenAd();
    void ShowBanners();
    void HideBanners();
    void RequestRewardVideo();
    void ShowRewardVideo();
    bool isNetworkAvailable();
    void InterstitialCallback();

    // ---- Chartboost ----
    void LoadChartBoost();
    void CacheCBInterstitial();
    void ShowCBInterstitial();
    void CacheCBRewardVideo();
    void ShowCBRewardVideo();

    // ---- AppLovin ----
    void LoadApplovin();
    void ShowApplovinInterstitial();
    void ShowApplovinBanner();
    void onAppLovinEventReceived(const std::string& ev) override;

    // The rewarded video on its way and what it pays for.
    AdRewards rewards;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    ChartboostClient* chartboost() const;
    AppLovinClient* applovin() const;
    void SwitchOffMissingNetworks();
    void SubscribeChartboost();
    void UnsubscribeChartboost();

    bool duplicate_ = false;
    std::vector<std::function<void()>> cbUnsubscribe_;  // one per subscribed Chartboost event
};

}  // namespace vo
