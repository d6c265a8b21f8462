/*
 * Initialises AppBrain when the component starts, or does nothing when the world has no client.
 */
#include "ads/AppBrainSDK.h"

#include "platform/AppBrainClient.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace vo {

void AppBrainSDK::Start() {
    AppBrainClient* c = world().ads.appbrain.get();
    if (!c) return;
    c->Init();
    Debug::Log("AppBrainSDK init!!");
}

}  // namespace vo
