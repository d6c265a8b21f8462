// The mediation controller's Chartboost steps and its answers to Chartboost's events.
#include <string>

#include "ads/GameCodes.h"
#include "platform/ChartboostClient.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace vo {

namespace {

const char* Yes(bool b) {
    return b ? "True" : "False";
}

// Subscribes `handler` to `event` and returns how to take it off again.
template <class... Args, class F>
std::function<void()> On(Event<Args...>& event, F handler) {
    // The returned function keeps a reference to the event, not a copy, so it may only be run
    // while the object that owns the event still exists. UnsubscribeChartboost checks for the
    // client for this reason.
    const uint32_t token = event.Add(std::move(handler));
    return [&event, token] { event.Remove(token); };
}

}  // namespace

void GameCodes::LoadChartBoost() {
    ChartboostClient* cb = chartboost();
    if (!cb) return;
    cb->Create();
    // With automatic caching off, ads are fetched ahead by the explicit cache methods, such as the
    // call made after a completed rewarded video.
    cb->SetAutoCacheAds(false);
    cb->SetMediation("AdMob", "1.0");
    Debug::Log(std::string("Is Initialized: ") + Yes(cb->IsInitialized()));
    cb->Start(AppID, AppSignature);
    Debug::Log("CB AppID IS : " + AppID);
}

// Unlike the two show methods, the cache methods do not open a session when there is none.
void GameCodes::CacheCBInterstitial() {
    Debug::Log("CacheCBInterstitial");
    if (ChartboostClient* cb = chartboost()) cb->CacheInterstitial(kCBLocationDefault);
}

void GameCodes::ShowCBInterstitial() {
    Debug::Log("GM - CB trying to show chartboost");
    ChartboostClient* cb = chartboost();
    if (!cb) return;
    // Chartboost shows nothing without a session; a show that comes first opens one.
    if (!cb->IsInitialized()) LoadChartBoost();
    cb->ShowInterstitial(kCBLocationDefault);
}

void GameCodes::CacheCBRewardVideo() {
    Debug::Log("GM - CB trying to cach chartboost video");
    if (ChartboostClient* cb = chartboost()) cb->CacheRewardedVideo(kCBLocationDefault);
}

void GameCodes::ShowCBRewardVideo() {
    Debug::Log("GM - CB trying to show chartboost");
    ChartboostClient* cb = chartboost();
    if (!cb) return;
    if (!cb->IsInitialized()) LoadChartBoost();
    // The video is noted as taken before the show call, so an event raised from inside that call
    // already finds it recorded.
    rewards.Taken("Chartboost");
    cb->ShowRewardedVideo(kCBLocationDefault);
}

void GameCodes::OnEnable() {
    // A duplicate copy must not subscribe, or Chartboost's events would be answered by two
    // controllers.
    if (duplicate_) return;
    if (!enableCB) {
        Debug::Log("CB is disable");
        return;
    }
    SubscribeChartboost();
}

void GameCodes::OnDisable() {
    UnsubscribeChartboost();
}

