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
#include "ui/AnimationManager.h"
#include "ui/RewardIcon.h"

namespace vo {

namespace {

GameObject* MenuWindow(World& world, std::string_view name) {
    GameObject* root = world.Find("CanvasGlobal");
    return root ? root->transform.Find(name) : nullptr;
}

}  // namespace

void InitScript::TakeAdSettings() {
    enableUnityAds = enableGoogleMobileAds = enableChartboostAds = false;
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
    RewardIcon* reward =
        rewardWindow ? rewardWindow->GetComponentInChildren<RewardIcon>(true) : nullptr;
    auto showIcon = [&](int i) {
        if (!reward) return;
        reward->SetIconSprite(i);
        rewardWindow->SetActive(true);
    };
    auto close = [&](std::string_view window) {
        GameObject* w = MenuWindow(world(), window);
        if (!w || !w->activeSelf()) return;
        if (auto* am = w->GetComponent<AnimationManager>()) {
            am->CloseMenu();
        } else {
            w->SetActive(false);
        }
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
            if (GameObject* w = MenuWindow(world(), "PreFailed"))
                if (auto* am = w->GetComponent<AnimationManager>()) am->GoOnFailed();
            break;
    }
}

}  // namespace vo
