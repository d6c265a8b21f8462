// The Chartboost client library as the game uses it: started with an app id and signature,
// interstitials and rewarded videos cached and shown at a location, and its events. Events
// arrive on the frame thread.
#pragma once

#include <functional>
#include <string>

#include "platform/Event.h"

namespace vo {

using CBLocation = std::string;
inline const CBLocation kCBLocationDefault = "Default";

struct ChartboostEvents {
    Event<bool> didInitialize;
    Event<const CBLocation&, const std::string&> didFailToLoadInterstitial;  // location, error
    Event<const CBLocation&> didDismissInterstitial, didCloseInterstitial, didClickInterstitial,
        didCacheInterstitial, didDisplayInterstitial;
    Event<const CBLocation&, const std::string&> didFailToLoadRewardedVideo;
    Event<const CBLocation&> didDismissRewardedVideo, didCloseRewardedVideo, didClickRewardedVideo,
        didCacheRewardedVideo, didDisplayRewardedVideo;
    Event<const CBLocation&, int> didCompleteRewardedVideo;  // location, reward
    Event<const CBLocation&> didCacheInPlay;
    Event<const CBLocation&, const std::string&> didFailToLoadInPlay;
    Event<> didPauseClickForConfirmation;
    Event<bool> willDisplayVideo;
    // Asked before a rewarded video goes on screen; none answers yes.
    std::function<bool(const CBLocation&)> shouldDisplayRewardedVideo;
};

class ChartboostClient {
  public:
    virtual ~ChartboostClient() = default;
    ChartboostEvents events;
    virtual void Create() = 0;
    virtual void SetAutoCacheAds(bool on) = 0;
    virtual void SetMediation(const std::string& mediation, const std::string& version) = 0;
    virtual bool IsInitialized() const = 0;
    // The signature is a secret: an implementation never writes it anywhere.
    virtual void Start(const std::string& appId, const std::string& appSignature) = 0;
    virtual void CacheInterstitial(const CBLocation& location) = 0;
    virtual void ShowInterstitial(const CBLocation& location) = 0;
    virtual void CacheRewardedVideo(const CBLocation& location) = 0;
    virtual void ShowRewardedVideo(const CBLocation& location) = 0;
};

}  // namespace vo
