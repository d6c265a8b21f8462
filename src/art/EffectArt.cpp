// Effects: the burst behind a clearing fruit, the beam of a striped fruit and a soft particle.
// They are painted near white so the game can tint them with a fruit colour.
#include <cmath>

#include "art/ArtKit.h"

namespace vo::art {

namespace {

void Burst(Painter& p) {
    const Vec2 c = p.centre();
    const float r = p.width() * 0.5f;
    p.Fill(Circle{c, r * .96f},
           Paint::Radial(c, r * .96f, {{0, White(.75f)}, {.4f, White(.35f)}, {1, White(0)}}));
    const auto rays = Star(c, r * .92f, r * .34f, 10, -kPi / 2);
    p.Fill(rays,
           Paint::Radial(c, r * .92f,
                         {{0, White()}, {.45f, Hex(0xfff6d0, .95f)}, {1, Hex(0xffe9a0, .25f)}}),
           3);
    p.Fill(Star(c, r * .62f, r * .26f, 10, -kPi / 2 + kPi / 10),
           Paint::Radial(c, r * .62f, {{0, White()}, {1, White(.55f)}}), 2);
    p.Fill(Circle{c, r * .24f},
           Paint::Radial(c, r * .26f, {{0, White()}, {.7f, White(.95f)}, {1, White(0)}}), 4);
    Scatter s(3);
    for (int i = 0; i < 10; ++i) {
        const Vec2 q = Polar(c, r * s.Range(.5f, .85f), s.Range(0, 2 * kPi));
        p.Fill(Star(q, r * s.Range(.04f, .08f), r * .02f, 4, 0), White(.9f));
    }
}

void Beam(Painter& p) {
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const float cy = h * 0.5f;
    // A soft glow across the whole strip, fading at both ends.
    p.Fill(RoundRect{p.centre(), {w * .5f, h * .5f}, 0}, [w, h, cy](Vec2 q) {
        const float dy = (q.y - cy) / (h * 0.22f);
        const float ends = Clamp01(std::min(q.x, w - q.x) / (w * 0.08f));
        return Hex(0xfff8e0, std::exp(-dy * dy) * ends * ends * 0.85f);
    });
    const float end = h * .5f;
    p.Fill(Capsule{{end, cy}, {w - end, cy}, h * .10f}, White(), 3);
    p.Fill(Capsule{{end, cy}, {w - end, cy}, h * .04f}, White());
    Scatter s(8);
    for (int i = 0; i < 28; ++i) {
        const Vec2 q{s.Range(h, w - h), cy + s.Range(-h * .32f, h * .32f)};
        p.Fill(Star(q, s.Range(3, 7), 1.2f, 4, 0), White(s.Range(.5f, .95f)));
    }
}

void Spark(Painter& p) {
    const Vec2 c = p.centre();
    const float r = p.width() * 0.5f;
    p.Fill(
        Circle{c, r},
        Paint::Radial(c, r, {{0, White()}, {.25f, White(.9f)}, {.6f, White(.3f)}, {1, White(0)}}));
}

// The ring round a fruit chosen by a tap: a bright band between two dark rims with four notches,
// seen on every fruit and tile colour alike.
void SelectionRing(Painter& p) {
    const Vec2 c = p.centre();
    const float r = p.width() * 0.5f;
    const RoundRect ring{c, {r * .84f, r * .84f}, r * .3f};
    p.Glow(Outline(ring, r * .06f), r * .08f, White(.45f));
    p.Fill(Outline(ring, r * .11f), Hex(0x2a1640));
    p.Fill(Outline(ring, r * .06f), White());
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * kPi / 2;
        const Vec2 out = Polar(c, r * .94f, a), in = Polar(c, r * .72f, a);
        p.Fill(Capsule{out, in, r * .06f}, Hex(0x2a1640));
        p.Fill(Capsule{out, in, r * .03f}, White());
    }
}

}  // namespace

void RegisterEffectArt(World& world) {
    AddSprite(world, "explosion", 220, 220, Burst);
    AddSprite(world, "stripes_effect", 1200, 72, Beam);
    AddSprite(world, "spark", 32, 32, Spark);
    AddSprite(world, "selection_ring", 160, 160, SelectionRing);
}

}  // namespace vo::art
