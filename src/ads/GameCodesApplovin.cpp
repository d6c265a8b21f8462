// The mediation controller's AppLovin steps and its answer to AppLovin's text events.
#include <string>

#include "ads/GameCodes.h"
#include "platform/AppLovinClient.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace vo {

void GameCodes::LoadApplovin() {
    AppLovinClient* al = applovin();
    if (!al) return;
    al->InitializeSdk();
    // AppLovin is given the object's name as the address for its events. This comes before the
    // preload, so the listener is already set when that load reports its result.
    al->SetUnityAdListener(gameObject()->name);
    al->PreloadInterstitial();
}

void GameCodes::ShowApplovinInterstitial() {
    Debug::Log("AL - ShowApplovinInterstitial");
    if (AppLovinClient* al = applovin()) al->ShowInterstitial();
}

void GameCodes::ShowApplovinBanner() {
    Debug::Log("AL - ShowApplovinBanner");
    if (AppLovinClient* al = applovin())
        al->ShowAd(AppLovinPosition::Center, AppLovinPosition::Bottom);
}

// The first three names are matched anywhere in the text, the load failure only as the whole text,
// and other events pass without a trace. Only the hidden event reaches InterstitialCallback; a
// failed load is just logged and asks no other network.
void GameCodes::onAppLovinEventReceived(const std::string& ev) {
    if (ev.find("DISPLAYEDINTER") != std::string::npos) {
        Debug::Log("AL - An ad was shown.  Pause the game");
    } else if (ev.find("HIDDENINTER") != std::string::npos) {
        Debug::Log("AL - Ad ad was closed.  Resume the game.");
        InterstitialCallback();
    } else if (ev.find("LOADEDINTER") != std::string::npos) {
        Debug::Log("AL - An interstitial ad was successfully loaded.");
    } else if (ev == "LOADINTERFAILED") {
        Debug::Log("AL - An interstitial ad failed to load.");
    }
}

}  // namespace vo
