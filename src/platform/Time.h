// Game time of the current world. deltaTime and time are scaled by timeScale (0 pauses game time,
// never real time); inside a fixed step deltaTime reads fixedDeltaTime.
#pragma once

#include <cstdint>

namespace vo {

struct TimeState {
    double time = 0;          // scaled game time
    double unscaledTime = 0;  // real time the frames have covered
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 0.1f;  // longer frames are cut so a stall does not jump the game
    int maxFixedStepsPerFrame = 5;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float s);
    static uint64_t frameCount();
};

}  // namespace vo
