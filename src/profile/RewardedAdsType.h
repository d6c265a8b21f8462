// What a rewarded video pays: the purpose recorded when the player asks for one. Values are
// fixed (the profile keeps the last purpose as a number).
#pragma once

namespace vo {

enum class RewardedAdsType { GetLifes = 0, GetGems = 1, GetGoOn = 2 };

}  // namespace vo
