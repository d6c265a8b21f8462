/*
 * Fills the ad slots of a world with simulated clients. A single AdSimulator is handed to the four
 * network clients, to the driver component and to the caller, so they work on the same draws and
 * the same pending answers.
 */
#include "platform/ads/SimulatedAdNetworks.h"

#include "platform/AppBrainClient.h"
#include "platform/World.h"
#include "platform/ads/AdSimulator.h"
#include "platform/ads/SimAdDriver.h"
#include "platform/ads/SimAdmobClient.h"
#include "platform/ads/SimAppLovinClient.h"
#include "platform/ads/SimChartboostClient.h"
#include "platform/ads/SimFacebookClient.h"

namespace vo {

namespace {

// Stands in for AppBrain so the slot is filled; it needs no simulator.
class SimAppBrainClient : public AppBrainClient {
  public:
    void Init() override {}
};

}  // namespace

std::shared_ptr<AdSimulator> InstallSimulatedAdNetworks(World& world, SimAdsConfig config) {
    // Must come before the next statement, which moves config away.
    world.app.reachability =
        config.reachable ? Reachability::ViaLocalArea : Reachability::NotReachable;
    auto sim = std::make_shared<AdSimulator>(world, std::move(config));
    world.ads.admob = std::make_unique<SimAdmobClient>(sim);
    world.ads.facebook = std::make_unique<SimFacebookClient>(sim);
    world.ads.chartboost = std::make_unique<SimChartboostClient>(sim);
    world.ads.applovin = std::make_unique<SimAppLovinClient>(sim);
    world.ads.appbrain = std::make_unique<SimAppBrainClient>();
    GameObject* driver = world.CreateObject("AdNetworkSimulator");
    world.DontDestroyOnLoad(driver);
    driver->AddComponent<SimAdDriver>()->simulator = sim;
    return sim;
}

}  // namespace vo
