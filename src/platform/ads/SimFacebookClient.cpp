/*
 * Simulates Facebook ads as separate objects, one class serving the three kinds. An ad must be
 * loaded before it can be shown: Load draws an outcome and sets loaded_ after the latency, then
 * one of the two Show overloads puts up a card or a banner strip. Dispose ends the ad for good
 * while the object itself may live on. The client merely creates the ads and hands them the shared
 * simulator.
 */
#include "platform/ads/SimFacebookClient.h"

#include "platform/World.h"
#include "platform/ads/AdSimulator.h"
#include "platform/ads/Alive.h"

namespace vo {

namespace {

enum class Kind { Interstitial, Banner, Video };

// The kind is fixed at construction and decides which Show works: the one without arguments
// refuses banners, the one with a height refuses the rest.
class SimFacebookAd : public FacebookAd {
  public:
    SimFacebookAd(std::shared_ptr<AdSimulator> sim, Kind kind)
        : sim_(std::move(sim)), kind_(kind) {}
    ~SimFacebookAd() override { RemoveStrip(); }

    void Register(GameObject* owner) override { owner_ = owner; }
    void Load() override {
        if (disposed_) return;
        const SimOutcome o = sim_->Draw(sim_->config().facebook);
        sim_->After(sim_->config().facebook.latency, alive_.Guard([o](SimFacebookAd& ad) {
            // Checked again because Dispose may come during the latency, when the object still
            // exists but must stay silent.
            if (ad.disposed_) return;
            if (o == SimOutcome::Fill || o == SimOutcome::Broken) {
                ad.loaded_ = true;
                ad.broken_ = o == SimOutcome::Broken;
                ad.events.loaded.Invoke();
            } else {
                // The network is tested first, at delivery, so an offline NoFill gives the network
                // error.
                ad.events.failed.Invoke(!ad.sim_->online()        ? "Network Error (1000)"
                                        : o == SimOutcome::NoFill ? "No Fill (1001)"
                                                                  : "Internal Error (2001)");
            }
        }));
    }
    bool Show() override {
        if (disposed_ || !loaded_ || kind_ == Kind::Banner) return false;
        // One load pays for one card; another show needs another Load.
        loaded_ = false;
        sim_->After(0,
                    alive_.Guard([](SimFacebookAd& ad) { ad.events.impressionLogged.Invoke(); }));
        if (kind_ == Kind::Interstitial) {
            // No handlers are passed, so an interstitial reports its impression but no close.
            sim_->ShowCard(SimCardKind::Interstitial, "Facebook", false, {});
            return true;
        }
        SimCardHandlers h;
        h.onCompleted =
            alive_.Guard([](SimFacebookAd& ad) { ad.events.validationSucceeded.Invoke(); });
        auto closed = alive_.Guard([](SimFacebookAd& ad) {
            ad.events.closed.Invoke();
            ad.events.activityDestroyed.Invoke();
        });
        h.onClosed = [closed](bool) { closed(); };
        // The video stops with the activity, before any close.
        h.onBroken = alive_.Guard([](SimFacebookAd& ad) { ad.events.activityDestroyed.Invoke(); });
        sim_->ShowCard(SimCardKind::RewardedVideo, "Facebook", broken_, std::move(h));
        return true;
    }
    void Show(float y) override {
        if (disposed_ || !loaded_ || kind_ != Kind::Banner || strip_) return;
        // Half the pixel height is the height in units, at two pixels to a unit. On a screen 960
        // pixels high that is 480 units, so y = 430 exceeds 240 and passes true, as AppLovin does
        // for positions other than Top.
        const float screenUnits = sim_->world().screenSize.y / 2;
        strip_ = sim_->ShowBanner("Facebook", y > screenUnits / 2);
    }
    void Dispose() override {
        disposed_ = true;
        loaded_ = false;
        RemoveStrip();
    }
    bool IsValid() const override { return !disposed_; }

  private:
    void RemoveStrip() {
        // Without a strip this does nothing, so Dispose followed by the destructor is fine.
        if (GameObject* s = strip_.Get()) sim_->world().Destroy(s);
        strip_ = nullptr;
    }
    std::shared_ptr<AdSimulator> sim_;
    Kind kind_;
    Ref<GameObject> owner_;
    Ref<GameObject> strip_;
    bool loaded_ = false, broken_ = false, disposed_ = false;
    Alive<SimFacebookAd> alive_{this};
};

}  // namespace

// The placement id is not used, here or in the other two factories; the ads draw from the same
// facebook settings.
std::unique_ptr<FacebookAd> SimFacebookClient::CreateInterstitial(const std::string&) {
    return std::make_unique<SimFacebookAd>(sim_, Kind::Interstitial);
}

std::unique_ptr<FacebookAd> SimFacebookClient::CreateBanner(const std::string&, FacebookAdSize) {
    return std::make_unique<SimFacebookAd>(sim_, Kind::Banner);
}

std::unique_ptr<FacebookAd> SimFacebookClient::CreateRewardedVideo(const std::string&) {
    return std::make_unique<SimFacebookAd>(sim_, Kind::Video);
}

}  // namespace vo
