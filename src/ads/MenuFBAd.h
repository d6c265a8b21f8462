// The start screen's Facebook interstitial: loaded when the screen is built and shown as soon as
// it arrives, once per build of the screen.
#pragma once

#include <memory>

#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/FacebookAdsClient.h"

namespace vo {

class MenuFBAd : public Component {
    struct ClassState {
        MenuFBAd* instance = nullptr;
    };

  public:
    static constexpr ClassWide<&ClassState::instance> instance{};

    std::unique_ptr<FacebookAd> interstitialAd;
    bool isLoaded = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ShowFBInterstitial();

  private:
    FacebookAdsClient* client() const;
};

}  // namespace vo
