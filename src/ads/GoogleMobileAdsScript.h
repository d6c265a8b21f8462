// The AdMob adapter: the in-level banner, the interstitial and the rewarded video, made with the
// ids the mediation controller holds at the moment of the request. Failures fall over to the
// next network; an error raised inside AdMob's own software during a banner or interstitial call
// is swallowed, so the game goes on without that ad. Lives with its screen; `advertise` is the
// newest one.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/AdmobClient.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"

namespace vo {

class GoogleMobileAdsScript : public Component {
    struct ClassState {
        GoogleMobileAdsScript* advertise = nullptr;
    };

  public:
    static constexpr ClassWide<&ClassState::advertise> advertise{};

    std::unique_ptr<AdmobAd> bannerView;
    std::unique_ptr<AdmobAd> interstitial;
    AdmobRewardBasedVideo* rewardBasedVideo = nullptr;
    AdmobAdSize adSize = AdmobAdSize::Banner;
    AdmobAdPosition adPosition = AdmobAdPosition::Bottom;
    bool rewardBasedEventHandlersSet = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    AdmobRequest createAdRequest() const;
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void FailoverBanner();
    void RequestInterstitial();
    void ShowInterstitial();
    void FailoverInterstitial();
    void RequestRewardBasedVideo();
    void buildRewardVideo();
    void showRewardVideo();
    void vidoeFallover();

  private:
    AdmobClient* client() const;
    // Ads replaced from inside their own event live until the next frame.
    std::vector<std::unique_ptr<AdmobAd>> retired_;
    std::vector<std::function<void()>> videoUnsubscribe_;
};

}  // namespace vo
