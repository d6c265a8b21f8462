// The ad networks a build carries: one client per network, empty for a network whose software
// is not in the build. A world holds one set; phone builds fill it with the real libraries,
// desktop and tests with simulated networks (platform/ads/).
#pragma once

#include <memory>

namespace vo {

class AdmobClient;
class AppBrainClient;
class AppLovinClient;
class ChartboostClient;
class FacebookAdsClient;

struct AdNetworks {
    AdNetworks();
    ~AdNetworks();
    AdNetworks(const AdNetworks&) = delete;
    AdNetworks& operator=(const AdNetworks&) = delete;

    std::unique_ptr<AdmobClient> admob;
    std::unique_ptr<FacebookAdsClient> facebook;
    std::unique_ptr<ChartboostClient> chartboost;
    std::unique_ptr<AppLovinClient> applovin;
    std::unique_ptr<AppBrainClient> appbrain;

    bool any() const { return admob || facebook || chartboost || applovin || appbrain; }
    void Clear();
};

}  // namespace vo
