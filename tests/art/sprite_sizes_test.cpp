// A picture painted at any size is the same picture, scaled. The renderer repaints a sprite at the
// size it keeps being drawn at (a smaller window, a marker on a zoomed map), so a painter that
// draws at fixed design coordinates would hand over its top-left part instead. Every registered
// sprite is painted at its design size and at a few fractions of it; the design-size picture,
// scaled to each, must agree with the picture painted there, in coverage and in colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/Art.h"
#include "platform/World.h"

namespace vo::test {

namespace {

// Premultiplied channels 0..1, row by row: averaging and comparing them is meaningful.
struct Picture {
    int w = 0, h = 0;
    std::vector<float> px;  // r, g, b, a per pixel
    const float* At(int x, int y) const { return &px[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
    float* At(int x, int y) { return &px[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
};

Picture Painted(const SpriteInfo& info, int w, int h) {
    Bitmap b(w, h);
    info.painter(b);
    Picture p{b.width, b.height, std::vector<float>(size_t(b.width) * size_t(b.height) * 4)};
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const uint32_t c = b.At(x, y);
            const float a = static_cast<float>(c >> 24) / 255;
            float* o = p.At(x, y);
            o[0] = static_cast<float>((c >> 16) & 0xFF) / 255 * a;
            o[1] = static_cast<float>((c >> 8) & 0xFF) / 255 * a;
            o[2] = static_cast<float>(c & 0xFF) / 255 * a;
            o[3] = a;
        }
    return p;
}

// The share of source pixel i (of n) that the span [a, b) covers, for every i it touches.
template <class F>
void Spans(float a, float b, int n, const F& each) {
    for (int i = std::max(0, static_cast<int>(std::floor(a))); i < n && i < b; ++i) {
        const float part = std::min(b, i + 1.f) - std::max(a, static_cast<float>(i));
        if (part > 0) each(i, part);
    }
}

// Scales by averaging each target pixel's footprint (a box filter), which is what a picture
// drawn smaller amounts to; upwards the footprint is smaller than a source pixel and it
// degenerates gracefully to nearest-neighbour, which the blur below smooths over.
Picture Scaled(const Picture& src, int w, int h) {
    Picture out{w, h, std::vector<float>(size_t(w) * size_t(h) * 4, 0.f)};
    const float kx = static_cast<float>(src.w) / w, ky = static_cast<float>(src.h) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0}, total = 0;
            Spans(y * ky, (y + 1) * ky, src.h, [&](int sy, float wy) {
                Spans(x * kx, (x + 1) * kx, src.w, [&](int sx, float wx) {
                    const float* s = src.At(sx, sy);
                    for (int k = 0; k < 4; ++k)
                        acc[k] += s[k] * wx * wy;
                    total += wx * wy;
                });
            });
            float* o = out.At(x, y);
            for (int k = 0; k < 4; ++k)
                o[k] = total > 0 ? acc[k] / total : 0;
        }
    return out;
}

// A small box blur: edges a pixel apart, the soft rounding of a painter at another resolution
// and fine noise are not what this test is about; a missing or moved part of the picture is.
Picture Blurred(const Picture& p, int radius) {
    // Through a summed-area table, so a wide blur of a screen-sized picture stays cheap.
    const size_t W = size_t(p.w) + 1;
    std::vector<double> sum(W * (size_t(p.h) + 1) * 4, 0.0);
    auto S = [&](int x, int y, int k) -> double& {
        return sum[(size_t(y) * W + size_t(x)) * 4 + size_t(k)];
    };
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            for (int k = 0; k < 4; ++k)
                S(x + 1, y + 1, k) = p.At(x, y)[k] + S(x, y + 1, k) + S(x + 1, y, k) - S(x, y, k);
    Picture out = p;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const int x0 = std::max(0, x - radius), x1 = std::min(p.w, x + radius + 1);
            const int y0 = std::max(0, y - radius), y1 = std::min(p.h, y + radius + 1);
            const double n = double(x1 - x0) * double(y1 - y0);
            for (int k = 0; k < 4; ++k)
                out.At(x, y)[k] = static_cast<float>(
                    (S(x1, y1, k) - S(x0, y1, k) - S(x1, y0, k) + S(x0, y0, k)) / n);
        }
    return out;
}

struct Difference {
    float alpha = 0;   // summed coverage difference over the picture's own coverage
    float colour = 0;  // the same for the premultiplied colour channels (their mean)
};

Difference Compare(const Picture& expected, const Picture& got) {
    double area = 0, alpha = 0, colour = 0;
    for (int y = 0; y < expected.h; ++y)
        for (int x = 0; x < expected.w; ++x) {
            const float *e = expected.At(x, y), *g = got.At(x, y);
            area += e[3];
            alpha += std::fabs(e[3] - g[3]);
            colour +=
                (std::fabs(e[0] - g[0]) + std::fabs(e[1] - g[1]) + std::fabs(e[2] - g[2])) / 3;
        }
    // A nearly empty picture (a faint glow) is judged against at least a few pixels' worth.
    area = std::max(area, 4.0);
    return {static_cast<float>(alpha / area), static_cast<float>(colour / area)};
}

// A whole picture lands well below these; its top-left part, or a picture moved by a tenth of
// its size, lands far above.
constexpr float kAlphaTolerance = 0.08f;
constexpr float kColourTolerance = 0.08f;

TEST(SpriteSizesTest, EverySpritePaintedAtAnotherSizeIsTheSamePictureScaled) {
    World world(3);
    world.MakeCurrent();
    art::RegisterArt(world);
    ASSERT_GT(world.sprites.size(), 0u);
    for (size_t id = 0; id < world.sprites.size(); ++id) {
        const SpriteInfo* info = world.sprites.Info(Sprite{static_cast<int>(id)});
        ASSERT_NE(info, nullptr);
        if (!info->painter) continue;
        const Picture design = Painted(*info, info->width, info->height);
        for (float f : {0.37f, 0.5f, 0.75f, 1.5f}) {
            const int w = std::max(1, static_cast<int>(std::lround(info->width * f)));
            const int h = std::max(1, static_cast<int>(std::lround(info->height * f)));
            const Picture got = Painted(*info, w, h);
            ASSERT_EQ(got.w, w) << info->name << " ignored the size it was asked for";
            ASSERT_EQ(got.h, h) << info->name << " ignored the size it was asked for";
            const int blur = std::max(1, static_cast<int>(std::lround(std::min(w, h) / 40.f)));
            const Difference d = Compare(Blurred(Scaled(design, w, h), blur), Blurred(got, blur));
            EXPECT_LT(d.alpha, kAlphaTolerance)
                << info->name << " painted at " << w << " x " << h << " (" << f
                << " of its size) is not its own picture scaled: its shape differs";
            EXPECT_LT(d.colour, kColourTolerance)
                << info->name << " painted at " << w << " x " << h << " (" << f
                << " of its size) is not its own picture scaled: its colours differ";
        }
    }
}

}  // namespace

}  // namespace vo::test
