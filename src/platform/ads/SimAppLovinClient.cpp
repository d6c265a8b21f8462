/*
 * Simulates an interstitial and a banner on top of the shared ad simulator. A load draws its
 * outcome at once but acts on it after the configured latency, in a callback guarded by alive_.
 * The interstitial goes from loading to preloaded to displayed and reports through Send, which
 * passes text to the listeners on the receiver object. The banner sends no events and is steered
 * by bannerWanted_ and strip_.
 */
#include "platform/ads/SimAppLovinClient.h"

#include "platform/World.h"
#include "platform/ads/AdSimulator.h"

namespace vo {

SimAppLovinClient::~SimAppLovinClient() {
    HideAd();
}

void SimAppLovinClient::Send(const std::string& ev) {
    // The receiver is looked up at delivery, so the name set by then counts, not the one at the
    // request.
    sim_->After(0, alive_.Guard([ev](SimAppLovinClient& al) {
        GameObject* target = al.sim_->world().Find(al.receiver);
        if (!target) return;  // no receiver: the event is lost, as on a device
        for (const auto& c : target->components())
            if (auto* listener = dynamic_cast<AppLovinEventListener*>(c.get()))
                listener->onAppLovinEventReceived(ev);
    }));
}

void SimAppLovinClient::PreloadInterstitial() {
    if (preloaded_ || loading_) return;
    loading_ = true;
    const SimOutcome o = sim_->Draw(sim_->config().applovin);
    sim_->After(sim_->config().applovin.latency, alive_.Guard([o](SimAppLovinClient& al) {
        al.loading_ = false;
        // The wish to show is cleared before the outcome is checked, so a failed load drops it and
        // a later preload does not pop up a card.
        const bool show = al.showWhenLoaded_;
        al.showWhenLoaded_ = false;
        if (o != SimOutcome::Fill && o != SimOutcome::Broken) {
            al.Send("LOADINTERFAILED");
            return;
        }
        al.preloaded_ = true;
        al.Send("LOADEDINTER");
        if (show) al.Display();
    }));
}

void SimAppLovinClient::ShowInterstitial() {
    if (preloaded_) return Display();
    // If a load is already running, PreloadInterstitial returns at once and that load's callback
    // shows the card.
    showWhenLoaded_ = true;
    PreloadInterstitial();
}

void SimAppLovinClient::Display() {
    preloaded_ = false;
    Send("DISPLAYEDINTER");
    auto hidden = alive_.Guard([](SimAppLovinClient& al) { al.Send("HIDDENINTER"); });
    sim_->ShowCard(SimCardKind::Interstitial, "AppLovin", false,
                   {nullptr, [hidden](bool) { hidden(); }, nullptr});
}

void SimAppLovinClient::ShowAd(AppLovinPosition, AppLovinPosition vertical) {
    if (bannerWanted_) return;
    bannerWanted_ = true;
    const SimOutcome o = sim_->Draw(sim_->config().applovin);
    sim_->After(sim_->config().applovin.latency, alive_.Guard([o, vertical](SimAppLovinClient& al) {
        // HideAd during the latency clears bannerWanted_ and so drops this answer. After show,
        // hide, show, two answers can arrive; the strip_ check lets one of them put up a banner.
        if (!al.bannerWanted_ || al.strip_ || (o != SimOutcome::Fill && o != SimOutcome::Broken))
            return;
        al.strip_ = al.sim_->ShowBanner("AppLovin", vertical != AppLovinPosition::Top);
    }));
}

void SimAppLovinClient::HideAd() {
    bannerWanted_ = false;
    if (GameObject* s = strip_.Get()) sim_->world().Destroy(s);
    strip_ = nullptr;
}

}  // namespace vo
