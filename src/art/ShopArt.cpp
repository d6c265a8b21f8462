// Pictures of the shops and the start screen: coin packs that grow from a small stack to a heap,
// the life refill, the boost offers that have no board piece to show, and the icons of the start
// screen's extra buttons (more games, rating, leaving).
#include <cmath>

#include "art/ArtKit.h"

namespace vo::art {

namespace {

// One coin lying at `c`, `r` pixels across its face, seen a little from above.
void Coin(Painter& p, Vec2 c, float r) {
    // The rim is the face's ellipse moved down by 0.16 r. Painted first, it stays visible only as
    // a crescent under the face, which reads as the coin's thickness.
    const Ellipse rim{{c.x, c.y + r * 0.16f}, {r, r * 0.62f}, 0};
    const Ellipse face{c, {r, r * 0.62f}, 0};
    p.Shadow(rim, {0, r * 0.1f}, r * 0.25f, Black(.3f));
    p.Fill(rim, Hex(0x9a6208));
    p.Fill(face, Paint::Radial({c.x - r * 0.3f, c.y - r * 0.25f}, r * 1.4f,
                               {{0, Hex(0xfff2a0)}, {.5f, Hex(0xf4b820)}, {1, Hex(0xc88a10)}}));
    p.Stroke(Ellipse{c, {r * 0.74f, r * 0.44f}, 0}, std::max(1.f, r * 0.07f), Hex(0xc88a10, .9f));
}

// Coins piled by pack size: a short stack, two stacks, a heap, a heap with a sack.
void CoinPack(Painter& p, int size) {
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const float r = w * 0.17f;
    // The seed depends on size alone (20, 37, 54 and 71 for sizes 1 to 4), so each pack has its
    // own scatter of coins.
    Scatter s(static_cast<uint32_t>(size) * 17u + 3u);
    const int stacks = size == 1 ? 1 : size == 2 ? 2 : size == 3 ? 3 : 4;
    const int tall = size == 1 ? 3 : size == 2 ? 4 : size == 3 ? 5 : 6;
    // The sack goes down before any coin so that the stacks stand in front of it.
    if (size == 4) {
        const auto sack = Blend(Circle{{w * 0.5f, h * 0.5f}, w * 0.3f},
                                Capsule{{w * 0.5f, h * 0.18f}, {w * 0.5f, h * 0.3f}, w * 0.08f}, 8);
        p.Shadow(sack, {0, 4}, 8, Black(.3f));
        p.Fill(sack, Paint::Radial({w * 0.4f, h * 0.4f}, w * 0.45f,
                                   {{0, Hex(0xd8a868)}, {1, Hex(0x8a5a2a)}}));
        p.Fill(Capsule{{w * 0.4f, h * 0.3f}, {w * 0.6f, h * 0.3f}, w * 0.03f}, Hex(0x5a3a18));
    }
    for (int k = 0; k < stacks; ++k) {
        // Stack centres run from 0.22 to 0.78 of the width; four stacks land near 0.22, 0.41, 0.59
        // and 0.78. A single stack is handled apart because stacks - 1 would be a zero divisor.
        const float x = stacks == 1 ? w * 0.5f : w * (0.22f + 0.56f * k / (stacks - 1));
        // Odd stacks stand a little higher on the picture and hold one coin fewer, which makes
        // them look set back. Size 3 gives stacks of 5, 4 and 5 coins.
        const float base = h * (0.84f - (k % 2) * 0.05f);
        const int n = tall - (k % 2);
        // Coins are drawn from the bottom up, so each one covers part of the coin beneath it.
        for (int i = 0; i < n; ++i)
            Coin(p, {x + s.Range(-2, 2), base - static_cast<float>(i) * r * 0.36f}, r);
    }
    // Loose coins come last to lie in front of the stacks: 6 for size 3 and 8 for size 4.
    if (size >= 3)
        for (int i = 0; i < size * 2; ++i)
            Coin(p, {s.Range(w * 0.15f, w * 0.85f), s.Range(h * 0.82f, h * 0.9f)}, r * 0.8f);
}

void LifeRefill(Painter& p) {
    // Every position is a fraction of the width and the height is not read, so the layout expects
    // a square canvas.
    const float w = static_cast<float>(p.width());
    const auto heart = Heart({w * 0.46f, w * 0.48f}, w * 0.36f);
    p.Shadow(heart, {0, 6}, 12, Black(.35f));
    // The dark heart is 6 pixels larger and painted first, so only a border of it shows around the
    // red one.
    p.Fill(Grow(heart, 6), Hex(0x8a1018));
    p.Fill(heart, Paint::Radial({w * 0.34f, w * 0.3f}, w * 0.6f,
                                {{0, Hex(0xff9a9a)}, {.55f, Hex(0xe8323c)}, {1, Hex(0xa81820)}}));
    // Cutting the tilted highlight with the heart keeps it from spilling over the outline.
    p.Fill(Intersect(Ellipse{{w * 0.32f, w * 0.3f}, {w * 0.1f, w * 0.06f}, -0.7f}, heart),
           White(.75f), 3);
    const Vec2 b{w * 0.76f, w * 0.7f};
    p.Shadow(Circle{b, w * 0.15f}, {0, 3}, 6, Black(.35f));
    p.Fill(Circle{b, w * 0.15f},
           Paint::Vertical(b.y - w * 0.15f, Hex(0x7ad86a), b.y + w * 0.15f, Hex(0x2f8a32)));
    // Two crossed bars of equal size, one lying and one standing, form the plus sign.
    p.Fill(
        Union(RoundRect{b, {w * 0.09f, w * 0.025f}, 3}, RoundRect{b, {w * 0.025f, w * 0.09f}, 3}),
        White());
}

// A round badge of one colour for a boost picture.
void Badge(Painter& p, Color base) {
    // Fixed coordinates for a 128 pixel canvas: radius 54 plus the 4 pixel border reaches 58 from
    // the centre, leaving 6 pixels at each side.
    const Circle disc{{64, 64}, 54};
    p.Shadow(disc, {0, 4}, 8, Black(.35f));
    p.Fill(Grow(disc, 4), Shade(base, -.45f));
    p.Fill(disc, Paint::Radial({46, 40}, 90, {{0, Shade(base, .35f)}, {1, Shade(base, -.2f)}}));
}

// Paints a pale symbol on a badge, so Badge has to run first. It is a template because each
// combination of shapes can have its own type.
template <class S>
void Mark(Painter& p, const S& shape) {
    p.CastShadow(shape, {0, 3}, 5, Black(.35f));
    p.Fill(shape, Paint::Vertical(20, White(), 108, Hex(0xe8e4f4)));
}

void MovesBoost(Painter& p) {
    Badge(p, Hex(0x4aa84a));
    // Two chevrons: more steps ahead.
    const auto chevron = [](float x) {
        // The tip is 46 right of x and the notch 24. With x at 26 and 58 the first tip ends at 72
        // and the second notch starts at 82, so a 10 pixel gap keeps the chevrons apart.
        return Polygon{{x, 36}, {x + 22, 36}, {x + 46, 64}, {x + 22, 92}, {x, 92}, {x + 24, 64}};
    };
    Mark(p, Union(chevron(26), chevron(58)));
}

void TimeBoost(Painter& p) {
    Badge(p, Hex(0x4a8fe8));
    // Subtracting radius 29 from 36 leaves a ring 7 pixels wide. The button above ends at y 30,
    // just where the ring begins.
    const auto face = Subtract(Circle{{64, 66}, 36}, Circle{{64, 66}, 29});
    Mark(p, Union(face, Capsule{{64, 66}, {64, 44}, 4}, Capsule{{64, 66}, {80, 74}, 4},
                  RoundRect{{64, 24}, {10, 6}, 3}));
}

void BombBoost(Painter& p) {
    Badge(p, Hex(0xe8623a));
    // The bomb sits low and left of the badge's centre to leave room for the neck, fuse and spark
    // at the upper right.
    const Circle bomb{{60, 72}, 30};
    p.Shadow(bomb, {0, 3}, 5, Black(.4f));
    p.Fill(bomb, Paint::Radial({50, 62}, 40, {{0, Hex(0x6a6a7a)}, {1, Hex(0x1a1a24)}}));
    p.Fill(RoundRect{{78, 44}, {9, 7}, 2, -0.7f}, Hex(0x3a3a48));
    p.Fill(Polyline{{{82, 40}, {90, 30}, {96, 28}}, 2.5f}, Hex(0xc8a070));
    p.Glow(Circle{{98, 26}, 4}, 8, Hex(0xffe27a, .8f));
    p.Fill(Star({98, 26}, 9, 4, 5), Hex(0xfff2b0));
    p.Fill(Ellipse{{50, 60}, {8, 5}, -0.7f}, White(.45f), 2);
}

void HandBoost(Painter& p) {
    Badge(p, Hex(0x9a5ae0));
    // One capsule reaches up to y 22 while its neighbours stop near 50, which gives a pointing
    // finger.
    const auto hand = Union(RoundRect{{66, 80}, {22, 20}, 10}, Capsule{{56, 70}, {56, 30}, 8},
                            Capsule{{68, 66}, {68, 56}, 7}, Capsule{{80, 68}, {80, 60}, 7},
                            Capsule{{46, 84}, {38, 70}, 7});
    Mark(p, hand);
}

void MixBoost(Painter& p) {
    Badge(p, Hex(0xf2c230));
    const Color colours[] = {Hex(0xe8424a), Hex(0x5fb84a), Hex(0x4a8fe8), Hex(0x9a5ae0),
                             Hex(0xf08a2a)};
    for (int i = 0; i < 5; ++i) {
        // The dots are 72 degrees apart, starting at the top because y grows downward.
        // Neighbouring centres are about 33 pixels apart, so dots of radius 13 do not touch.
        const Vec2 c = Polar({64, 64}, 28, -kPi / 2 + 2 * kPi * static_cast<float>(i) / 5);
        p.Shadow(Circle{c, 13}, {0, 2}, 4, Black(.35f));
        p.Fill(Circle{c, 13}, colours[i]);
        p.Fill(Circle{{c.x - 4, c.y - 4}, 4}, White(.5f), 2);
    }
}

template <class S>
void WhiteIcon(Painter& p, const S& outline) {
    // The outline is wrapped in a Sampled once, and the shadow, the dark rim and the fill all draw
    // from that one shape.
    const Sampled shape(outline, 1.5f, 10);
    p.CastShadow(shape, {0, 3}, 6, Black(.35f));
    p.Fill(Grow(shape, 1.5f), Hex(0x3a2a50, .35f));
    p.Fill(shape, Paint::Vertical(8, White(), 88, Hex(0xe8e4f4)));
}

void MoreIcon(Painter& p) {
    // Squares 26 wide with centres 32 apart leave gaps of 6, and the block is centred on the 96
    // pixel canvas.
    WhiteIcon(p, Union(RoundRect{{32, 32}, {13, 13}, 5}, RoundRect{{64, 32}, {13, 13}, 5},
                       RoundRect{{32, 64}, {13, 13}, 5}, RoundRect{{64, 64}, {13, 13}, 5}));
}

void RateIcon(Painter& p) {
    WhiteIcon(p, Subtract(Grow(Star({48, 52}, 38, 16, 5), 3), Grow(Star({48, 54}, 18, 8, 5), 1)));
}

void ExitIcon(Painter& p) {
    // The inner rectangle is 7 smaller on each side, leaving an even frame. The arrow starts in
    // its hollow and crosses the right-hand post.
    const auto door = Subtract(RoundRect{{36, 48}, {20, 32}, 4}, RoundRect{{36, 48}, {13, 25}, 2});
    const auto arrow =
        Union(Capsule{{44, 48}, {74, 48}, 4.5f}, Polygon{{66, 34}, {86, 48}, {66, 62}});
    WhiteIcon(p, Union(door, arrow));
}

}  // namespace

// Boost and icon painters use fixed coordinates, so their 128 and 96 pixel sizes here must match
// them; the coin packs take their layout from the canvas. The loop's size is captured by value,
// giving each sprite its own pack.
void RegisterShopArt(World& world) {
    for (int size = 1; size <= 4; ++size)
        AddSprite(world, "coin_pack_" + std::to_string(size), 170, 150,
                  [size](Painter& p) { CoinPack(p, size); });
    AddSprite(world, "life_refill", 220, 220, LifeRefill);
    AddSprite(world, "boost_moves", 128, 128, MovesBoost);
    AddSprite(world, "boost_time", 128, 128, TimeBoost);
    AddSprite(world, "boost_bomb", 128, 128, BombBoost);
    AddSprite(world, "boost_hand", 128, 128, HandBoost);
    AddSprite(world, "boost_mix", 128, 128, MixBoost);
    AddSprite(world, "icon_more", 96, 96, MoreIcon);
    AddSprite(world, "icon_rate", 96, 96, RateIcon);
    AddSprite(world, "icon_exit", 96, 96, ExitIcon);
}

}  // namespace vo::art
