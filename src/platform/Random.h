// The seeded random source of a world. Every draw that decides gameplay goes through it, so a seed
// plus the player's input replays a level exactly.
#pragma once

#include <cstdint>

namespace vo {

class Rng {
  public:
    explicit Rng(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t Next();
    // Integer in [a, b): b excluded. Returns a when b <= a.
    int Range(int a, int b);
    // Real in [a, b]: both ends included.
    float Range(float a, float b);
    float Value() { return Range(0.f, 1.f); }
    uint64_t State() const { return s_[0] ^ (s_[1] << 1) ^ (s_[2] << 2) ^ (s_[3] << 3); }

  private:
    uint32_t s_[4];
};

// The current world's generator.
class Random {
  public:
    static int Range(int a, int b);
    static float Range(float a, float b);
    static float value();
    static void InitState(uint64_t seed);
};

}  // namespace vo
