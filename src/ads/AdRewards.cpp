/*
 * Carries one rewarded video at a time from the button press to its payment. A press goes through
 * Begin, which stores the purpose in pending_ and asks GameCodes for a video; a network has to
 * claim the request through Taken during that call, or the request is dropped. Later the same
 * network reports Payout or VideoOver, and whichever comes first clears pending_ and takenBy_, so
 * the other finds nothing waiting. The static entry points work on the rewards object held by
 * GameCodes::instance.
 */
#include "ads/AdRewards.h"

#include <string>

#include "ads/GameCodes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "profile/InitScript.h"
#include "profile/PlayedLevel.h"

namespace vo {

namespace {

// The default also catches None and DoubleCoins, but Payout has dealt with both before it calls
// this.
RewardedAdsType TypeOf(VideoPurpose p) {
    switch (p) {
        case VideoPurpose::Gems:
            return RewardedAdsType::GetGems;
        case VideoPurpose::GoOn:
            return RewardedAdsType::GetGoOn;
        default:
            return RewardedAdsType::GetLifes;
    }
}

VideoPurpose PurposeOf(RewardedAdsType t) {
    switch (t) {
        case RewardedAdsType::GetLifes:
            return VideoPurpose::Lifes;
        case RewardedAdsType::GetGems:
            return VideoPurpose::Gems;
        case RewardedAdsType::GetGoOn:
            return VideoPurpose::GoOn;
    }
    // None makes Begin fail: Taken ignores a claim while pending_ is None, so takenBy_ stays
    // empty.
    return VideoPurpose::None;
}

}  // namespace

void AdRewards::ShowVidAd() {
    GameCodes* gc = GameCodes::instance;
    if (!gc) return;
    if (!gc->isNetworkAvailable()) {
        Debug::Log("No Network Avaialable");
        return;
    }
    PlayedLevel* lm = PlayedLevel::Current();
    if (!lm || lm->gameStatus() != GameState::Win) return;
    // One video a win: a second press, or a press once the video has paid, asks for nothing.
    if (lm->VideoWatched() || gc->rewards.pending_ != VideoPurpose::None) {
        Debug::Log("The video of this win has already been asked for");
        return;
    }
    gc->rewards.Begin(VideoPurpose::DoubleCoins);
    lm->DisableVideoAdButton();
    Debug::Log("Player Win And Show The Video Ads.");
}

bool AdRewards::ShowVideoFor(RewardedAdsType purpose) {
    GameCodes* gc = GameCodes::instance;
    if (!gc) {
        Debug::Log("No rewarded videos in this build");
        return false;
    }
    if (!gc->isNetworkAvailable()) {
        Debug::Log("No Network Avaialable");
        return false;
    }
    if (gc->rewards.pending_ != VideoPurpose::None) {
        Debug::Log("A rewarded video is already on its way");
        return false;
    }
    return gc->rewards.Begin(PurposeOf(purpose));
}

bool AdRewards::Begin(VideoPurpose purpose) {
    pending_ = purpose;
    takenBy_.clear();
    // Taken has to run inside this call, because takenBy_ is tested right after it. pending_ is
    // set beforehand, as Taken ignores a claim made without a purpose.
    if (GameCodes* gc = GameCodes::instance) gc->ShowRewardVideo();
    if (!takenBy_.empty()) return true;
    Debug::Log("No network has a rewarded video to show");
    pending_ = VideoPurpose::None;
    return false;
}

void AdRewards::Taken(std::string_view network) {
    // The first claim stands; a later network cannot take over a video already claimed.
    if (pending_ != VideoPurpose::None && takenBy_.empty()) takenBy_ = network;
}

void AdRewards::Payout(std::string_view network) {
    if (pending_ == VideoPurpose::None || network != takenBy_) {
        Debug::Log(std::string(network) +
                   " reported a reward with no video of ours waiting; nothing is paid");
        return;
    }
    // Cleared before anything is paid, so a repeated report, even one made from inside the
    // payment, finds nothing waiting.
    const VideoPurpose purpose = pending_;
    pending_ = VideoPurpose::None;
    takenBy_.clear();
    if (purpose == VideoPurpose::DoubleCoins) {
        PlayedLevel* lm = PlayedLevel::Current();
        if (!lm) return;
        // The level may have left the win while the video played, so its state is tested again
        // here and not only at the press.
        if (lm->VideoWatched() || lm->gameStatus() != GameState::Win) {
            Debug::Log("The coins of this win are already settled");
            return;
        }
        lm->SetVideoWatched(true);
        lm->saveEarnedDoubleCoins();
        return;
    }
    if (InitScript* profile = InitScript::Instance) {
        // CheckRewardedAds takes no argument, so the kind of reward is handed over in
        // currentReward before the call.
        profile->currentReward = TypeOf(purpose);
        profile->CheckRewardedAds();
    }
}

void AdRewards::VideoOver(std::string_view network) {
    // After Payout pending_ is None, so the close of a paid video stops here and does not bring
    // the continue offer back.
    if (pending_ == VideoPurpose::None || network != takenBy_) return;
    const VideoPurpose purpose = pending_;
    pending_ = VideoPurpose::None;
    takenBy_.clear();
    GiveUp(purpose);
}

void AdRewards::GiveUp(VideoPurpose purpose) {
    Debug::Log("The rewarded video ended before its end: no reward");
    if (purpose != VideoPurpose::GoOn) return;
    // The continue offer closed for the video; without the reward it comes back, so the
    // player can still buy the continue or give up.
    PlayedLevel* lm = PlayedLevel::Current();
    if (!lm || lm->gameStatus() != GameState::PreFailed) return;
    if (GameObject* root = lm->LevelWorld().Find("CanvasGlobal"))
        if (GameObject* offer = root->transform.Find("PreFailed")) {
            offer->SetActive(true);
            lm->OfferVideoToContinue();  // another network may still have one
        }
}

void AdRewards::ClearDoubleCoins() {
    // Only a DoubleCoins request is dropped; a Lifes, Gems or GoOn video keeps waiting for its
    // report.
    if (pending_ != VideoPurpose::DoubleCoins) return;
    pending_ = VideoPurpose::None;
    takenBy_.clear();
}

}  // namespace vo
