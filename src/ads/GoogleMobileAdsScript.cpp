/*
 * Runs AdMob's ads for one screen. A request takes the client from the world and the ids from
 * GameCodes, does nothing if either is missing, then hooks up the ad's events and starts the load;
 * the outcome arrives through those events. A failed banner or interstitial load passes the turn
 * to another network. Replaced ads wait in `retired_` until the next Update. The rewarded video is
 * instead one object shared through the client, so its handlers are added once per adapter and
 * taken off in OnDestroy, and its progress is reported to the controller's `rewards`.
 */
#include "ads/GoogleMobileAdsScript.h"

#include <exception>
#include <string>

#include "ads/FbVideoAd.h"
#include "ads/GameCodes.h"
#include "ads/InGameFBAd.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace vo {

namespace {

// Runs f and turns whatever it throws into a log line. The steps of f after the throw are skipped:
// if CreateBanner throws, no handlers are added and no load starts.
template <class F>
void Guarded(F f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::Log(std::string("Admob - error ignored: ") + e.what());
    } catch (...) {
        Debug::Log("Admob - error ignored");
    }
}

}  // namespace

AdmobClient* GoogleMobileAdsScript::client() const {
    return world().ads.admob.get();
}

// The controller must have woken before this, because the app id comes from it; otherwise the
// initialisation is skipped.
void GoogleMobileAdsScript::Awake() {
    advertise = this;
    if (AdmobClient* c = client(); c && GameCodes::instance)
        c->Initialize(GameCodes::instance->AdmobAppId);
}

// By the next frame the event that retired an ad has returned, so the ad and its handlers can be
// freed.
void GoogleMobileAdsScript::Update() {
    retired_.clear();
}

// The stored removers refer to events inside the client's video object. Without a client they are
// dropped uncalled, as there would be nothing left to remove from.
void GoogleMobileAdsScript::OnDestroy() {
    // The shared video object outlives this adapter: its handlers go with us.
    if (client())
        for (auto& off : videoUnsubscribe_)
            off();
    videoUnsubscribe_.clear();
    // A newer adapter may already have taken `advertise`; its pointer must stay.
    if (advertise == this) advertise = nullptr;
}

AdmobRequest GoogleMobileAdsScript::createAdRequest() const {
    AdmobRequest r;
    if (GameCodes* gc = GameCodes::instance) r.testDevices = gc->testDevices;
    return r;
}

void GoogleMobileAdsScript::RequestBanner() {
    AdmobClient* c = client();
    GameCodes* gc = GameCodes::instance;
    if (!c || !gc) return;
    Debug::Log("RequestBanner id - " + gc->AdmobInGameBanner);
    Guarded([&] {
        // The move leaves bannerView null, so if the creation below throws, the later calls see no
        // banner rather than the old one.
        if (bannerView) retired_.push_back(std::move(bannerView));
        bannerView = c->CreateBanner(gc->AdmobInGameBanner, adSize, adPosition);
        AdmobAdEvents& e = bannerView->events;
        e.loaded.Add([] { Debug::Log("HandleAdLoaded event received."); });
        e.failedToLoad.Add([this](const std::string& message) {
            Debug::Log("HandleFailedToReceiveAd event received with message: " + message);
            FailoverBanner();
        });
        e.opening.Add([] { Debug::Log("HandleAdOpened event received"); });
        e.closed.Add([] { Debug::Log("HandleAdClosed event received"); });
        e.leftApplication.Add([] { Debug::Log("HandleAdLeftApplication event received"); });
        // The load starts after the handlers are in place, so that even an answer given during the
        // call is heard.
        bannerView->LoadAd(createAdRequest());
    });
}

// No banner is kept ready between shows: this builds and loads a new one.
void GoogleMobileAdsScript::ShowBanner() {
    RequestBanner();
}

void GoogleMobileAdsScript::HideBanner() {
    DestroyBanner();
}

void GoogleMobileAdsScript::DestroyBanner() {
    if (!bannerView) return;
    Guarded([&] { bannerView->Destroy(); });
    // Outside the guard, so the banner is given up even when Destroy throws. The pointer is then
    // null, and a second call returns at the top.
    retired_.push_back(std::move(bannerView));
}

// AppLovin is reached directly only when Facebook is switched off. With both on, InGameFBAd's own
// FailoverBanner goes on to AppLovin if Facebook's load fails too.
void GoogleMobileAdsScript::FailoverBanner() {
    GameCodes* gc = GameCodes::instance;
    if (!gc) return;
    if (gc->enableFB) {
        if (InGameFBAd* fb = InGameFBAd::instance) {
            Debug::Log("GM - FB Banner Enable show it");
            fb->LoadFBBanner();
        }
    } else if (gc->enableApplovin) {
        Debug::Log("GM - AL Banner Enable show it");
        gc->ShowApplovinBanner();
    }
}

