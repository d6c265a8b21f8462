/*
 * Makes smooth repeatable noise by blending hashed values at whole-number grid points, and layers
 * it at finer scales.
 */
#include "art/ArtKit.h"

#include <cmath>

namespace vo::art {

float ValueNoise(Vec2 p, int seed) {
    // Floor without a library call; painting never goes anywhere near the int limits.
    int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    // The cast cuts towards zero, so -0.3 gives 0 and must step down to -1.
    if (static_cast<float>(x) > p.x) --x;
    if (static_cast<float>(y) > p.y) --y;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    float tx = p.x - fx, ty = p.y - fy;
    // Flattens the blend at cell edges, which hides the grid.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = Hash01(x, y, seed), b = Hash01(x + 1, y, seed);
    const float c = Hash01(x, y + 1, seed), d = Hash01(x + 1, y + 1, seed);
    return Lerp(Lerp(a, b, tx), Lerp(c, d, tx), ty);
}

float Fractal(Vec2 p, int octaves, int seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(p, seed + i * 31) * amp;
        norm += amp;
        amp *= 0.5f;
        p = p * 2.03f;
    }
    // Dividing by the summed weights (0.875 for three octaves) keeps the range; no octaves give 0.
    return norm > 0 ? sum / norm : 0;
}

}  // namespace vo::art
