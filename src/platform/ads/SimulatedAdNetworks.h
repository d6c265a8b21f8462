// Puts the simulated ad networks into a world: the four networks and AppBrain behind the same
// client interfaces a phone build fills with the real libraries, and the survivor object whose
// frame step delivers their answers. Also applies the configured reachability.
#pragma once

#include <memory>

#include "platform/ads/SimAdsConfig.h"

namespace vo {

class AdSimulator;
class World;

std::shared_ptr<AdSimulator> InstallSimulatedAdNetworks(World& world, SimAdsConfig config);

}  // namespace vo