void GoogleMobileAdsScript::RequestInterstitial() {
    AdmobClient* c = client();
    GameCodes* gc = GameCodes::instance;
    if (!c || !gc) return;
    Debug::Log("RequestInterstitial id - " + gc->AdmobInGameInterstitial);
    Guarded([&] {
        // This can run from the closed handler of the very ad being replaced. Destroying it here
        // would destroy the handler while it still runs, hence the move to `retired_`.
        if (interstitial) retired_.push_back(std::move(interstitial));
        interstitial = c->CreateInterstitial(gc->AdmobInGameInterstitial);
        AdmobAdEvents& e = interstitial->events;
        e.loaded.Add([] { Debug::Log("HandleInterstitialLoaded event received."); });
        e.failedToLoad.Add([this](const std::string& message) {
            Debug::Log("HandleInterstitialFailedToLoad event received with message: " + message);
            FailoverInterstitial();
        });
        e.opening.Add([] { Debug::Log("HandleInterstitialOpened event received"); });
        // The next interstitial is requested before the level hears that this one is over, so the
        // load is already under way when play goes on.
        e.closed.Add([this] {
            Debug::Log("HandleInterstitialClosed event received");
            RequestInterstitial();
            if (GameCodes* g = GameCodes::instance) g->InterstitialCallback();
        });
        e.leftApplication.Add(
            [] { Debug::Log("HandleInterstitialLeftApplication event received"); });
        interstitial->LoadAd(createAdRequest());
    });
}

// An ad that is not loaded is passed over quietly; the failover hangs on the failedToLoad event,
// not on this call.
void GoogleMobileAdsScript::ShowInterstitial() {
    Guarded([&] {
        if (interstitial && interstitial->IsLoaded()) interstitial->Show();
    });
}

void GoogleMobileAdsScript::FailoverInterstitial() {
    GameCodes* gc = GameCodes::instance;
    if (!gc) return;
    if (gc->enableFB) {
        if (InGameFBAd* fb = InGameFBAd::instance) {
            Debug::Log("GM - FB Enable show it");
            fb->ShowFBInterstitial();
        }
    } else if (gc->enableCB) {
        Debug::Log("GM - CB Enable show it");
        gc->ShowCBInterstitial();
    } else if (gc->enableApplovin) {
        Debug::Log("GM - AL Enable show it");
        gc->ShowApplovinInterstitial();
    }
    Debug::Log("Admob Show Any Interstitial");
}

void GoogleMobileAdsScript::RequestRewardBasedVideo() {
    AdmobClient* c = client();
    GameCodes* gc = GameCodes::instance;
    if (!c || !gc) return;
    Debug::Log("Adunit rewardvideo - " + gc->AdmobRewardedVideo);
    rewardBasedVideo = &c->RewardBasedVideo();
    // Before the check below, so that a repeated request loads a new video although the handlers
    // are added just once.
    buildRewardVideo();
    if (rewardBasedEventHandlersSet) return;  // once: a reward must pay once
    AdmobAdEvents& e = rewardBasedVideo->events;
    // Adds a handler and stores its undo step. The token names that one handler, so the removal
    // leaves other listeners on the shared video in place.
    auto on = [&](auto& event, auto handler) {
        const uint32_t token = event.Add(std::move(handler));
        videoUnsubscribe_.push_back([&event, token] { event.Remove(token); });
    };
    on(e.loaded, [] { Debug::Log("HandleRewardBasedVideoLoaded event received"); });
    on(e.failedToLoad, [](const std::string& message) {
        Debug::Log("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    });
    on(e.opening, [] { Debug::Log("HandleRewardBasedVideoOpened event received"); });
    on(e.started, [] { Debug::Log("HandleRewardBasedVideoStarted event received"); });
    on(e.rewarded, [](double amount, const std::string& type) {
        // Tidies the amount for the log: 10 is written "10.000000", loses its zeros to become
        // "10." and then the dot to become "10"; 0.5 ends as "0.5". The dot stops the trimming, so
        // the zero of 10 itself survives.
        std::string a = std::to_string(amount);
        a.erase(a.find_last_not_of('0') + 1);
        if (!a.empty() && a.back() == '.') a.pop_back();
        Debug::Log("HandleRewardBasedVideoRewarded event received for " + a + " " + type);
        // Payment hangs on this event alone; the closed event reports the end of the video and
        // pays nothing itself.
        if (GameCodes* g = GameCodes::instance) g->rewards.Payout("AdMob");
    });
    on(e.closed, [] {
        Debug::Log("HandleRewardBasedVideoClosed event received");
        if (GameCodes* g = GameCodes::instance) g->rewards.VideoOver("AdMob");
    });
    on(e.leftApplication,
       [] { Debug::Log("HandleRewardBasedVideoLeftApplication event received"); });
    rewardBasedEventHandlersSet = true;
}

// Needs rewardBasedVideo, which RequestRewardBasedVideo sets; before that it does nothing.
void GoogleMobileAdsScript::buildRewardVideo() {
    GameCodes* gc = GameCodes::instance;
    if (!rewardBasedVideo || !gc) return;
    Debug::Log("Adunit rbuildRewardVideoewo - " + gc->AdmobRewardedVideo);
    rewardBasedVideo->LoadAd(createAdRequest(), gc->AdmobRewardedVideo);
}

void GoogleMobileAdsScript::showRewardVideo() {
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
        Debug::Log("Admob - show RewardVideo");
        // Reported before Show, so that `rewards` knows which network has the video before its
        // events can arrive.
        if (GameCodes* g = GameCodes::instance) g->rewards.Taken("AdMob");
        rewardBasedVideo->Show();
        return;
    }
    Debug::Log("Admob - not loaded video");
    vidoeFallover();
}

void GoogleMobileAdsScript::vidoeFallover() {
    GameCodes* gc = GameCodes::instance;
    if (!gc || !gc->enableFB) return;
    Debug::Log("GM - show Facebook video");
    if (FbVideoAd* fb = FbVideoAd::instance) fb->ShowFBVideoAd();
}

}  // namespace vo
