// One configured ad trigger: a game state, the kind of ad it names, every how many levels, and a
// counter of how often the state was entered. The profile keeps the list; the counter is all
// that moves.
#pragma once

#include "ads/AdType.h"
#include "board/BoardTypes.h"

namespace vo {

struct AdEvents {
    GameState gameEvent = GameState::Map;
    AdType adType = AdType::AdmobInterstitial;
    int everyLevel = 0;
    int calls = 0;
};

}  // namespace vo
