// How a picture looks to a player with one of the three strong colour-vision deficiencies, and
// the shape a player sees in it when colour is set aside.
//
// The simulation is the one of Machado, Oliveira and Fernandes (2009) at full severity: a 3 x 3
// matrix on linear RGB per deficiency. Its rows sum to one, so white and greys stay as they are:
// what a deficiency takes away is hue, never the white marks.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Graphics.h"

namespace vo::test {

enum class Vision { Typical, Protanopia, Deuteranopia, Tritanopia };

using Matrix3 = std::array<std::array<float, 3>, 3>;

inline const Matrix3& SimulationMatrix(Vision v) {
    static const Matrix3 kTypical{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    static const Matrix3 kProtan{{{0.152286f, 1.052583f, -0.204868f},
                                  {0.114503f, 0.786281f, 0.099216f},
                                  {-0.003882f, -0.048116f, 1.051998f}}};
    static const Matrix3 kDeutan{{{0.367322f, 0.860646f, -0.227968f},
                                  {0.280085f, 0.672501f, 0.047413f},
                                  {-0.011820f, 0.042940f, 0.968881f}}};
    static const Matrix3 kTritan{{{1.255528f, -0.076749f, -0.178779f},
                                  {-0.078411f, 0.930809f, 0.147602f},
                                  {0.004733f, 0.691367f, 0.303900f}}};
    switch (v) {
        case Vision::Protanopia:
            return kProtan;
        case Vision::Deuteranopia:
            return kDeutan;
        case Vision::Tritanopia:
            return kTritan;
        case Vision::Typical:
            break;
    }
    return kTypical;
}

inline const char* VisionName(Vision v) {
    switch (v) {
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
        case Vision::Typical:
            break;
    }
    return "typical vision";
}

inline float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

struct LinearRgb {
    float r = 0, g = 0, b = 0;
};

// The colour of an 0xAARRGGBB pixel as the deficiency sees it, in linear RGB clamped to 0..1.
inline LinearRgb Simulate(uint32_t px, Vision v) {
    const float in[3] = {ToLinear(static_cast<float>((px >> 16) & 0xFF) / 255.f),
                         ToLinear(static_cast<float>((px >> 8) & 0xFF) / 255.f),
                         ToLinear(static_cast<float>(px & 0xFF) / 255.f)};
    const Matrix3& m = SimulationMatrix(v);
    float out[3];
    for (int i = 0; i < 3; ++i) {
        const float x = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
        out[i] = x < 0 ? 0 : (x > 1 ? 1 : x);
    }
    return {out[0], out[1], out[2]};
}

inline float Luminance(LinearRgb c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// What is left of a picture without colour: every pixel is outside the piece, in its dark rim
// and shading, on its body, or in its bright marks and bands, judged by the simulated lightness
// against the piece's own typical lightness (so a light fruit and a dark fruit of the same
// outline and mark come out the same).
enum class Tone : uint8_t { Outside, Dark, Body, Bright };

inline std::vector<Tone> ToneMask(const Bitmap& b, Vision v) {
    std::vector<float> light(b.pixels.size(), -1);
    std::vector<float> inside;
    for (size_t i = 0; i < b.pixels.size(); ++i) {
        if ((b.pixels[i] >> 24) < 128) continue;
        light[i] = Luminance(Simulate(b.pixels[i], v));
        inside.push_back(light[i]);
    }
    std::vector<Tone> mask(b.pixels.size(), Tone::Outside);
    if (inside.empty()) return mask;
    std::nth_element(inside.begin(), inside.begin() + static_cast<long>(inside.size() / 2),
                     inside.end());
    const float typical = inside[inside.size() / 2];
    for (size_t i = 0; i < mask.size(); ++i) {
        if (light[i] < 0) continue;
        if (light[i] > 0.7f && light[i] > typical * 1.45f)
            mask[i] = Tone::Bright;
        else if (light[i] < typical * 0.45f)
            mask[i] = Tone::Dark;
        else
            mask[i] = Tone::Body;
    }
    return mask;
}

// The share of the two pieces' area (either one's) where their masks disagree: 0 for the same
// shape, 1 for nothing in common.
inline float ShapeDifference(const std::vector<Tone>& a, const std::vector<Tone>& b) {
    size_t differ = 0, area = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] == Tone::Outside && b[i] == Tone::Outside) continue;
        ++area;
        differ += a[i] != b[i];
    }
    return area ? static_cast<float>(differ) / static_cast<float>(area) : 0.f;
}

}  // namespace vo::test
