// The simulated AppLovin client: an interstitial card and a bottom banner strip; its events go
// as text to the listener on the named receiver object, a while after the request.
#pragma once

#include <memory>
#include <string>

#include "platform/AppLovinClient.h"
#include "platform/Ref.h"
#include "platform/ads/Alive.h"

namespace vo {

class AdSimulator;
class GameObject;

class SimAppLovinClient : public AppLovinClient {
  public:
    explicit SimAppLovinClient(std::shared_ptr<AdSimulator> sim) : sim_(std::move(sim)) {}
    ~SimAppLovinClient() override;
    void InitializeSdk() override { initialized = true; }
    void SetUnityAdListener(const std::string& objectName) override { receiver = objectName; }
    void PreloadInterstitial() override;
    void ShowInterstitial() override;
    void ShowAd(AppLovinPosition horizontal, AppLovinPosition vertical) override;
    void HideAd() override;

    bool initialized = false;
    std::string receiver;

  private:
    void Send(const std::string& ev);
    void Display();
    std::shared_ptr<AdSimulator> sim_;
    bool preloaded_ = false, loading_ = false, showWhenLoaded_ = false;
    bool bannerWanted_ = false;
    Ref<GameObject> strip_;
    Alive<SimAppLovinClient> alive_{this};
};

}  // namespace vo
