/*
 * Runs the level's Facebook interstitial and banner. Start loads an interstitial in advance, its
 * loaded event sets `isLoaded`, and a show uses that up and loads the next; a show with nothing
 * loaded goes to Chartboost or AppLovin instead. The banner is loaded on demand and puts itself on
 * screen when it arrives, or hands over to AppLovin when it fails. Both ads are made with ids from
 * GameCodes, and replaced ones stay in `retired_` until the next Update.
 */
#include "ads/InGameFBAd.h"

#include <string>

#include "ads/GameCodes.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace vo {

FacebookAdsClient* InGameFBAd::client() const {
    return world().ads.facebook.get();
}

// The test devices are registered here, ahead of the first load in Start. GameCodes must have
// woken earlier, or none are registered.
void InGameFBAd::Awake() {
    instance = this;
    if (FacebookAdsClient* c = client(); c && GameCodes::instance)
        for (const std::string& d : GameCodes::instance->testDevices)
            c->AddTestDevice(d);
}

void InGameFBAd::Start() {
    if (GameCodes* gc = GameCodes::instance; gc && gc->enableFB) LoadFBInterstitial();
}

void InGameFBAd::Update() {
    retired_.clear();
}

void InGameFBAd::OnDestroy() {
    if (client()) {
        // HideBannerFB may have disposed of the banner already, so validity is tested before
        // disposing.
        if (adView && adView->IsValid()) adView->Dispose();
        if (interstitialAd && interstitialAd->IsValid()) interstitialAd->Dispose();
    }
    if (instance == this) instance = nullptr;
}

void InGameFBAd::LoadFBInterstitial() {
    FacebookAdsClient* c = client();
    GameCodes* gc = GameCodes::instance;
    if (!c || !gc) return;
    Debug::Log("FB - Loading interstitial ad...");
    // Kept until the next Update, because ShowFBInterstitial calls this straight after putting the
    // old ad on screen.
    if (interstitialAd) retired_.push_back(std::move(interstitialAd));
    interstitialAd = c->CreateInterstitial(gc->FBInGameInterstitial);
    interstitialAd->Register(gameObject());
    FacebookAdEvents& e = interstitialAd->events;
    e.loaded.Add([this] {
        Debug::Log("FB - Interstitial ad loaded.");
        isLoaded = true;
    });
    e.failed.Add([](const std::string& error) {
        Debug::Log("FB - Interstitial ad failed to load with error: " + error);
    });
    e.impressionLogged.Add([] { Debug::Log("FB - Interstitial ad logged impression."); });
    e.clicked.Add([] { Debug::Log("FB - Interstitial ad clicked."); });
    interstitialAd->Load();
}

void InGameFBAd::ShowFBInterstitial() {
    GameCodes* gc = GameCodes::instance;
    if (isLoaded && interstitialAd) {
        interstitialAd->Show();
        // Cleared before the next load begins: the loaded handler sets the flag again, and
        // clearing it afterwards could wipe out a quick answer.
        isLoaded = false;
        Debug::Log("FB - Showing Interstitial");
        LoadFBInterstitial();
        // Sent as the ad goes on screen, not when it closes.
        if (gc) gc->InterstitialCallback();
        return;
    }
    Debug::Log("FB - Ad not loaded.show chartbooost");
    FailOverAd();
    // Sent whether or not the failover found an ad, so the level's next button does not depend on
    // one.
    if (gc) gc->InterstitialCallback();
}

// Chartboost takes the turn whenever it is on; AppLovin is asked here only when Chartboost is off.
void InGameFBAd::FailOverAd() {
    GameCodes* gc = GameCodes::instance;
    if (!gc) return;
    if (gc->enableCB) {
        Debug::Log("GM - CB Enable show it");
        gc->ShowCBInterstitial();
    } else if (gc->enableApplovin) {
        Debug::Log("GM - AL Enable show it");
        gc->ShowApplovinInterstitial();
    }
}

void InGameFBAd::LoadFBBanner() {
    FacebookAdsClient* c = client();
    GameCodes* gc = GameCodes::instance;
    if (!c || !gc) return;
    Debug::Log("FB - Loading banner ad...");
    if (adView) {
        if (adView->IsValid()) adView->Dispose();
        retired_.push_back(std::move(adView));
    }
    adView = c->CreateBanner(gc->FBInGameBanner, FacebookAdSize::BannerHeight50);
    adView->Register(gameObject());
    FacebookAdEvents& e = adView->events;
    e.loaded.Add([this, c] {
        Debug::Log("FB - Ad view loaded.");
        // The bottom edge: the screen's height in the network's units, less the banner's.
        if (adView) adView->Show(c->PixelsToUnits(world().screenSize.y) - 50);
    });
    e.failed.Add([this](const std::string& error) {
        Debug::Log("FB - Ad view failed to load with error: " + error);
        FailoverBanner();
        Debug::Log("FB - Banner Failed to Load AL. . . . . ");
    });
    e.impressionLogged.Add([] { Debug::Log("FB - Ad view logged impression."); });
    e.clicked.Add([] { Debug::Log("FB - Ad view clicked."); });
    adView->Load();
}

void InGameFBAd::FailoverBanner() {
    GameCodes* gc = GameCodes::instance;
    if (!gc || !gc->enableApplovin) return;
    Debug::Log("GM - AL inGame Banner Enable show it");
    gc->ShowApplovinBanner();
    Debug::Log("Load to the AP Banner. . . . . .");
}

// The object stays in adView after this, which is why the next LoadFBBanner tests IsValid before
// disposing and then retires it.
void InGameFBAd::HideBannerFB() {
    if (adView && adView->IsValid()) adView->Dispose();
}

}  // namespace vo
