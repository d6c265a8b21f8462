// The two full-screen backdrops: an orchard of rolling hills and fruit trees in soft light, in a
// morning palette for the start screen and map, and a calmer evening one behind the board.
// Both are painted at half size and scaled up: they are meant to be soft.
#include <cmath>
#include <vector>

#include "art/Art.h"
#include "art/ArtKit.h"

namespace vo::art {

namespace {

struct Palette {
    Color skyTop, skyMid, horizon;
    Color sun;
    Vec2 sunAt;  // fractions of width and height
    Color far, farLow, mid, midLow, nearHill, nearLow, grass, grassLow;
    Color leaf, leafDark, trunk;
    Color haze;
    float busyCentre;  // 1: trees everywhere; lower: a quieter middle for the board
};

const Palette kMorning{
    Hex(0x5aaee8), Hex(0xa8dcf4), Hex(0xfff0d2), Hex(0xfff6d8), {.74f, .22f},        Hex(0xa6d4c0),
    Hex(0xc8e6d0), Hex(0x86c862), Hex(0x6aac4c), Hex(0x62b044), Hex(0x4a9436),       Hex(0x6cc048),
    Hex(0x3c8a2c), Hex(0x4fae3c), Hex(0x2c7a2a), Hex(0x7a5232), Hex(0xfff4e0, .35f), 1.f};
const Palette kEvening{
    Hex(0x5a4aa8), Hex(0xb48ed4), Hex(0xffd4b4), Hex(0xffe8c8), {.28f, .30f},        Hex(0xa08cc4),
    Hex(0xcdb4d8), Hex(0x72a27c), Hex(0x5c8a6a), Hex(0x4e8a58), Hex(0x3c6e4a),       Hex(0x4e9650),
    Hex(0x2c6238), Hex(0x4a9a4a), Hex(0x2a6a38), Hex(0x5e3e2a), Hex(0xffe0d0, .30f), 0.35f};

// A ridge line across the canvas: a sum of slow waves about `base` (fractions of height).
Ground Ridge(const Painter& p, float base, float amp, float freq, float phase) {
    Ground g;
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    g.bottom = h;
    g.top.resize(static_cast<size_t>(p.width()));
    for (int x = 0; x < p.width(); ++x) {
        const float u = static_cast<float>(x) / w;
        const float wave = std::sin(u * freq * 6.283f + phase) * 0.6f +
                           std::sin(u * freq * 13.1f + phase * 2.3f) * 0.25f +
                           std::sin(u * freq * 2.9f + phase * 0.7f) * 0.5f;
        g.top[static_cast<size_t>(x)] = (base + amp * wave) * h;
    }
    return g;
}

float TopAt(const Ground& g, float x) {
    const int i = std::clamp(static_cast<int>(x), 0, static_cast<int>(g.top.size()) - 1);
    return g.top[static_cast<size_t>(i)];
}

void Tree(Painter& p, Vec2 foot, float size, const Palette& pal, Scatter& s) {
    p.Fill(Ellipse{foot + Vec2{size * .1f, size * .02f}, {size * .55f, size * .12f}}, Black(.16f),
           size * .2f);
    const Vec2 top = foot - Vec2{0, size * .55f};
    p.Fill(Taper{foot, top, size * .09f, size * .05f},
           Paint::Linear(foot - Vec2{size * .1f, 0}, foot + Vec2{size * .1f, 0},
                         {{0, Shade(pal.trunk, .2f)}, {1, Shade(pal.trunk, -.3f)}}));
    const Vec2 c = foot - Vec2{0, size * .85f};
    const auto crown =
        Blend(Blend(Circle{c, size * .42f}, Circle{c + Vec2{-size * .32f, size * .16f}, size * .3f},
                    size * .15f),
              Circle{c + Vec2{size * .32f, size * .14f}, size * .32f}, size * .15f);
    p.Fill(Grow(crown, std::max(1.f, size * .025f)), Shade(pal.leafDark, -.2f));
    p.Fill(crown, Paint::Radial(c - Vec2{size * .2f, size * .25f}, size * .8f,
                                {{0, Shade(pal.leaf, .3f)}, {.5f, pal.leaf}, {1, pal.leafDark}}));
    // Leafy clumps and fruit.
    for (int i = 0; i < 5; ++i) {
        const Vec2 q = c + Vec2{s.Range(-.35f, .35f) * size, s.Range(-.3f, .2f) * size};
        p.Fill(Intersect(Circle{q, size * .12f}, crown), Shade(pal.leaf, .18f).WithAlpha(.55f),
               size * .06f);
    }
    for (int i = 0; i < 6; ++i) {
        const Vec2 q = c + Vec2{s.Range(-.45f, .45f) * size, s.Range(-.25f, .3f) * size};
        if (crown(q) > -size * .04f) continue;
        const float r = size * .06f;
        const Color fruit =
            FruitColor(static_cast<int>(s.Range(0, 1) * 2.99f) == 1 ? 5 : (s.Next() < .5f ? 0 : 1));
        p.Fill(Circle{q, r}, Paint::Radial(q - Vec2{r * .4f, r * .4f}, r * 1.6f,
                                           {{0, Shade(fruit, .4f)}, {1, Shade(fruit, -.2f)}}));
    }
}

void Cloud(Painter& p, Vec2 c, float size, float alpha) {
    const auto puff =
        Union(Circle{c, size * .5f}, Circle{c + Vec2{-size * .55f, size * .18f}, size * .34f},
              Circle{c + Vec2{size * .6f, size * .12f}, size * .4f},
              Circle{c + Vec2{size * .15f, -size * .25f}, size * .38f});
    const auto body = Intersect(puff, HalfPlane{c + Vec2{0, size * .42f}, {0, 1}});
    p.Fill(body,
           Paint::Vertical(c.y - size * .6f, White(alpha), c.y + size * .45f, Hex(0xe4ecf8, alpha)),
           2);
}

template <class S>
void Hill(Painter& p, const S& ground, float top, float bottom, Color hi, Color lo) {
    p.Fill(ground, Paint::Vertical(top, hi, bottom, lo), 1.5f);
}

void Scene(Painter& p, const Palette& pal) {
    const float W = static_cast<float>(p.width()), H = static_cast<float>(p.height());
    p.FillRows([&pal, H](float y) {
        const float t = y / H;
        return t < .3f ? Mix(pal.skyTop, pal.skyMid, t / .3f)
                       : Mix(pal.skyMid, pal.horizon, Clamp01((t - .3f) / .25f));
    });
    const Vec2 sun{pal.sunAt.x * W, pal.sunAt.y * H};
    p.Fill(Circle{sun, W * .75f}, Paint::Radial(sun, W * .75f,
                                                {{0, pal.sun.WithAlpha(.85f)},
                                                 {.18f, pal.sun.WithAlpha(.45f)},
                                                 {1, pal.sun.WithAlpha(0)}}));
    // Soft rays falling from the sun.
    for (int i = 0; i < 6; ++i) {
        const float a =
            1.75f + (sun.x > W * .5f ? .35f : -.35f) + (static_cast<float>(i) - 2.5f) * 0.22f;
        const Vec2 far = Polar(sun, H * 1.2f, a);
        const Vec2 side = Rotate({W * .05f, 0}, a + kPi / 2);
        p.Fill(Polygon{sun, far + side, far - side}, White(.05f), W * .06f);
    }
    p.Fill(Circle{sun, W * .075f},
           Paint::Radial(sun, W * .08f, {{0, White()}, {.8f, pal.sun}, {1, pal.sun.WithAlpha(0)}}),
           3);
    Scatter s(pal.busyCentre > .5f ? 12 : 34);
    Cloud(p, {W * .2f, H * .12f}, W * .16f, .9f);
    Cloud(p, {W * .58f, H * .07f}, W * .11f, .75f);
    Cloud(p, {W * .92f, H * .17f}, W * .13f, .8f);

    // Hills from far to near, paler with distance; rows of trees on the nearer ones.
    const Ground far = Ridge(p, .50f, .025f, 1.3f, .4f);
    Hill(p, far, .45f * H, .62f * H, pal.far, pal.farLow);
    p.Fill(far, Paint::Vertical(.47f * H, pal.haze, .6f * H, pal.haze.WithAlpha(0)));
    const Ground mid = Ridge(p, .58f, .03f, 1.0f, 2.1f);
    Hill(p, mid, .54f * H, .75f * H, pal.mid, pal.midLow);
    for (float x = W * .04f; x < W; x += W * s.Range(.07f, .1f)) {
        const float keep = std::fabs(x / W - .5f) * 2;  // 0 in the middle, 1 at the sides
        if (pal.busyCentre < 1 && keep < 1 - pal.busyCentre) continue;
        Tree(p, {x, TopAt(mid, x) + H * .012f}, W * .055f, pal, s);
    }
    p.Fill(mid, Paint::Vertical(.55f * H, pal.haze.WithAlpha(pal.haze.a * .6f), .7f * H,
                                pal.haze.WithAlpha(0)));
    const Ground nearHill = Ridge(p, .70f, .035f, .8f, 4.0f);
    Hill(p, nearHill, .64f * H, .9f * H, pal.nearHill, pal.nearLow);
    for (float x = W * .02f; x < W; x += W * s.Range(.12f, .17f)) {
        const float keep = std::fabs(x / W - .5f) * 2;
        if (pal.busyCentre < 1 && keep < 1 - pal.busyCentre) continue;
        Tree(p, {x, TopAt(nearHill, x) + H * .02f}, W * .1f, pal, s);
    }
    const Ground grass = Ridge(p, .86f, .02f, .6f, 1.2f);
    Hill(p, grass, .82f * H, H, pal.grass, pal.grassLow);
    for (int i = 0; i < 24; ++i) {
        const Vec2 q{s.Range(0, W), s.Range(.88f, .99f) * H};
        const float r = W * s.Range(.006f, .011f);
        const Color petal =
            i % 3 == 0 ? Hex(0xfff2f6) : (i % 3 == 1 ? Hex(0xffe27a) : Hex(0xffb0c8));
        for (int k = 0; k < 5; ++k)
            p.Fill(Circle{Polar(q, r, k * 1.2566f), r * .75f}, petal);
        p.Fill(Circle{q, r * .55f}, Hex(0xf0a030));
    }
    // Floating motes of light and a gentle vignette.
    for (int i = 0; i < 16; ++i) {
        const Vec2 q{s.Range(0, W), s.Range(.15f, .95f) * H};
        const float r = W * s.Range(.01f, .03f);
        p.Fill(Circle{q, r}, Paint::Radial(q, r, {{0, White(.35f)}, {1, White(0)}}));
    }
    p.Fill(RoundRect{p.centre(), {W * .5f, H * .5f}, 0},
           Paint::Radial(p.centre(), Vec2{W * .85f, H * .72f},
                         {{0, Black(0)}, {.7f, Black(0)}, {1, Black(.22f)}}));
}

}  // namespace

void RegisterSceneArt(World& world) {
    AddSprite(
        world, "background_main", 720, 1280, [](Painter& p) { Scene(p, kMorning); }, 100, 0.5f);
    AddSprite(
        world, "background_game", 720, 1280, [](Painter& p) { Scene(p, kEvening); }, 100, 0.5f);
}

}  // namespace vo::art
