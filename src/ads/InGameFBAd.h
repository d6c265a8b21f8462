// The in-level Facebook adapter: an interstitial loaded when the object starts and again after
// each show, and the banner. Lives with the level screen; `instance` is the newest one.
#pragma once

#include <memory>
#include <vector>

#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/FacebookAdsClient.h"

namespace vo {

class InGameFBAd : public Component {
    struct ClassState {
        InGameFBAd* instance = nullptr;
    };

  public:
    static constexpr ClassWide<&ClassState::instance> instance{};

    std::unique_ptr<FacebookAd> adView;
    std::unique_ptr<FacebookAd> interstitialAd;
    bool isLoaded = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void LoadFBInterstitial();
    void ShowFBInterstitial();
    void FailOverAd();
    void LoadFBBanner();
    void FailoverBanner();
    void HideBannerFB();

  private:
    FacebookAdsClient* client() const;
    std::vector<std::unique_ptr<FacebookAd>> retired_;
};

}  // namespace vo
