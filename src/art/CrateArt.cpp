// The wooden crate, in three states of wear so its hits left can be read at a glance (whole
// boards, cracked boards, splintered boards), and the jam that spreads under the fruit.
#include <cmath>
#include <vector>

#include "art/ArtKit.h"

namespace vo::art {

namespace {

const Color kWoodDark = Hex(0x4a2a12);
const Color kGap = Hex(0x2a170a);

// One plank of the crate's face, grained along its length.
void Plank(Painter& p, const RoundRect& plank, int seed) {
    p.Fill(plank, [seed](Vec2 q) {
        const float grain = Fractal({q.x * 0.02f, q.y * 0.22f}, 3, static_cast<uint32_t>(seed));
        const float light = Clamp01(1.1f - q.y / 150);
        return Mix(Mix(Hex(0x8a5426), Hex(0xd8a060), light), Hex(0x7a4820), .45f * grain);
    });
    p.Stroke(Grow(plank, -1.5f), 2, White(.18f));
}

// A crack as a jagged dark line with a lit lip beside it.
void Crack(Painter& p, std::vector<Vec2> pts, float w) {
    std::vector<Vec2> lip;
    lip.reserve(pts.size());
    for (Vec2 q : pts)
        lip.push_back(q + Vec2{1.2f, 1.2f});
    p.Fill(Polyline{lip, w * .6f}, Hex(0xf0c890, .55f));
    p.Fill(Polyline{std::move(pts), w}, kGap);
}

void Crate(Painter& p, int hitsLeft) {
    const RoundRect body{p.centre(), {52, 52}, 7};
    p.CastShadow(body, {0, 3}, 6, Black(.45f));
    p.Fill(Grow(body, 1.5f), kWoodDark);
    p.Fill(body, kGap);
    // Three planks across the face between the frame's rails.
    for (int i = 0; i < 3; ++i)
        Plank(p, RoundRect{{60, 36.f + 24 * i}, {40, 10.5f}, 2}, 11 + i);
    // The frame: top and bottom rails, side posts, and the cross brace that says "crate".
    for (const RoundRect& rail :
         {RoundRect{{60, 14}, {50, 7}, 3}, RoundRect{{60, 106}, {50, 7}, 3},
          RoundRect{{14, 60}, {7, 50}, 3}, RoundRect{{106, 60}, {7, 50}, 3}}) {
        p.Fill(Grow(rail, 1), kWoodDark);
        Plank(p, rail, 21);
    }
    const RoundRect brace{{60, 60}, {52, 7}, 3, -0.785f};
    p.Shadow(brace, {0, 2}, 3, Black(.4f));
    p.Fill(Grow(brace, 1), kWoodDark);
    Plank(p, brace, 31);
    // Nails at the corners.
    for (Vec2 c : {Vec2{14, 14}, Vec2{106, 14}, Vec2{14, 106}, Vec2{106, 106}}) {
        p.Fill(Circle{c, 3.6f}, Hex(0x3a3a40));
        p.Fill(Circle{c - Vec2{.8f, .8f}, 1.6f}, White(.6f));
    }
    if (hitsLeft <= 2) {
        // Cracked: two long splits through the planks.
        Crack(p, {{30, 28}, {38, 40}, {34, 50}, {44, 62}, {40, 74}}, 2.2f);
        Crack(p, {{88, 52}, {80, 64}, {86, 76}, {78, 92}}, 2.2f);
    }
    if (hitsLeft <= 1) {
        // Splintered: a plank broken open, the dark inside showing, and loose splinters.
        const Polygon hole{{46, 74}, {58, 68}, {72, 72}, {80, 82}, {66, 92}, {52, 90}, {42, 84}};
        p.Fill(Grow(hole, 1.5f), Hex(0xf0c890, .7f));
        p.Fill(hole, Hex(0x140a04));
        Crack(p, {{22, 84}, {34, 80}, {46, 82}}, 2.4f);
        Crack(p, {{64, 20}, {70, 34}, {66, 44}, {74, 56}}, 2.4f);
        Crack(p, {{96, 24}, {90, 36}, {98, 46}}, 2);
        for (const auto& [a, b] :
             {std::pair{Vec2{60, 70}, Vec2{50, 58}}, std::pair{Vec2{74, 76}, Vec2{90, 66}},
              std::pair{Vec2{54, 92}, Vec2{46, 104}}}) {
            p.Fill(Taper{a, b, 2.8f, .6f}, kWoodDark);
            p.Fill(Taper{a - Vec2{.6f, .6f}, b - Vec2{.6f, .6f}, 1.6f, .3f}, Hex(0xe0aa68));
        }
    }
    p.Stroke(Grow(body, -1), 2, White(.15f));
}

// Jam: a glossy berry-red puddle with a ragged rim, seeds and a shine, filling most of the
// square so it shows round a fruit standing on it.
void Jam(Painter& p) {
    std::vector<Vec2> rim;
    Scatter s(83);
    constexpr int kPoints = 40;
    for (int i = 0; i < kPoints; ++i) {
        const float a = 6.2832f * static_cast<float>(i) / kPoints;
        const float r = 50 + 4 * std::sin(a * 5 + 1) + s.Range(-2.5f, 2.5f);
        rim.push_back(Polar(p.centre(), r, a));
    }
    const auto blob = Grow(Polygon(rim), 1);
    p.Shadow(blob, {0, 2}, 4, Hex(0x30000c, .5f));
    p.Fill(Grow(blob, 1.5f), Hex(0x5a0818));
    p.Fill(blob, Paint::Radial({50, 46}, 64,
                               {{0, Hex(0xe83a5a)}, {.7f, Hex(0xb01838)}, {1, Hex(0x7a0c24)}}));
    // Drips over the rim show it is wet and sticky.
    for (const Vec2 d : {Vec2{24, 98}, Vec2{92, 100}, Vec2{104, 44}})
        p.Fill(Circle{d, 6}, Hex(0xb01838));
    for (int i = 0; i < 14; ++i) {
        const Vec2 q{s.Range(22, 98), s.Range(22, 98)};
        if (blob(q) > -4) continue;
        p.Fill(Ellipse{q, {2.2f, 1.3f}, s.Range(0, 3)}, Hex(0xffd080, .75f));
    }
    p.Fill(Intersect(Ellipse{{44, 34}, {26, 11}, -0.3f}, Grow(blob, -4)),
           Paint::Vertical(24, White(.65f), 44, White(0)));
    p.Fill(Circle{{86, 80}, 4}, White(.45f));
    p.Stroke(Grow(blob, -1), 2.5f, Hex(0xff8aa0, .5f));
}

}  // namespace

void RegisterCrateArt(World& world) {
    for (int hits = 1; hits <= 3; ++hits)
        AddSprite(world, "crate_" + std::to_string(hits), 120, 120,
                  [hits](Painter& p) { Crate(p, hits); });
    AddSprite(world, "jam", 120, 120, Jam);
}

}  // namespace vo::art
