// The window controller's video buttons. What a video pays is decided in ads/AdRewards.
#include <string>

#include "ads/AdRewards.h"
#include "profile/InitScript.h"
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

}  // namespace vo
