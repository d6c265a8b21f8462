/*
 * Sets the button on or off at each enable, so one hidden earlier returns once a video is ready.
 */
#include "ads/VideoOffer.h"

#include "ads/GameCodes.h"
#include "platform/GameObject.h"
#include "profile/InitScript.h"

namespace vo {

void VideoOffer::OnEnable() {
    GameObject* b = button.Get();
    if (!b) return;
    InitScript* profile = InitScript::Instance;
    b->SetActive(GameCodes::instance && profile && profile->GetRewardedVideoAdsReady());
}

}  // namespace vo
