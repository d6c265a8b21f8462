/*
 * Shows one Facebook interstitial on the start screen. Start creates and loads the ad, and its
 * loaded event sets `isLoaded` and calls the show at once; a failed load is logged and nothing
 * replaces it.
 */
#include "ads/MenuFBAd.h"

#include <string>

#include "ads/GameCodes.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace vo {

FacebookAdsClient* MenuFBAd::client() const {
    return world().ads.facebook.get();
}

void MenuFBAd::Awake() {
    instance = this;
    if (FacebookAdsClient* c = client(); c && GameCodes::instance)
        for (const std::string& d : GameCodes::instance->testDevices)
            c->AddTestDevice(d);
}

void MenuFBAd::Start() {
    instance = this;
    FacebookAdsClient* c = client();
    GameCodes* gc = GameCodes::instance;
    // A placement id that failed its check was cleared: there is nothing to ask for.
    if (!c || !gc || gc->FBMainMenuInterstitial.empty()) return;
    interstitialAd = c->CreateInterstitial(gc->FBMainMenuInterstitial);
    // Registration and handlers come before Load, so that an early answer is not missed.
    interstitialAd->Register(gameObject());
    FacebookAdEvents& e = interstitialAd->events;
    e.loaded.Add([this] {
        isLoaded = true;
        ShowFBInterstitial();
    });
    e.failed.Add([](const std::string& error) {
        Debug::Log("FB - Interstitial ad failed to load with error: " + error);
    });
    interstitialAd->Load();
}

void MenuFBAd::ShowFBInterstitial() {
    if (!isLoaded || !interstitialAd) return;
    interstitialAd->Show();
    // Clearing the flag makes a second call do nothing, since no new ad is loaded after the show.
    isLoaded = false;
}

void MenuFBAd::OnDestroy() {
    if (client() && interstitialAd && interstitialAd->IsValid()) interstitialAd->Dispose();
    // A newer screen's adapter may already hold `instance`, so it is cleared only if it is still
    // this one.
    if (instance == this) instance = nullptr;
}

}  // namespace vo
