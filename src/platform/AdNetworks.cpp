/*
 * Builds, destroys and empties the set of network clients where their full types are known, which
 * unique_ptr needs to delete them.
 */
#include "platform/AdNetworks.h"

#include "platform/AdmobClient.h"
#include "platform/AppBrainClient.h"
#include "platform/AppLovinClient.h"
#include "platform/ChartboostClient.h"
#include "platform/FacebookAdsClient.h"

namespace vo {

AdNetworks::AdNetworks() = default;
AdNetworks::~AdNetworks() = default;

void AdNetworks::Clear() {
    admob.reset();
    facebook.reset();
    chartboost.reset();
    applovin.reset();
    appbrain.reset();
}

}  // namespace vo
