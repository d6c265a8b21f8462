// The AdMob client library as the game uses it: an initialisation with the app id, banners and
// interstitials made from ad unit ids, and the one shared rewarded-video object. Loading is
// asynchronous; results arrive as events on the frame thread, never inside the call that loads.
// A phone build puts the real library behind this interface; desktop builds a simulated one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace vo {

enum class AdmobAdSize { Banner, SmartBanner };
enum class AdmobAdPosition { Top, Bottom };

// One ad request: the devices that must only ever be served test ads.
struct AdmobRequest {
    std::vector<std::string> testDevices;
};

struct AdmobAdEvents {
    Event<> loaded;
    Event<const std::string&> failedToLoad;  // the network's message
    Event<> opening, started, closed, leftApplication;
    Event<double, const std::string&> rewarded;  // amount, reward type
};

// A banner or an interstitial. A banner is shown as soon as it has loaded.
class AdmobAd {
  public:
    virtual ~AdmobAd() = default;
    AdmobAdEvents events;
    virtual void LoadAd(const AdmobRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;  // interstitials only
    virtual void Destroy() = 0;
};

// The shared rewarded-video object: loaded with a request and an ad unit id.
class AdmobRewardBasedVideo {
  public:
    virtual ~AdmobRewardBasedVideo() = default;
    AdmobAdEvents events;
    virtual void LoadAd(const AdmobRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class AdmobClient {
  public:
    virtual ~AdmobClient() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<AdmobAd> CreateBanner(const std::string& adUnitId, AdmobAdSize size,
                                                  AdmobAdPosition position) = 0;
    virtual std::unique_ptr<AdmobAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual AdmobRewardBasedVideo& RewardBasedVideo() = 0;
};

}  // namespace vo
