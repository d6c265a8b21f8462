// The AppLovin client library as the game uses it: interstitials and a banner. Its events come
// as text ("LOADEDINTER", "LOADINTERFAILED", "DISPLAYEDINTER", "HIDDENINTER") to the component
// of the named receiver object that listens for them.
#pragma once

#include <string>

namespace vo {

// Implemented by the component that receives AppLovin's events.
class AppLovinEventListener {
  public:
    virtual ~AppLovinEventListener() = default;
    virtual void onAppLovinEventReceived(const std::string& ev) = 0;
};

enum class AppLovinPosition { Left, Center, Right, Top, Bottom };

class AppLovinClient {
  public:
    virtual ~AppLovinClient() = default;
    virtual void InitializeSdk() = 0;
    // The object (found by name when an event is due) whose listener receives the events.
    virtual void SetUnityAdListener(const std::string& objectName) = 0;
    virtual void PreloadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowAd(AppLovinPosition horizontal, AppLovinPosition vertical) = 0;
    virtual void HideAd() = 0;
};

}  // namespace vo
