/*
 * Plays the part of the AdMob library on top of AdSimulator. Each LoadAd draws its outcome at once
 * but reports it through a timer after the configured latency, and Show puts up a card whose
 * handlers are turned into AdMob events. Callbacks go through Alive::Guard, so an ad object may be
 * deleted while an answer or a card is still outstanding. Banners and interstitials belong to the
 * caller, while the one rewarded video belongs to the client.
 */
#include "platform/ads/SimAdmobClient.h"

#include <stdexcept>

#include "platform/World.h"
#include "platform/ads/AdSimulator.h"
#include "platform/ads/Alive.h"

namespace vo {

namespace {

std::string FailureText(const AdSimulator& sim, SimOutcome o) {
    // Reachability is read when the text is made, at delivery, so it describes the device at that
    // moment and not at the time of the request.
    if (!sim.online()) return "Network Error (code 2)";
    return o == SimOutcome::NoFill ? "No fill (code 3)" : "Internal error (code 0)";
}

bool Fills(SimOutcome o) {
    // A broken ad still loads; only the rewarded video goes on to treat it differently, while
    // banners and interstitials take it as a plain fill.
    return o == SimOutcome::Fill || o == SimOutcome::Broken;
}

class SimBanner : public AdmobAd {
  public:
    SimBanner(std::shared_ptr<AdSimulator> sim, bool bottom)
        : sim_(std::move(sim)), bottom_(bottom) {}
    ~SimBanner() override { Destroy(); }
    void LoadAd(const AdmobRequest&) override {
        const SimOutcome o = sim_->Draw(sim_->config().admob);
        // Raised inside the call, before a timer exists, so no event follows for this request.
        if (o == SimOutcome::Throw) throw std::runtime_error("simulated AdMob banner failure");
        sim_->After(sim_->config().admob.latency, alive_.Guard([o](SimBanner& b) {
            // The guard covers a deleted banner; this covers one that was destroyed but is still
            // held by its owner.
            if (b.destroyed_) return;
            if (!Fills(o)) {
                b.events.failedToLoad.Invoke(FailureText(*b.sim_, o));
                return;
            }
            // A repeated load keeps the strip that is already up and only reports loaded again.
            if (!b.strip_) b.strip_ = b.sim_->ShowBanner("AdMob", b.bottom_);
            b.events.loaded.Invoke();
        }));
    }
    bool IsLoaded() const override { return strip_.Get() != nullptr; }
    // The strip appears as soon as the load is answered, so nothing is left to do here.
    void Show() override {}
    void Destroy() override {
        destroyed_ = true;
        if (GameObject* s = strip_.Get()) sim_->world().Destroy(s);
        strip_ = nullptr;
    }

  private:
    std::shared_ptr<AdSimulator> sim_;
    bool bottom_;
    bool destroyed_ = false;
    Ref<GameObject> strip_;
    // Declared last and therefore destroyed first, so guarded callbacks are cut off before the
    // other members go.
    Alive<SimBanner> alive_{this};
};

class SimInterstitial : public AdmobAd {
  public:
    explicit SimInterstitial(std::shared_ptr<AdSimulator> sim) : sim_(std::move(sim)) {}
    void LoadAd(const AdmobRequest&) override {
        const SimOutcome o = sim_->Draw(sim_->config().admob);
        if (o == SimOutcome::Throw)
            throw std::runtime_error("simulated AdMob interstitial failure");
        sim_->After(sim_->config().admob.latency, alive_.Guard([o](SimInterstitial& ad) {
            if (ad.destroyed_) return;
            if (!Fills(o)) {
                ad.events.failedToLoad.Invoke(FailureText(*ad.sim_, o));
                return;
            }
            ad.loaded_ = true;
            ad.events.loaded.Invoke();
        }));
    }
    bool IsLoaded() const override { return loaded_ && !destroyed_; }
    void Show() override {
        if (!IsLoaded()) return;
        // One load pays for one showing; the next Show does nothing until another LoadAd has been
        // answered.
        loaded_ = false;
        // A delay of 0 still waits for a later Tick, so the opening event does not arrive inside
        // Show.
        sim_->After(0, alive_.Guard([](SimInterstitial& ad) { ad.events.opening.Invoke(); }));
        auto closed = alive_.Guard([](SimInterstitial& ad) { ad.events.closed.Invoke(); });
        // The handlers are, in order, completed, closed and broken. An interstitial uses only the
        // second and drops its `watched` argument.
        sim_->ShowCard(SimCardKind::Interstitial, "AdMob", false,
                       {nullptr, [closed](bool) { closed(); }, nullptr});
    }
    // Stops pending load answers and further showing, but a card already on screen stays and still
    // reports closed.
    void Destroy() override { destroyed_ = true; }

