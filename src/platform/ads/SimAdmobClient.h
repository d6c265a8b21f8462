// The simulated AdMob client: banners as a strip at the bottom of the screen, interstitials and
// the rewarded video as cards, every answer a while after the request.
#pragma once

#include <memory>

#include "platform/AdmobClient.h"

namespace vo {

class AdSimulator;

class SimAdmobClient : public AdmobClient {
  public:
    explicit SimAdmobClient(std::shared_ptr<AdSimulator> sim);
    ~SimAdmobClient() override;
    void Initialize(const std::string& appId) override;
    std::unique_ptr<AdmobAd> CreateBanner(const std::string& adUnitId, AdmobAdSize size,
                                          AdmobAdPosition position) override;
    std::unique_ptr<AdmobAd> CreateInterstitial(const std::string& adUnitId) override;
    AdmobRewardBasedVideo& RewardBasedVideo() override;
    bool initialized = false;

  private:
    std::shared_ptr<AdSimulator> sim_;
    std::unique_ptr<AdmobRewardBasedVideo> video_;
};

}  // namespace vo
