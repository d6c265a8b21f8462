// The profile's part in advertising: counting the configured ad triggers, and the rewards of the
// videos the shops and the continue offer ask for.
#include "ads/AdRewards.h"
#include "ads/FbVideoAd.h"
#include "ads/GameCodes.h"
#include "ads/GoogleMobileAdsScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "profile/InitScript.h"

namespace vo {

namespace {

// Gives null when the canvas or the named child is absent, so each caller tests the result before
// using it.
GameObject* MenuWindow(World& world, std::string_view name) {
    GameObject* root = world.Find("CanvasGlobal");
    return root ? root->transform.Find(name) : nullptr;
}

// The window's parts are the menus' own, above the profile: it asks them by message. The first
// object at or under `root` (hidden ones too) that takes the message.
bool SendToFirst(GameObject* root, std::string_view message) {
    if (!root) return false;
    if (root->SendMessage(message)) return true;
    for (GameObject* child : root->children())
        if (SendToFirst(child, message)) return true;
    return false;
}

}  // namespace

void InitScript::TakeAdSettings() {
    enableUnityAds = enableGoogleMobileAds = enableChartboostAds = false;
    // With no ad controller present, ShowRateEvery keeps the value it already had.
    if (GameCodes* gc = GameCodes::instance) ShowRateEvery = gc->showRateEvery;
}

void InitScript::CheckAdsEvents(GameState state) {
    for (AdEvents& e : adsEvents)
        if (e.gameEvent == state) ++e.calls;
}

void InitScript::ShowAds() {}
void InitScript::ShowVideo() {}

bool InitScript::ShowRewardedAds() {
    return AdRewards::ShowVideoFor(currentReward);
}

bool InitScript::GetRewardedVideoAdsReady() const {
    GameCodes* gc = GameCodes::instance;
    if (!gc || world().app.reachability == Reachability::NotReachable) return false;
    if (gc->enableCB) return true;  // Chartboost loads when it is asked to show
    if (gc->enableAdmob)
        if (GoogleMobileAdsScript* admob = GoogleMobileAdsScript::advertise;
            admob && admob->rewardBasedVideo && admob->rewardBasedVideo->IsLoaded())
            return true;
    return gc->enableFB && FbVideoAd::instance && FbVideoAd::instance->isLoaded;
}

void InitScript::CheckRewardedAds() {
    GameObject* rewardWindow = MenuWindow(world(), "Reward");
    // The prize picture (RewardIcon) answers "SetIconSprite:0" (coins) and ":1" (lives).
    auto showIcon = [&](int i) {
        if (!SendToFirst(rewardWindow, i == 0 ? "SetIconSprite:0" : "SetIconSprite:1")) return;
        rewardWindow->SetActive(true);
    };
    // A window with a window controller closes through it; any other is hidden.
    auto close = [&](std::string_view window) {
        GameObject* w = MenuWindow(world(), window);
        if (!w || !w->activeSelf()) return;
        if (!w->SendMessage("CloseMenu")) w->SetActive(false);
    };
    switch (currentReward) {
        case RewardedAdsType::GetLifes:
            showIcon(1);
            RestoreLifes();
            close("LiveShop");
            break;
        case RewardedAdsType::GetGems:
            showIcon(0);
            AddCoins(rewardedGems);
            close("GemsShop");
            break;
        case RewardedAdsType::GetGoOn:
            if (GameObject* w = MenuWindow(world(), "PreFailed")) w->SendMessage("GoOnFailed");
            break;
    }
}

}  // namespace vo
