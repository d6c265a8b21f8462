// The Facebook Audience Network client library as the game uses it: interstitials, banners and
// rewarded videos made from placement ids, registered with a display object, loaded
// asynchronously and answered by events on the frame thread.
#pragma once

#include <memory>
#include <string>

#include "platform/Event.h"

namespace vo {

class GameObject;

struct FacebookAdEvents {
    Event<> loaded;
    Event<const std::string&> failed;  // the network's error text
    Event<> impressionLogged, clicked;
    // Rewarded videos only. The server validates the reward once the video has been watched.
    Event<> validationSucceeded, validationFailed, closed, activityDestroyed;
};

class FacebookAd {
  public:
    virtual ~FacebookAd() = default;
    FacebookAdEvents events;
    virtual void Register(GameObject* owner) = 0;
    virtual void Load() = 0;
    // Interstitials and videos; false when nothing is loaded.
    virtual bool Show() = 0;
    // Banners: shown with their top edge at `y` network units from the top of the screen.
    virtual void Show(float y) = 0;
    virtual void Dispose() = 0;
    virtual bool IsValid() const = 0;
};

enum class FacebookAdSize { BannerHeight50 };

class FacebookAdsClient {
  public:
    virtual ~FacebookAdsClient() = default;
    virtual void AddTestDevice(const std::string& deviceId) = 0;
    virtual std::unique_ptr<FacebookAd> CreateInterstitial(const std::string& placementId) = 0;
    virtual std::unique_ptr<FacebookAd> CreateBanner(const std::string& placementId,
                                                     FacebookAdSize size) = 0;
    virtual std::unique_ptr<FacebookAd> CreateRewardedVideo(const std::string& placementId) = 0;
    // Screen pixels in the network's units.
    virtual float PixelsToUnits(float pixels) const = 0;
};

}  // namespace vo
