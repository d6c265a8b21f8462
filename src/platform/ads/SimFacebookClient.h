// The simulated Facebook Audience Network client: interstitials and rewarded videos as cards,
// banners as a strip at the bottom. A rewarded video is validated (the reward) only when it has
// been watched to its end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/FacebookAdsClient.h"

namespace vo {

class AdSimulator;

class SimFacebookClient : public FacebookAdsClient {
  public:
    explicit SimFacebookClient(std::shared_ptr<AdSimulator> sim) : sim_(std::move(sim)) {}
    void AddTestDevice(const std::string& deviceId) override { testDevices.push_back(deviceId); }
    std::unique_ptr<FacebookAd> CreateInterstitial(const std::string& placementId) override;
    std::unique_ptr<FacebookAd> CreateBanner(const std::string& placementId,
                                             FacebookAdSize size) override;
    std::unique_ptr<FacebookAd> CreateRewardedVideo(const std::string& placementId) override;
    // The simulated device has two pixels to a unit.
    float PixelsToUnits(float pixels) const override { return pixels / 2; }
    std::vector<std::string> testDevices;

  private:
    std::shared_ptr<AdSimulator> sim_;
};

}  // namespace vo
