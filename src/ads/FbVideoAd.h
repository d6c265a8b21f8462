// The Facebook rewarded-video adapter. One for the whole run: the first becomes `instance` and
// survives screen changes, a later copy removes itself. The reward is paid when the network
// validates the video, which it does once the video has been watched to its end.
#pragma once

#include <memory>
#include <vector>

#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/FacebookAdsClient.h"

namespace vo {

class FbVideoAd : public Component {
    struct ClassState {
        FbVideoAd* instance = nullptr;
    };

  public:
    static constexpr ClassWide<&ClassState::instance> instance{};

    std::unique_ptr<FacebookAd> rewardedVideoAd;
    bool isLoaded = false;
    bool didClose = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void LoadFBVideoAd();
    void ShowFBVideoAd();
    void FailoverVideo();

  private:
    FacebookAdsClient* client() const;
    void RegisterTestDevices();
    bool duplicate_ = false;
    std::vector<std::unique_ptr<FacebookAd>> retired_;
};

}  // namespace vo
