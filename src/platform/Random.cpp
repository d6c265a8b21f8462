/*
 * Produces repeatable random numbers from a seed. Seed spreads one 64-bit value over the four
 * state words, Next steps that state, and both Range forms map one Next result to their interval.
 * The static calls draw from the current world's generator and so advance its sequence.
 */
#include "platform/Random.h"

#include "platform/World.h"

namespace vo {

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Rng::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (auto& w : s_)
        w = static_cast<uint32_t>(SplitMix(x) >> 16);
    // An all-zero state would yield zero forever, since Next only shifts, rotates and xors it.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

// xoshiro128**: small, fast and good enough for gameplay draws.
uint32_t Rng::Next() {
    auto rotl = [](uint32_t v, int k) { return (v << k) | (v >> (32 - k)); };
    const uint32_t result = rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int Rng::Range(int a, int b) {
    // An empty range takes no draw, so the sequence does not advance.
    if (b <= a) return a;
    // Widened first, because b - a can overflow an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Multiply-shift keeps the draw uniform enough for spans far below 2^32.
    const uint64_t r = (static_cast<uint64_t>(Next()) * span) >> 32;
    // With a = 1, b = 7 and a draw of 0x80000000, r is 3 and the result 4.
    return static_cast<int>(a + static_cast<int64_t>(r));
}

float Rng::Range(float a, float b) {
    if (b <= a) return a;
    const float u = static_cast<float>(Next()) / 4294967295.0f;  // 0..1 inclusive
    float v = a + (b - a) * u;
    return v > b ? b : v;
}

int Random::Range(int a, int b) {
    return World::Current().random.Range(a, b);
}
float Random::Range(float a, float b) {
    return World::Current().random.Range(a, b);
}
float Random::value() {
    return World::Current().random.Value();
}
void Random::InitState(uint64_t seed) {
    World::Current().random.Seed(seed);
}

}  // namespace vo