void GameCodes::SubscribeChartboost() {
    ChartboostClient* cb = chartboost();
    // A filled list means the handlers are already in place. Subscribing again would run each of
    // them twice per event, and a completed video would call Payout twice.
    if (!cb || !cbUnsubscribe_.empty()) return;
    ChartboostEvents& e = cb->events;
    // The controller lives as long as these subscriptions: OnDisable and OnDestroy take them off.
    GameCodes* self = this;
    auto& u = cbUnsubscribe_;
    u.push_back(On(e.didInitialize,
                   [](bool status) { Debug::Log(std::string("didInitialize: ") + Yes(status)); }));
    // Chartboost's failure hands over to AppLovin when that is enabled. InterstitialCallback
    // follows at once in either case, without waiting for AppLovin, whose own hidden event calls
    // it again later.
    u.push_back(
        On(e.didFailToLoadInterstitial, [self](const CBLocation& loc, const std::string& err) {
            Debug::Log("didFailToLoadInterstitial: " + err + " at location " + loc);
            if (self->enableApplovin) {
                Debug::Log("GM - AL Enable show it");
                self->ShowApplovinInterstitial();
            }
            self->InterstitialCallback();
        }));
    // Dismiss and close are separate events and both call InterstitialCallback, so it runs twice
    // if both arrive for one ad.
    u.push_back(On(e.didDismissInterstitial, [self](const CBLocation& loc) {
        Debug::Log("didDismissInterstitial: " + loc);
        self->InterstitialCallback();
    }));
    u.push_back(On(e.didCloseInterstitial, [self](const CBLocation& loc) {
        Debug::Log("didCloseInterstitial: " + loc);
        self->InterstitialCallback();
    }));
    u.push_back(On(e.didClickInterstitial,
                   [](const CBLocation& loc) { Debug::Log("didClickInterstitial: " + loc); }));
    u.push_back(On(e.didCacheInterstitial,
                   [](const CBLocation& loc) { Debug::Log("didCacheInterstitial: " + loc); }));
    u.push_back(On(e.didDisplayInterstitial,
                   [](const CBLocation& loc) { Debug::Log("didDisplayInterstitial: " + loc); }));
    // A failed load ends the video just as dismissing or closing it does: VideoOver is told first,
    // then InterstitialCallback runs.
    u.push_back(
        On(e.didFailToLoadRewardedVideo, [self](const CBLocation& loc, const std::string& err) {
            Debug::Log("didFailToLoadRewardedVideo: " + err + " at location " + loc);
            self->rewards.VideoOver("Chartboost");
            self->InterstitialCallback();
        }));
    u.push_back(On(e.didDismissRewardedVideo, [self](const CBLocation& loc) {
        Debug::Log("didDismissRewardedVideo: " + loc);
        self->rewards.VideoOver("Chartboost");
        self->InterstitialCallback();
    }));
    u.push_back(On(e.didCloseRewardedVideo, [self](const CBLocation& loc) {
        Debug::Log("didCloseRewardedVideo: " + loc);
        self->rewards.VideoOver("Chartboost");
        self->InterstitialCallback();
    }));
    u.push_back(On(e.didClickRewardedVideo,
                   [](const CBLocation& loc) { Debug::Log("didClickRewardedVideo: " + loc); }));
    u.push_back(On(e.didCacheRewardedVideo,
                   [](const CBLocation& loc) { Debug::Log("didCacheRewardedVideo: " + loc); }));
    u.push_back(On(e.didDisplayRewardedVideo,
                   [](const CBLocation& loc) { Debug::Log("didDisplayRewardedVideo: " + loc); }));
    // This is a question with a single answer slot, not an event with many listeners, so it is
    // assigned instead of added. It reads showRewardedVideo each time it is asked, so a changed
    // switch takes effect without a new subscription.
    e.shouldDisplayRewardedVideo = [self](const CBLocation& loc) {
        Debug::Log("shouldDisplayRewardedVideo @" + loc + " : " + Yes(self->showRewardedVideo));
        return self->showRewardedVideo;
    };
    // The slot has no token to remove, so its undo step empties it. Keeping that step in the same
    // list lets UnsubscribeChartboost treat it like the others.
    u.push_back([&e] { e.shouldDisplayRewardedVideo = nullptr; });
    // The reward number is only logged; Payout gets just the network's name. The next video is
    // cached here because automatic caching was turned off in LoadChartBoost.
    u.push_back(On(e.didCompleteRewardedVideo, [self](const CBLocation& loc, int reward) {
        Debug::Log("didCompleteRewardedVideo: reward " + std::to_string(reward) + " at location " +
                   loc);
        self->rewards.Payout("Chartboost");
        self->CacheCBRewardVideo();
        self->InterstitialCallback();
    }));
    u.push_back(On(e.didCacheInPlay,
                   [](const CBLocation& loc) { Debug::Log("didCacheInPlay called: " + loc); }));
    u.push_back(On(e.didFailToLoadInPlay, [self](const CBLocation& loc, const std::string& err) {
        Debug::Log("didFailToLoadInPlay: " + err + " at location: " + loc);
        self->InterstitialCallback();
    }));
    u.push_back(On(e.didPauseClickForConfirmation, [] {}));
    u.push_back(On(e.willDisplayVideo, [](bool) { Debug::Log("willDisplayVideo: "); }));
}

void GameCodes::UnsubscribeChartboost() {
    // The client may already be gone when the world closes.
    if (!chartboost()) {
        // The stored functions refer to events inside the client. Once it is gone they must be
        // dropped without being run.
        cbUnsubscribe_.clear();
        return;
    }
    for (auto& off : cbUnsubscribe_)
        off();
    // Emptying the list makes a second call do nothing, and lets SubscribeChartboost pass its own
    // check when the component is enabled again.
    cbUnsubscribe_.clear();
}

}  // namespace vo
