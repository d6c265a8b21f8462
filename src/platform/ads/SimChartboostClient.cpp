/*
 * Simulates Chartboost with one slot for interstitials and one for rewarded videos. Cache draws an
 * outcome and settles the slot after the latency; Display empties the slot and hands a card to the
 * simulator. A show that finds its slot empty sets showWhenCached and goes through Cache, whose
 * callback then calls Display. Results reach the game through the events object.
 */
#include "platform/ads/SimChartboostClient.h"

#include "platform/ads/AdSimulator.h"

namespace vo {

void SimChartboostClient::Start(const std::string& appId, const std::string& appSignature) {
    ++starts;
    // Later calls raise starts but change nothing else, even if the first one had an empty id or
    // signature and so reported false.
    if (started_) return;  // one session for the whole run
    started_ = true;
    const bool ok = !appId.empty() && !appSignature.empty();
    sim_->After(sim_->config().chartboost.latency, alive_.Guard([ok](SimChartboostClient& cb) {
        cb.initialized_ = ok;
        cb.events.didInitialize.Invoke(ok);
    }));
}

// The causes are tested in order of precedence at delivery time: no session first, then no
// network, then the drawn outcome. An offline NoFill therefore reads INTERNET_UNAVAILABLE.
std::string SimChartboostClient::ErrorText(SimOutcome o) const {
    if (!started_) return "SESSION_NOT_STARTED";
    if (!sim_->online()) return "INTERNET_UNAVAILABLE";
    return o == SimOutcome::NoFill ? "NO_AD_FOUND" : "INTERNAL";
}

void SimChartboostClient::Cache(Slot& slot, bool video, const CBLocation& location) {
    // A slot serves one ad whatever its location, so a request for a second location is ignored
    // without an event while the slot is loading or full.
    if (slot.cached || slot.loading) return;
    slot.loading = true;
    // Before Start nothing is drawn from the simulator; the request still takes its latency and
    // then fails.
    const SimOutcome o = started_ ? sim_->Draw(sim_->config().chartboost) : SimOutcome::Error;
    sim_->After(sim_->config().chartboost.latency,
                alive_.Guard([o, video, location](SimChartboostClient& cb) {
                    // The slot is found again through cb instead of being captured, so the waiting
                    // callback holds no reference into the client.
                    Slot& s = video ? cb.video_ : cb.interstitial_;
                    s.loading = false;
                    const bool show = s.showWhenCached;
                    s.showWhenCached = false;
                    if (o != SimOutcome::Fill && o != SimOutcome::Broken) {
                        const std::string error = cb.ErrorText(o);
                        if (video)
                            cb.events.didFailToLoadRewardedVideo.Invoke(location, error);
                        else
                            cb.events.didFailToLoadInterstitial.Invoke(location, error);
                        return;
                    }
                    s.cached = true;
                    // A broken ad counts as cached; the flag matters later, when Display passes it
                    // on for a video.
                    s.broken = o == SimOutcome::Broken;
                    if (video)
                        cb.events.didCacheRewardedVideo.Invoke(location);
                    else
                        cb.events.didCacheInterstitial.Invoke(location);
                    if (show) cb.Display(video, location);
                }));
}

void SimChartboostClient::CacheInterstitial(const CBLocation& location) {
    Cache(interstitial_, false, location);
}

void SimChartboostClient::CacheRewardedVideo(const CBLocation& location) {
    Cache(video_, true, location);
}

void SimChartboostClient::ShowInterstitial(const CBLocation& location) {
    if (interstitial_.cached) return Display(false, location);
    interstitial_.showWhenCached = true;
    Cache(interstitial_, false, location);
}

void SimChartboostClient::ShowRewardedVideo(const CBLocation& location) {
    if (video_.cached) return Display(true, location);
    video_.showWhenCached = true;
    Cache(video_, true, location);
}

void SimChartboostClient::Display(bool video, const CBLocation& location) {
    Slot& s = video ? video_ : interstitial_;
    // The game may veto a video here. With no handler set the video goes ahead.
    if (video && events.shouldDisplayRewardedVideo && !events.shouldDisplayRewardedVideo(location))
        return;  // stays cached for a later show
    s.cached = false;
    if (!video) {
        sim_->After(0, alive_.Guard([location](SimChartboostClient& cb) {
            cb.events.didDisplayInterstitial.Invoke(location);
        }));
        auto closed = alive_.Guard([location](SimChartboostClient& cb) {
            cb.events.didCloseInterstitial.Invoke(location);
            cb.events.didDismissInterstitial.Invoke(location);
        });
        // Interstitials pass false instead of s.broken, so one drawn as Broken is shown like a
        // filled one.
        sim_->ShowCard(SimCardKind::Interstitial, "Chartboost", false,
                       {nullptr, [closed](bool) { closed(); }, nullptr});
        return;
    }
    sim_->After(0, alive_.Guard([location](SimChartboostClient& cb) {
        cb.events.willDisplayVideo.Invoke(true);
        cb.events.didDisplayRewardedVideo.Invoke(location);
    }));
    auto completed = alive_.Guard([location](SimChartboostClient& cb) {
        // The reward amount is fixed at 1.
        cb.events.didCompleteRewardedVideo.Invoke(location, 1);
    });
    auto closed = alive_.Guard([location](SimChartboostClient& cb) {
        cb.events.didCloseRewardedVideo.Invoke(location);
        cb.events.didDismissRewardedVideo.Invoke(location);
    });
    // The same closed callback serves as the handler with the bool and as the last one, and it
    // ignores the bool. Whether the reward is due is told by didCompleteRewardedVideo alone, not
    // by the close events.
    sim_->ShowCard(SimCardKind::RewardedVideo, "Chartboost", s.broken,
                   {completed, [closed](bool) { closed(); }, closed});
}

}  // namespace vo
