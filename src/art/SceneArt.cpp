// The two full-screen backdrops: an orchard of rolling hills and fruit trees in soft light, in a
// morning palette for the start screen and map, and a calmer evening one behind the board (its
// middle, where the board sits, is kept quiet). Both are painted at half size and scaled up:
// they are meant to be soft.
#include <cmath>
#include <vector>

#include "art/Art.h"
#include "art/ArtKit.h"

namespace vo::art {

namespace {

struct Palette {
    Color skyTop, skyMid, horizon, sun;
    Vec2 sunAt;  // fractions of width and height
    Color mountain, far, farLow, mid, midLow, nearHill, nearLow, grass, grassLow;
    Color leaf, leafDark, trunk, path, haze;
    bool quietMiddle;
};

const Palette kMorning{Hex(0x4aa4e6), Hex(0x9fd8f4), Hex(0xfff0d2),       Hex(0xfff4d0),
                       {.72f, .20f},  Hex(0xb4cfe6), Hex(0x9fd0b4),       Hex(0xc4e4cc),
                       Hex(0x88c862), Hex(0x68aa4a), Hex(0x5eae42),       Hex(0x458e34),
                       Hex(0x6cc048), Hex(0x3a882c), Hex(0x52b03e),       Hex(0x2a7428),
                       Hex(0x7a5232), Hex(0xf0dcaa), Hex(0xfff4e0, .35f), false};
const Palette kEvening{Hex(0x4a3c9c), Hex(0xa888d0), Hex(0xffd2b2),       Hex(0xffe6c4),
                       {.26f, .24f},  Hex(0xb49cc8), Hex(0x9a88c0),       Hex(0xcab2d6),
                       Hex(0x6e9e7a), Hex(0x587e66), Hex(0x4c8656),       Hex(0x3a6a48),
                       Hex(0x4c924e), Hex(0x2a5e36), Hex(0x4a9848),       Hex(0x285e34),
                       Hex(0x5e3e2a), Hex(0xd8b898), Hex(0xffe0d0, .30f), true};

// A ridge line across the canvas: slow waves about `base` (a fraction of the height).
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

// The same ground, but only down to just below the next, nearer ridge: what lies lower is
// covered anyway and need not be painted.
Ground Until(Ground g, const Ground& nearer) {
    float lowest = 0;
    for (float t : nearer.top)
        lowest = std::max(lowest, t);
    g.bottom = std::min(g.bottom, lowest + 4);
    return g;
}

float TopAt(const Ground& g, float x) {
    const int i = std::clamp(static_cast<int>(x), 0, static_cast<int>(g.top.size()) - 1);
    return g.top[static_cast<size_t>(i)];
}

void Tree(Painter& p, Vec2 foot, float size, const Palette& pal, Scatter& s) {
    p.Fill(Ellipse{foot + Vec2{size * .12f, size * .02f}, {size * .5f, size * .1f}}, Black(.16f),
           size * .2f);
    p.Fill(Taper{foot, foot - Vec2{0, size * .6f}, size * .09f, size * .05f},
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
    for (int i = 0; i < 4; ++i) {
        const Vec2 q = c + Vec2{s.Range(-.35f, .35f) * size, s.Range(-.3f, .1f) * size};
        p.Fill(Intersect(Circle{q, size * .13f}, crown), Shade(pal.leaf, .2f).WithAlpha(.5f),
               size * .08f);
    }
    static const int kFruit[] = {0, 5, 1, 0};
    const int fruits = 6 + static_cast<int>(size / 16);
    const float r = size * .065f;
    std::vector<Vec2> placed;
    for (int i = 0; i < fruits * 3 && static_cast<int>(placed.size()) < fruits; ++i) {
        const Vec2 q = c + Vec2{s.Range(-.42f, .42f) * size, s.Range(-.25f, .3f) * size};
        if (crown(q) > -size * .05f) continue;
        bool crowded = false;
        for (Vec2 o : placed)
            crowded = crowded || Distance(o, q) < r * 3;
        if (crowded) continue;
        placed.push_back(q);
        const Color fruit = FruitColor(kFruit[placed.size() % 4]);
        p.Fill(Circle{q, r}, Paint::Radial(q - Vec2{r * .4f, r * .4f}, r * 1.6f,
                                           {{0, Shade(fruit, .45f)}, {1, Shade(fruit, -.2f)}}));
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

// The sky: its gradient, the sun's glow and soft rays, in one pass.
void Sky(Painter& p, const Palette& pal) {
    const float W = static_cast<float>(p.width()), H = static_cast<float>(p.height());
    const Vec2 sun{pal.sunAt.x * W, pal.sunAt.y * H};
    p.FillRows([&pal, H](float y) {
        const float t = y / H;
        return t < .28f ? Mix(pal.skyTop, pal.skyMid, t / .28f)
                        : Mix(pal.skyMid, pal.horizon, Clamp01((t - .28f) / .22f));
    });
    p.Fill(
        Intersect(Circle{sun, W * .85f}, RoundRect{{W * .5f, H * .35f}, {W * .5f, H * .35f}}),
        [&pal, sun, W](Vec2 q) {
            const Vec2 d = q - sun;
            const float len = std::max(d.Length(), 1e-3f), r = len / W;
            // A wide soft glow, and nine rays: the ninth power of the direction as a
            // complex number gives sin(9 angle) without any trigonometry per pixel.
            const float glow = .8f / (1 + r * r * 40) + .2f * Clamp01(1 - r / .85f);
            float re = d.x / len, im = d.y / len, pr = re, pi = im;
            for (int k = 1; k < 9; ++k) {
                const float t = pr * re - pi * im;
                pi = pr * im + pi * re;
                pr = t;
            }
            const float ray = std::max(0.f, pi * .83f + pr * .56f), ray3 = ray * ray * ray;
            return pal.sun.WithAlpha(Clamp01(glow + ray3 * ray3 * .10f * Clamp01(.85f - r) / .85f));
        });
    p.Fill(Circle{sun, W * .07f},
           Paint::Radial(sun, W * .075f, {{0, White()}, {.8f, pal.sun}, {1, pal.sun.WithAlpha(0)}}),
           3);
}

// A path winding from the foreground to the foot of the far hills.
Polygon Path(const Painter& p, float from, float to) {
    const float W = static_cast<float>(p.width()), H = static_cast<float>(p.height());
    std::vector<Vec2> left, right;
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24;  // 0 near, 1 far
        const float y = Lerp(to, from, 1 - t) * H;
        const float x = W * (.5f + .16f * std::sin(t * 5.2f + .4f) * (1 - t));
        const float half = W * (.16f * (1 - t) * (1 - t) + .008f);
        left.push_back({x - half, y});
        right.push_back({x + half, y});
    }
    std::vector<Vec2> pts(left.begin(), left.end());
    pts.insert(pts.end(), right.rbegin(), right.rend());
    return Polygon(std::move(pts));
}

// Distant orchard rows: a band of rounded crowns standing on a ridge.
Ground Treeline(const Painter& p, const Ground& ridge, Scatter& s) {
    Ground g = ridge;
    const float W = static_cast<float>(p.width());
    float x = 0;
    while (x < W) {
        const float w = W * s.Range(.02f, .035f), h = w * s.Range(.7f, 1.0f);
        for (int i = static_cast<int>(x); i < static_cast<int>(x + w) && i < p.width(); ++i) {
            const float u = (static_cast<float>(i) - x) / w * 2 - 1;
            g.top[static_cast<size_t>(i)] = ridge.top[static_cast<size_t>(i)] + W * .01f -
                                            h * std::sqrt(std::max(0.f, 1 - u * u));
        }
        x += w * s.Range(.7f, .95f);
    }
    return g;
}

template <class S>
void Hill(Painter& p, const S& ground, float top, float bottom, Color hi, Color lo) {
    p.Fill(ground, Paint::Vertical(top, hi, bottom, lo), 1.5f);
}

void Scene(Painter& p, const Palette& pal) {
    const float W = static_cast<float>(p.width()), H = static_cast<float>(p.height());
    Sky(p, pal);
    Scatter s(pal.quietMiddle ? 34 : 12);
    Cloud(p, {W * .2f, H * .11f}, W * .16f, .9f);
    Cloud(p, {W * .6f, H * .05f}, W * .1f, .7f);
    Cloud(p, {W * .93f, H * .15f}, W * .13f, .8f);
    for (int i = 0; i < 3; ++i) {
        const Vec2 b{W * (.38f + .07f * static_cast<float>(i)),
                     H * (.16f + .02f * static_cast<float>(i % 2))};
        const float w = W * .018f;
        p.Fill(Polyline{{b - Vec2{w, w * .5f}, b, b + Vec2{w, -w * .5f}}, 1},
               Shade(pal.skyTop, -.5f).WithAlpha(.6f));
    }

    // Far to near: mountains, hills paler with distance, rows of fruit trees on the nearer ones.
    const Ground far = Ridge(p, .49f, .018f, 1.4f, .4f);
    const Ground mid = Ridge(p, .56f, .025f, 1.0f, 2.1f);
    const Ground nearHill = Ridge(p, .67f, .03f, .8f, 4.0f);
    const Ground grass = Ridge(p, .86f, .015f, .6f, 1.2f);
    Hill(p, Until(Ridge(p, .43f, .04f, .7f, 1.7f), far), .36f * H, .5f * H, pal.mountain,
         Mix(pal.mountain, pal.horizon, .5f));
    // Distant orchard rows peek over the far ridge.
    p.Fill(Until(Treeline(p, far, s), far), Mix(pal.far, pal.leafDark, .3f), 1.5f);
    Hill(p, Until(far, mid), .46f * H, .6f * H, pal.far, pal.farLow);
    p.Fill(Until(far, mid), Paint::Vertical(.47f * H, pal.haze, .58f * H, pal.haze.WithAlpha(0)));
    Hill(p, Until(mid, nearHill), .52f * H, .72f * H, pal.mid, pal.midLow);
    // x walks across by random steps: a position, not a count of trees.
    for (float x = W * .03f; x < W; x += W * s.Range(.075f, .095f)) {  // NOLINT(cert-flp30-c)
        if (pal.quietMiddle && std::fabs(x / W - .5f) < .3f) continue;
        Tree(p, {x, TopAt(mid, x) + H * .012f}, W * .05f, pal, s);
    }
    p.Fill(Until(mid, nearHill), Paint::Vertical(.53f * H, pal.haze.WithAlpha(pal.haze.a * .6f),
                                                 .66f * H, pal.haze.WithAlpha(0)));
    Hill(p, Until(nearHill, grass), .62f * H, .88f * H, pal.nearHill, pal.nearLow);
    const Polygon path = Path(p, 1.02f, .6f);
    for (float x = W * .06f; x < W; x += W * s.Range(.13f, .17f)) {  // NOLINT(cert-flp30-c)
        if (pal.quietMiddle && std::fabs(x / W - .5f) < .3f) continue;
        if (std::fabs(x / W - .5f) < .08f) continue;  // the path runs here
        Tree(p, {x, TopAt(nearHill, x) + H * .02f}, W * .09f, pal, s);
    }
    Hill(p, grass, .83f * H, H, pal.grass, pal.grassLow);
    p.Fill(Intersect(path, Grow(nearHill, -2)),
           Paint::Vertical(.6f * H, Mix(pal.path, pal.nearHill, .5f), H, pal.path));
    // Two big trees frame the scene at the sides.
    Tree(p, {W * .02f, H * .9f}, W * .32f, pal, s);
    Tree(p, {W * 1.0f, H * .93f}, W * .28f, pal, s);
    for (int i = 0; i < 26; ++i) {
        const Vec2 q{s.Range(0, W), s.Range(.88f, .99f) * H};
        if (std::fabs(q.x / W - .5f) < .12f) continue;
        const float r = W * s.Range(.006f, .011f);
        const Color petal =
            i % 3 == 0 ? Hex(0xfff2f6) : (i % 3 == 1 ? Hex(0xffe27a) : Hex(0xffb0c8));
        for (int k = 0; k < 5; ++k)
            p.Fill(Circle{Polar(q, r, static_cast<float>(k) * 1.2566f), r * .75f}, petal);
        p.Fill(Circle{q, r * .55f}, Hex(0xf0a030));
    }
    // Floating motes of light and a gentle vignette.
    for (int i = 0; i < 14; ++i) {
        const Vec2 q{s.Range(0, W), s.Range(.15f, .95f) * H};
        const float r = W * s.Range(.01f, .028f);
        p.Fill(Circle{q, r}, Paint::Radial(q, r, {{0, White(.3f)}, {1, White(0)}}));
    }
    p.Fill(RoundRect{{W * .5f, H * .06f}, {W * .5f, H * .06f}},
           Paint::Vertical(0, Black(.18f), H * .12f, Black(0)));
    p.Fill(RoundRect{{W * .5f, H * .95f}, {W * .5f, H * .05f}},
           Paint::Vertical(H * .9f, Black(0), H, Black(.2f)));
}

}  // namespace

void RegisterSceneArt(World& world) {
    AddSprite(
        world, "background_main", 720, 1280, [](Painter& p) { Scene(p, kMorning); }, 100, 0.4f);
    AddSprite(
        world, "background_game", 720, 1280, [](Painter& p) { Scene(p, kEvening); }, 100, 0.4f);
}

}  // namespace vo::art
