/*
 * Loads and shows one Facebook rewarded video at a time and turns its events into reports to the
 * rewards object of GameCodes. LoadFBVideoAd creates the ad, attaches the handlers and starts
 * loading; the loaded event sets isLoaded, which ShowFBVideoAd needs before it claims the request
 * and shows the video. A successful validation reports Payout, and closing reports VideoOver. With
 * nothing loaded, the request is passed on to Chartboost if that is enabled.
 */
#include "ads/FbVideoAd.h"

#include <string>

#include "ads/GameCodes.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace vo {

FacebookAdsClient* FbVideoAd::client() const {
    return world().ads.facebook.get();
}

// Does nothing while GameCodes::instance is unset, so devices missed in Awake are still added by
// the call in LoadFBVideoAd.
void FbVideoAd::RegisterTestDevices() {
    if (FacebookAdsClient* c = client(); c && GameCodes::instance)
        for (const std::string& d : GameCodes::instance->testDevices)
            c->AddTestDevice(d);
}

void FbVideoAd::Awake() {
    Debug::Log("Facebook RewardedVideo call");
    if (instance && instance != this) {
        duplicate_ = true;
        world().Destroy(gameObject());
        return;
    }
    instance = this;
    world().DontDestroyOnLoad(gameObject());
    RegisterTestDevices();
}

void FbVideoAd::Update() {
    retired_.clear();
}

void FbVideoAd::OnDestroy() {
    if (duplicate_) return;
    if (client() && rewardedVideoAd && rewardedVideoAd->IsValid()) rewardedVideoAd->Dispose();
    if (instance == this) instance = nullptr;
}

void FbVideoAd::LoadFBVideoAd() {
    FacebookAdsClient* c = client();
    GameCodes* gc = GameCodes::instance;
    if (!c || !gc) return;
    // A video loaded and not yet shown stays: a second one would only replace it.
    if (isLoaded && rewardedVideoAd && rewardedVideoAd->IsValid()) return;
    Debug::Log("Facebook RewardedVideo Load.....");
    // The replaced ad is kept until the next Update, so a load started from one of its own
    // handlers does not destroy the object that is still running it.
    if (rewardedVideoAd) retired_.push_back(std::move(rewardedVideoAd));
    rewardedVideoAd = c->CreateRewardedVideo(gc->FBRewardVideo);
    RegisterTestDevices();
    rewardedVideoAd->Register(gameObject());
    FacebookAdEvents& e = rewardedVideoAd->events;
    e.loaded.Add([this] {
        Debug::Log("RewardedVideo ad loaded.");
        isLoaded = true;
        didClose = false;
    });
    e.failed.Add([](const std::string& error) {
        Debug::Log("RewardedVideo ad failed to load with error: " + error);
        if (GameCodes* g = GameCodes::instance) g->InterstitialCallback();
    });
    e.impressionLogged.Add([] {
        Debug::Log("RewardedVideo ad logged impression.");
        if (GameCodes* g = GameCodes::instance) g->InterstitialCallback();
    });
    e.clicked.Add([] { Debug::Log("RewardedVideo ad clicked."); });
    e.validationSucceeded.Add([] {
        Debug::Log("Rewarded video ad validated by server");
        // Paid for a video watched to its end, not for one merely put on screen.
        if (GameCodes* g = GameCodes::instance) g->rewards.Payout("Facebook");
    });
    e.validationFailed.Add(
        [] { Debug::Log("Rewarded video ad not validated, or no response from server"); });
    e.closed.Add([this] {
        Debug::Log("Rewarded video ad did close.");
        didClose = true;
        if (rewardedVideoAd) rewardedVideoAd->Dispose();
        if (GameCodes* g = GameCodes::instance) g->rewards.VideoOver("Facebook");
    });
    // When closed has already reported, the purpose is gone and this VideoOver changes nothing;
    // without a close, this is what gives the purpose up.
    e.activityDestroyed.Add([this] {
        if (!didClose) {
            Debug::Log("Rewarded video activity destroyed without being closed first.");
            Debug::Log("Game should resume. User should not get a reward.");
        }
        if (GameCodes* g = GameCodes::instance) g->rewards.VideoOver("Facebook");
    });
    // Comes last so that the handlers are in place before loaded or failed can fire.
    rewardedVideoAd->Load();
}

void FbVideoAd::ShowFBVideoAd() {
    if (isLoaded && rewardedVideoAd) {
        Debug::Log("Facebook RewardedVideo Show.");
        // Claimed before Show, so an event raised during Show already finds this network in
        // takenBy_.
        if (GameCodes* g = GameCodes::instance) g->rewards.Taken("Facebook");
        rewardedVideoAd->Show();
        // A shown video is used up; with the flag down, the next LoadFBVideoAd passes its early
        // return and creates a new ad.
        isLoaded = false;
        return;
    }
    FailoverVideo();
}

// Taken has not been called on this path, so the request is still free for Chartboost to claim.
void FbVideoAd::FailoverVideo() {
    if (GameCodes* gc = GameCodes::instance; gc && gc->enableCB) gc->ShowCBRewardVideo();
}

}  // namespace vo