  private:
    std::shared_ptr<AdSimulator> sim_;
    bool loaded_ = false;
    bool destroyed_ = false;
    Alive<SimInterstitial> alive_{this};
};

class SimRewardedVideo : public AdmobRewardBasedVideo {
  public:
    explicit SimRewardedVideo(std::shared_ptr<AdSimulator> sim) : sim_(std::move(sim)) {}
    void LoadAd(const AdmobRequest&, const std::string&) override {
        // A request made while a video is loading or ready is ignored: it draws no outcome, uses
        // no script entry and gets no event.
        if (loaded_ || loading_) return;  // one video at a time, as the shared object has
        loading_ = true;
        const SimOutcome o = sim_->Draw(sim_->config().admob);
        sim_->After(sim_->config().admob.latency, alive_.Guard([o](SimRewardedVideo& v) {
            v.loading_ = false;
            // A scripted Throw does not raise in this class; it ends here as an ordinary load
            // failure.
            if (!Fills(o)) {
                v.events.failedToLoad.Invoke(FailureText(*v.sim_, o));
                return;
            }
            v.loaded_ = true;
            v.broken_ = o == SimOutcome::Broken;
            v.events.loaded.Invoke();
        }));
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        if (!loaded_) return;
        loaded_ = false;
        sim_->After(0, alive_.Guard([](SimRewardedVideo& v) {
            v.events.opening.Invoke();
            v.events.started.Invoke();
        }));
        auto rewarded =
            alive_.Guard([](SimRewardedVideo& v) { v.events.rewarded.Invoke(1, "Reward"); });
        auto closed = alive_.Guard([](SimRewardedVideo& v) { v.events.closed.Invoke(); });
        // A broken video reports closed with no rewarded event before it. The card gets its own
        // copy of broken_, so a new load begun while it is up cannot change it.
        sim_->ShowCard(SimCardKind::RewardedVideo, "AdMob", broken_,
                       {rewarded, [closed](bool) { closed(); }, closed});
    }

  private:
    std::shared_ptr<AdSimulator> sim_;
    bool loaded_ = false, loading_ = false, broken_ = false;
    Alive<SimRewardedVideo> alive_{this};
};

}  // namespace

// The video takes the member sim_, not the parameter, which is already moved from; sim_ must stay
// declared before video_.
SimAdmobClient::SimAdmobClient(std::shared_ptr<AdSimulator> sim)
    : sim_(std::move(sim)), video_(std::make_unique<SimRewardedVideo>(sim_)) {}

SimAdmobClient::~SimAdmobClient() = default;

void SimAdmobClient::Initialize(const std::string&) {
    initialized = true;
}

std::unique_ptr<AdmobAd> SimAdmobClient::CreateBanner(const std::string&, AdmobAdSize,
                                                      AdmobAdPosition position) {
    // Any position other than Bottom puts the strip at the top; the unit id and the size have no
    // effect.
    return std::make_unique<SimBanner>(sim_, position == AdmobAdPosition::Bottom);
}

std::unique_ptr<AdmobAd> SimAdmobClient::CreateInterstitial(const std::string&) {
    return std::make_unique<SimInterstitial>(sim_);
}

AdmobRewardBasedVideo& SimAdmobClient::RewardBasedVideo() {
    return *video_;
}

}  // namespace vo
