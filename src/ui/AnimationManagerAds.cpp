// The window controller's video buttons. What a video pays is decided in ads/AdRewards.
#include <string>

#include "ads/AdRewards.h"
#include "ads/GameCodes.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"
#include "ui/AnimationManager.h"
#include "ui/SoundBase.h"

namespace vo {

void AnimationManager::ShowVidAd() {
    SoundBase::Play(&SoundBase::click);
    AdRewards::ShowVidAd();
}

void AnimationManager::ShowAds() {
    const std::string& name = Name();
    InitScript* profile = InitScript::Instance;
    if (profile) {
        if (name == "GemsShop") profile->currentReward = RewardedAdsType::GetGems;
        if (name == "LiveShop") profile->currentReward = RewardedAdsType::GetLifes;
        if (name == "PreFailed") profile->currentReward = RewardedAdsType::GetGoOn;
    }
    const bool asked = profile && profile->ShowRewardedAds();
    // A continue offer that no video can answer stays up: the player can still buy or give up.
    if (asked || name != "PreFailed") CloseMenu();
}

void AnimationManager::GoRate() {
    SoundBase::Play(&SoundBase::click);
    World& w = world();
    const std::string url = GameCodes::instance ? GameCodes::instance->RateUrl : std::string();
    w.app.OpenUrl(url);  // a link it refuses is logged there
    // Asked and answered: the prompt is not offered again.
    w.prefs.SetInt(PrefKeys::Rated, 1);
    w.prefs.Save();
    CloseMenu();
}

}  // namespace vo
