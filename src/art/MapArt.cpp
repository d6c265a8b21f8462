// The orchard the map is drawn on: a section of meadow per ten levels, painted so that sections
// stack without a seam, stepping stones for the path, and the trees, bushes and flowers that
// grow beside it.
#include "art/MapArt.h"

#include <cmath>

#include "art/ArtKit.h"

namespace vo::art {

namespace {

struct Meadow {
    Color light, dark, tuft, speck1, speck2;
    float stripes;  // strength of the mown stripes
};

// One ground per section of the map, so each stretch of the orchard has its own season and
// light: spring greens first, then summer, a golden and an autumn run, misty and dusky dales,
// and a warm gold for the last sections.
const Meadow kMeadows[kMapGroundKinds] = {
    {Hex(0x8ccf5a), Hex(0x62ad44), Hex(0x4a9634), Hex(0xfff6c8), Hex(0xffffff), .06f},
    {Hex(0x84c85e), Hex(0x5aa446), Hex(0x458c34), Hex(0xffd84a), Hex(0xfff2b0), .10f},
    {Hex(0x90cf64), Hex(0x66ae4a), Hex(0x4c9638), Hex(0xffb8d4), Hex(0xffe4ee), .03f},
    {Hex(0x98d46c), Hex(0x6cb450), Hex(0x52983c), Hex(0xff8aa8), Hex(0xffd0dc), .05f},  // cherry
    {Hex(0x7cc46a), Hex(0x52a052), Hex(0x3e8a40), Hex(0xb894ff), Hex(0xe4d8ff), .08f},  // plum
    {Hex(0xa2cf5c), Hex(0x78b044), Hex(0x5e9634), Hex(0xfff08a), Hex(0xffffff), .07f},  // quince
    {Hex(0x78b858), Hex(0x4e9440), Hex(0x3a7a32), Hex(0xd8b0ff), Hex(0xffe6a8), .04f},  // fig
    {Hex(0xa8d468), Hex(0x80b24c), Hex(0x64963a), Hex(0xffb070), Hex(0xffe0c0), .09f},  // peach
    {Hex(0xb4d26a), Hex(0x8ab24a), Hex(0x6e9438), Hex(0xffa040), Hex(0xfff0c8), .06f},  // apricot
    {Hex(0x9cd86a), Hex(0x70b84c), Hex(0x56a03a), Hex(0xfff45a), Hex(0xffffd0), .05f},  // lemon
    {Hex(0x86c064), Hex(0x5c9c4c), Hex(0x46843c), Hex(0xe0507a), Hex(0x8a6aff), .07f},  // berry
    {Hex(0xb8c466), Hex(0x92a44c), Hex(0x76883a), Hex(0xe8a048), Hex(0xfff0d0), .08f},  // walnut
    {Hex(0x8cbc5e), Hex(0x648e48), Hex(0x4c7838), Hex(0xd8c08a), Hex(0xfff4e0), .05f},  // hazel
    {Hex(0x74b47a), Hex(0x4c9262), Hex(0x3a7c50), Hex(0xb070d8), Hex(0xe8d0ff), .03f},  // mulberry
    {Hex(0xc4bc62), Hex(0xa0984a), Hex(0x847c3a), Hex(0xe07a3a), Hex(0xffd898), .09f},  // chestnut
    {Hex(0x7eaa6e), Hex(0x5a8858), Hex(0x447048), Hex(0x9a7aff), Hex(0xd8c8ff), .06f},  // damson
    {Hex(0x94c872), Hex(0x6ca656), Hex(0x548c44), Hex(0xffffff), Hex(0xf4f0d8), .04f},  // elder
    {Hex(0xa6d87e), Hex(0x7cba5e), Hex(0x60a048), Hex(0xd6ff6a), Hex(0xffffc0), .10f},  // lime
    {Hex(0xc8cc62), Hex(0xa4ac46), Hex(0x889036), Hex(0xffc83a), Hex(0xfff0a0), .07f},  // honey
    {Hex(0xd4c86a), Hex(0xb4a84c), Hex(0x968a3a), Hex(0xffd84a), Hex(0xff9a4a), .08f},  // gold
};

// Noise that repeats over the canvas height, so the bottom row of a section matches the top row
// of the one above it.
float Seamless(Vec2 p, float height, int octaves, int seed) {
    const float t = p.y / height;
    return Fractal(p, octaves, seed) * (1 - t) + Fractal({p.x, p.y - height}, octaves, seed) * t;
}

void MeadowGround(Painter& p, int kind) {
    const Meadow& m = kMeadows[kind];
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const float k = w / 720;  // the design is laid out on a 720-wide section
    const RoundRect all{p.centre(), p.size() * 0.5f, 0};
    p.Fill(all, [&](Vec2 q) {
        const Vec2 u{q.x / (90 * k), q.y / (90 * k)};
        const float n = Seamless(u, h / (90 * k), 4, 11 + kind);
        // Mown stripes run across the slope; they repeat a whole number of times per section.
        const float stripe = std::sin((q.x * .35f + q.y) / h * 2 * kPi * 9) * m.stripes;
        // The far edges sink into shade, toward the hedges off the screen.
        const float edge = Clamp01((std::fabs(q.x - w / 2) - w * .36f) / (w * .14f));
        Color c = Mix(m.light, m.dark, Clamp01(n * 1.15f - .15f));
        c = Shade(c, stripe - edge * .28f);
        return c;
    });
    // Tufts and specks of flowers, each drawn again a section lower and higher so none is cut.
    Scatter s(static_cast<uint32_t>(91 + kind));
    for (int i = 0; i < 150; ++i) {
        const Vec2 at{s.Range(0, w), s.Range(0, h)};
        const float r = s.Range(2.5f, 5.f) * k;
        const bool flower = s.Next() < .45f;
        for (float dy : {-h, 0.f, h}) {
            const Vec2 c = at + Vec2{0, dy};
            if (flower) {
                p.Fill(Circle{c, r * .8f}, s.Next() < .5f ? m.speck1 : m.speck2, 1, .85f);
            } else {
                for (int j = -1; j <= 1; ++j)
                    p.Fill(Capsule{c, c + Vec2{j * r * .9f, -r * 2.2f}, r * .32f}, m.tuft, 1, .7f);
            }
        }
    }
}

void Stone(Painter& p) {
    const Vec2 c = p.centre();
    const Ellipse body{c - Vec2{0, 1}, {11.5f, 8.5f}, 0.2f};
    p.Fill(Shift(body, {0, 2.5f}), Hex(0x6a5632, .35f), 3);
    p.Fill(body, Paint::Radial(c - Vec2{3, 3}, 14, {{0, Hex(0xfbefcf)}, {1, Hex(0xd8bf8a)}}));
    p.Fill(Ellipse{c - Vec2{3.5f, 3}, {4.5f, 2.5f}, 0.2f}, White(.45f), 2);
}

// A canopy of blended circles over a tapering trunk, with fruit of one kind.
enum class Fruit { Apple, Pear, Blossom, Plum, Lemon, Autumn };

void Tree(Painter& p, Fruit fruit) {
    const float w = static_cast<float>(p.width());
    const Vec2 foot{w / 2, 154};
    p.Fill(Ellipse{foot + Vec2{8, 0}, {52, 12}}, Black(.18f), 10);
    p.Fill(Taper{foot, foot - Vec2{0, 74}, 10, 6},
           Paint::Linear(foot - Vec2{10, 0}, foot + Vec2{10, 0},
                         {{0, Hex(0x9a6a40)}, {1, Hex(0x5e3a1e)}}));
    // Blossom and autumn trees wear their own canopy; the fruit trees share the green one.
    const Color leaf = fruit == Fruit::Blossom  ? Hex(0xf4a6c4)
                       : fruit == Fruit::Autumn ? Hex(0xe8902a)
                                                : Hex(0x4aa83a);
    const Color leafDark = fruit == Fruit::Blossom  ? Hex(0xd9709a)
                           : fruit == Fruit::Autumn ? Hex(0xb05418)
                                                    : Hex(0x2e7a28);
    const Color leafLight = fruit == Fruit::Blossom  ? Hex(0xffdcea)
                            : fruit == Fruit::Autumn ? Hex(0xffd070)
                                                     : Hex(0x86d45a);
    const auto canopy = Blend(Blend(Circle{{w / 2, 62}, 42}, Circle{{w / 2 - 36, 84}, 32}, 14),
                              Blend(Circle{{w / 2 + 36, 84}, 32}, Circle{{w / 2, 96}, 34}, 14), 14);
    p.Shadow(canopy, {4, 8}, 14, Black(.22f));
    p.Fill(Grow(canopy, 3), leafDark);
    p.Fill(canopy,
           Paint::Radial({w / 2 - 18, 46}, 90, {{0, leafLight}, {.5f, leaf}, {1, leafDark}}));
    Scatter s(fruit == Fruit::Apple  ? 3u
              : fruit == Fruit::Pear ? 5u
                                     : 8u + static_cast<uint32_t>(fruit));
    for (int i = 0; i < 9; ++i) {
        const Vec2 at{w / 2 + s.Range(-52, 52), s.Range(44, 110)};
        if (canopy(at) > -6) continue;
        switch (fruit) {
            case Fruit::Apple:
                p.Fill(Circle{at, 7.5f},
                       Paint::Radial(at - Vec2{2, 2}, 9, {{0, Hex(0xff8a7a)}, {1, Hex(0xd8282a)}}));
                p.Fill(Circle{at - Vec2{2.5f, 2.5f}, 2}, White(.7f));
                break;
            case Fruit::Pear:
                p.Fill(
                    Teardrop(at + Vec2{0, 3}, 7, at - Vec2{0, 9}),
                    Paint::Radial(at - Vec2{2, 0}, 11, {{0, Hex(0xfff49a)}, {1, Hex(0xc8c028)}}));
                break;
            case Fruit::Blossom:
                for (int k = 0; k < 5; ++k)
                    p.Fill(Circle{Polar(at, 4.5f, k * 2 * kPi / 5), 3.6f}, Hex(0xfff4f8));
                p.Fill(Circle{at, 2.4f}, Hex(0xffc23a));
                break;
            case Fruit::Plum:
                p.Fill(Ellipse{at, {6.5f, 7.5f}, 0.3f},
                       Paint::Radial(at - Vec2{2, 2}, 9, {{0, Hex(0xc890ff)}, {1, Hex(0x5a2a9a)}}));
                p.Fill(Circle{at - Vec2{2, 2.5f}, 1.6f}, White(.55f));
                break;
            case Fruit::Lemon:
                p.Fill(
                    Ellipse{at, {8, 5.5f}, 0.5f},
                    Paint::Radial(at - Vec2{2, 2}, 10, {{0, Hex(0xfffaa0)}, {1, Hex(0xf0c814)}}));
                break;
            case Fruit::Autumn:
                p.Fill(Circle{at, 4.5f},
                       Paint::Radial(at - Vec2{1, 1}, 6, {{0, Hex(0xc88a50)}, {1, Hex(0x6a3a1a)}}));
                break;
        }
    }
    p.Fill(Intersect(Ellipse{{w / 2 - 20, 40}, {22, 10}, -.4f}, canopy), White(.22f), 8);
}

void Bush(Painter& p) {
    const float w = static_cast<float>(p.width());
    const auto bush = Blend(Blend(Circle{{w / 2 - 26, 50}, 22}, Circle{{w / 2, 38}, 27}, 10),
                            Circle{{w / 2 + 28, 50}, 21}, 10);
    p.Fill(Ellipse{{w / 2 + 4, 70}, {48, 8}}, Black(.18f), 8);
    p.Fill(Grow(bush, 2.5f), Hex(0x2a6a26));
    p.Fill(bush, Paint::Radial({w / 2 - 12, 26}, 60,
                               {{0, Hex(0x7ccc58)}, {.6f, Hex(0x3f9a36)}, {1, Hex(0x2c7a2a)}}));
    Scatter s(17);
    for (int i = 0; i < 7; ++i) {
        const Vec2 at{w / 2 + s.Range(-40, 40), s.Range(30, 62)};
        if (bush(at) < -4) p.Fill(Circle{at, 4}, Hex(0x8a3ad8));
    }
}

// A clump of flowers in one of a few mixes of petal colours, so sections can bloom differently.
void Flowers(Painter& p, int mix) {
    static const Color kMixes[4][4] = {
        {Hex(0xff6a8a), Hex(0xffd23a), Hex(0xffffff), Hex(0xa47aff)},
        {Hex(0xffffff), Hex(0xfff4c0), Hex(0xffe060), Hex(0xffffff)},  // white and cream
        {Hex(0x7a8aff), Hex(0xa47aff), Hex(0x5ac8ff), Hex(0xffffff)},  // blue and violet
        {Hex(0xff8a2a), Hex(0xffd23a), Hex(0xe8402a), Hex(0xffb060)},  // fire
    };
    const Color* kPetals = kMixes[mix];
    Scatter s(23);
    p.Fill(Ellipse{{45, 52}, {36, 6}}, Black(.14f), 6);
    for (int i = 0; i < 6; ++i) {
        const Vec2 top{s.Range(14, 76), s.Range(14, 34)};
        const Vec2 foot{top.x + s.Range(-4, 4), 52};
        p.Fill(Capsule{foot, top, 1.6f}, Hex(0x3a8a2a));
        p.Fill(Leaf(foot - Vec2{0, 8}, foot + Vec2{9, -14}, 3), Hex(0x4aa83a));
        const Color petal = kPetals[i % 4];
        for (int k = 0; k < 5; ++k)
            p.Fill(Circle{Polar(top, 5, k * 2 * kPi / 5 + i), 4}, petal);
        p.Fill(Circle{top, 3}, Hex(0xffb020));
    }
}

}  // namespace

void RegisterMapGroundArt(World& world) {
    for (int kind = 0; kind < kMapGroundKinds; ++kind)
        AddSprite(
            world, "map_section_" + std::to_string(kind), 720, 1600,
            [kind](Painter& p) { MeadowGround(p, kind); }, 100, 0.5f);
    AddSprite(world, "map_path_stone", 30, 26, Stone);
    AddSprite(world, "map_tree_apple", 150, 172, [](Painter& p) { Tree(p, Fruit::Apple); });
    AddSprite(world, "map_tree_pear", 150, 172, [](Painter& p) { Tree(p, Fruit::Pear); });
    AddSprite(world, "map_tree_cherry", 150, 172, [](Painter& p) { Tree(p, Fruit::Blossom); });
    AddSprite(world, "map_tree_plum", 150, 172, [](Painter& p) { Tree(p, Fruit::Plum); });
    AddSprite(world, "map_tree_lemon", 150, 172, [](Painter& p) { Tree(p, Fruit::Lemon); });
    AddSprite(world, "map_tree_autumn", 150, 172, [](Painter& p) { Tree(p, Fruit::Autumn); });
    AddSprite(world, "map_bush", 110, 80, Bush);
    AddSprite(world, "map_flowers", 90, 60, [](Painter& p) { Flowers(p, 0); });
    AddSprite(world, "map_flowers_white", 90, 60, [](Painter& p) { Flowers(p, 1); });
    AddSprite(world, "map_flowers_blue", 90, 60, [](Painter& p) { Flowers(p, 2); });
    AddSprite(world, "map_flowers_fire", 90, 60, [](Painter& p) { Flowers(p, 3); });
}

void RegisterMapArt(World& world) {
    RegisterMapGroundArt(world);
    RegisterMapMarkerArt(world);
}

}  // namespace vo::art
