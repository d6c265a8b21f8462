// The common part of the simulated ad networks: draws the outcome of each request from the
// network's script or fill rate, delivers answers later on the frame thread (never inside the
// call that asked), and puts cards and banner strips on screen. Its draws use their own seeded
// generator, so ads never change the game's random sequence.
#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/ads/SimAdCard.h"
#include "platform/ads/SimAdsConfig.h"

namespace vo {

class GameObject;
class World;

class AdSimulator {
  public:
    AdSimulator(World& world, SimAdsConfig config);

    World& world() const { return world_; }
    SimAdsConfig& config() { return config_; }
    bool online() const;

    // The outcome of the next request to `network`: its script first, then its fill rate; every
    // request fails with an error while the device is offline.
    SimOutcome Draw(SimNetworkBehaviour& network);
    // Runs `fn` on the frame thread once `seconds` of real time have passed.
    void After(double seconds, std::function<void()> fn);
    // Runs what is due (the driver calls it every frame).
    void Tick();
    size_t pending() const { return timers_.size(); }

    Ref<SimAdCard> ShowCard(SimCardKind kind, const std::string& network, bool broken,
                            SimCardHandlers handlers);
    // A strip at the bottom (or top) edge of the screen; destroy the object to remove it.
    Ref<GameObject> ShowBanner(const std::string& network, bool bottom = true);

  private:
    struct Timer {
        double due;
        uint64_t order;
        std::function<void()> fn;
    };
    World& world_;
    SimAdsConfig config_;
    std::mt19937_64 rng_;
    std::vector<Timer> timers_;
    uint64_t order_ = 0;
};

}  // namespace vo
