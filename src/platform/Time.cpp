/*
 * Answers time queries from the TimeState of the current world, so a world must be current on the
 * calling thread first.
 */
#include "platform/Time.h"

#include "platform/World.h"

namespace vo {

static TimeState& T() {
    return World::Current().time;
}

float Time::deltaTime() {
    return T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    // Inside a fixed step the clock is fixedTime, which advances by whole fixed steps rather than
    // by frames.
    return T().inFixedStep ? T().fixedTime : T().time;
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtimeSinceStartup);
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float s) {
    T().timeScale = s < 0 ? 0 : s;
}
uint64_t Time::frameCount() {
    return T().frameCount;
}

}  // namespace vo
