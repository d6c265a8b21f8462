/*
 * Passes each frame's Update on to the simulator, if one is set.
 */
#include "platform/ads/SimAdDriver.h"

#include "platform/ads/AdSimulator.h"

namespace vo {

void SimAdDriver::Update() {
    if (simulator) simulator->Tick();
}

}  // namespace vo
