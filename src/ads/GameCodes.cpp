// The mediation controller's orders of preference and its common ad-over signal.
#include "ads/GameCodes.h"

#include "ads/AdsSettings.h"
#include "ads/FbVideoAd.h"
#include "ads/GoogleMobileAdsScript.h"
#include "ads/InGameFBAd.h"
#include "platform/AdNetworks.h"
#include "platform/ChartboostClient.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "profile/PlayedLevel.h"

namespace vo {

// A later copy marks itself before asking to be destroyed, so that its own OnDestroy returns at
// once and does no teardown.
void GameCodes::Awake() {
    if (instance && instance != this) {
        duplicate_ = true;
        world().Destroy(gameObject());
        return;
    }
    instance = this;
    world().DontDestroyOnLoad(gameObject());
    // The settings come first and the presence check second, so a switch the settings leave on
    // still goes off when that network has no client.
    LoadAdsSettings(*this);
    SwitchOffMissingNetworks();
}

void GameCodes::Start() {}

void GameCodes::OnDestroy() {
    if (duplicate_) return;
    UnsubscribeChartboost();
    if (instance == this) instance = nullptr;
}

// The table holds the addresses of the switches, so clearing through `on` changes the controller's
// own fields. It can turn a network off but not on: with enableCB true and a null chartboost
// client, enableCB becomes false and the show orders pass Chartboost by.
void GameCodes::SwitchOffMissingNetworks() {
    const AdNetworks& ads = world().ads;
    const struct {
        bool* on;
        bool present;
        const char* name;
    } networks[] = {{&enableAdmob, ads.admob != nullptr, "AdMob"},
                    {&enableFB, ads.facebook != nullptr, "Facebook Audience Network"},
                    {&enableCB, ads.chartboost != nullptr, "Chartboost"},
                    {&enableApplovin, ads.applovin != nullptr, "AppLovin"}};
    for (const auto& n : networks)
        if (*n.on && !n.present) {
            *n.on = false;
            Debug::Log(std::string("Ads: ") + n.name +
                       " is switched off: its software is not in this build");
        }
}

ChartboostClient* GameCodes::chartboost() const {
    return world().ads.chartboost.get();
}

AppLovinClient* GameCodes::applovin() const {
    return world().ads.applovin.get();
}

// Whatever is not NotReachable counts as available. This reads a state the app already holds, so
// true does not prove that an ad server will answer.
bool GameCodes::isNetworkAvailable() {
    if (world().app.reachability != Reachability::NotReachable) {
        Debug::Log("Network. Availalbe!");
        return true;
    }
    Debug::Log("Error. Check internet connection!");
    return false;
}

// Facebook has no line here because InGameFBAd loads its own interstitial in Start and again after
// each show.
void GameCodes::RequestFullScreen() {
    if (enableAdmob)
        if (GoogleMobileAdsScript* admob = GoogleMobileAdsScript::advertise)
            admob->RequestInterstitial();
    if (enableCB) LoadChartBoost();
    if (enableApplovin) LoadApplovin();
}

// The first switch that is on takes the order, whether or not its ad is ready. With AdMob off and
// Facebook and Chartboost on, InGameFBAd is asked, and its FailOverAd turns to Chartboost if no
// Facebook ad is loaded.
void GameCodes::ShowFullScreenAd() {
    Debug::Log("GM - ShowFullScreenAd");
    if (enableAdmob) {
        Debug::Log("GM - Admob Enable show it");
        // Not loaded: nothing here; AdMob's failover runs when its load fails.
        if (GoogleMobileAdsScript* admob = GoogleMobileAdsScript::advertise)
            admob->ShowInterstitial();
    } else if (enableFB) {
        if (InGameFBAd* fb = InGameFBAd::instance) {
            Debug::Log("GM - FB Enable show it");
            fb->ShowFBInterstitial();
        }
    } else if (enableCB) {
        Debug::Log("GM - CB Enable show it");
        CacheCBInterstitial();
        ShowCBInterstitial();
    } else if (enableApplovin) {
        Debug::Log("GM - AL Enable show it");
        ShowApplovinInterstitial();
    }
    Debug::Log("GameCode Show Any Interstitial");
}

void GameCodes::ShowBanners() {
    if (enableAdmob) {
        Debug::Log("GM - Admob Banner Enable show it");
        if (GoogleMobileAdsScript* admob = GoogleMobileAdsScript::advertise) admob->ShowBanner();
    } else if (enableFB) {
        if (InGameFBAd* fb = InGameFBAd::instance) {
            Debug::Log("GM - FB Banner Enable show it");
            fb->LoadFBBanner();
        }
    } else if (enableApplovin) {
        Debug::Log("GM - AL Banner Enable show it");
        ShowApplovinBanner();
    }
}

// Separate tests, not an else chain as in ShowBanners: a failed AdMob load may have put up
// Facebook's banner, and a failed Facebook load AppLovin's, so more than one network may have a
// banner to hide.
void GameCodes::HideBanners() {
    if (enableAdmob) {
        Debug::Log("GM - Admob Banner Enable hide it");
        if (GoogleMobileAdsScript* admob = GoogleMobileAdsScript::advertise) admob->HideBanner();
    }
    if (enableFB) {
        Debug::Log("GM - FB Banner Enable hide it");
        if (InGameFBAd* fb = InGameFBAd::instance) fb->HideBannerFB();
    }
    if (enableApplovin) {
        Debug::Log("GM - AL Banner Enable Hide it");
        if (AppLovinClient* al = applovin()) al->HideAd();
    }
}

// Loads for several networks at once, so that Facebook can have a video ready when AdMob's
// showRewardVideo falls back to it.
void GameCodes::RequestRewardVideo() {
    if (enableAdmob)
        if (GoogleMobileAdsScript* admob = GoogleMobileAdsScript::advertise)
            admob->RequestRewardBasedVideo();
    if (enableFB)
        if (FbVideoAd* fb = FbVideoAd::instance) fb->LoadFBVideoAd();
    if (enableCB) {
        LoadChartBoost();
        CacheCBRewardVideo();
    }
}

void GameCodes::ShowRewardVideo() {
    if (enableAdmob) {
        Debug::Log("GM - show Admob video");
        // With an adapter, the fallback to Facebook happens inside showRewardVideo; the else
        // branch does the same for a screen without one.
        if (GoogleMobileAdsScript* admob = GoogleMobileAdsScript::advertise) {
            admob->showRewardVideo();
        } else {
            // No AdMob adapter on this screen counts as no AdMob video loaded.
            Debug::Log("Admob - not loaded video");
            if (enableFB)
                if (FbVideoAd* fb = FbVideoAd::instance) {
                    Debug::Log("GM - show Facebook video");
                    fb->ShowFBVideoAd();
                }
        }
    } else if (enableFB) {
        Debug::Log("GM - Show Facebook Video");
        // The else belongs to the adapter test: Chartboost is asked here when Facebook is on but
        // there is no FbVideoAd.
        if (FbVideoAd* fb = FbVideoAd::instance)
            fb->ShowFBVideoAd();
        else if (enableCB)
            ShowCBRewardVideo();
    } else if (enableCB) {
        Debug::Log("GM - show chartboos video");
        ShowCBRewardVideo();
    }
}

// The AdMob adapter calls this when its interstitial closes, the Facebook one after a show or a
// failover. Without a current level, the log line is the whole effect.
void GameCodes::InterstitialCallback() {
    Debug::Log("Ad is Completed");
    if (PlayedLevel* lm = PlayedLevel::Current()) lm->ShowNextLevelButton();
}

void GameCodes::OnApplicationQuit() {
    // The win paid its coins as it was saved; whatever of them is still owed (none today) is
    // paid before the game goes rather than lost with the window.
    PlayedLevel* lm = PlayedLevel::Current();
    // The null test has to stay first, since the others read through the pointer.
    if (!lm || lm->gameStatus() != GameState::Win || lm->VideoWatched()) return;
    if (lm->OwedCoins() <= 0) return;
    Debug::Log("The game closes on the win window: its coins are paid now");
    lm->saveEarnedCoins();
}

}  // namespace vo
