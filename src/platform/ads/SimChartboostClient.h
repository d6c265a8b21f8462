// The simulated Chartboost client: started once, interstitials and rewarded videos cached at a
// location and shown as cards; a show without a cached ad loads one first. Every answer is an
// event a while later.
#pragma once

#include <memory>
#include <string>

#include "platform/ChartboostClient.h"
#include "platform/ads/Alive.h"
#include "platform/ads/SimAdsConfig.h"

namespace vo {

class AdSimulator;

class SimChartboostClient : public ChartboostClient {
  public:
    explicit SimChartboostClient(std::shared_ptr<AdSimulator> sim) : sim_(std::move(sim)) {}
    void Create() override { created = true; }
    void SetAutoCacheAds(bool on) override { autoCache = on; }
    void SetMediation(const std::string& m, const std::string& v) override {
        mediation = m + " " + v;
    }
    bool IsInitialized() const override { return initialized_; }
    void Start(const std::string& appId, const std::string& appSignature) override;
    void CacheInterstitial(const CBLocation& location) override;
    void ShowInterstitial(const CBLocation& location) override;
    void CacheRewardedVideo(const CBLocation& location) override;
    void ShowRewardedVideo(const CBLocation& location) override;

    bool created = false, autoCache = true;
    std::string mediation;
    int starts = 0;  // how often the game asked to start

  private:
    struct Slot {
        bool cached = false, loading = false, showWhenCached = false, broken = false;
    };
    void Cache(Slot& slot, bool video, const CBLocation& location);
    void Display(bool video, const CBLocation& location);
    std::string ErrorText(SimOutcome o) const;

    std::shared_ptr<AdSimulator> sim_;
    bool started_ = false, initialized_ = false;
    Slot interstitial_, video_;
    Alive<SimChartboostClient> alive_{this};
};

}  // namespace vo
