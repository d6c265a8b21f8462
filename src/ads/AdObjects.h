// The ad objects each screen brings along: the mediation controller and the survivors (made once
// for the run), and the adapters that live with their screen: the start screen's Facebook
// interstitial and AppBrain, the level screen's AdMob and Facebook adapters. A build without
// any ad network gets none of them, and so no ads at all.
#pragma once

namespace vo {

class World;

namespace ads {

void BuildMainScreenAds(World& world);
void BuildGameScreenAds(World& world);

}  // namespace ads
}  // namespace vo
