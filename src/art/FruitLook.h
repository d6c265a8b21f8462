// The common look of the board's pieces: soft ground shadow, dark rim, glossy shaded body, stems,
// leaves and embossed white marks. Internal to src/art.
#pragma once

#include "art/ArtKit.h"

namespace vo::art {

// The shadow a piece casts below itself. The part under the body is never seen, so it is cut
// out (a little inside the edge, where the body is fully opaque) to save the work.
template <class S>
void GroundShadow(Painter& p, const S& body, Frame f) {
    p.CastShadow(body, {0, f.L(.035f)}, f.L(.08f), Black(.30f));
}

// A glossy, round-looking body: a dark rim, a radial shade lit from `light` (unit coordinates), a
// light bounce on the lower edge and a soft highlight.
template <class S>
void GlossyBody(Painter& p, const S& body, Color base, Frame f, Vec2 light) {
    p.Fill(Subtract(Grow(body, f.L(.016f)), Grow(body, -f.L(.01f))), Shade(base, -.6f));
    p.Fill(body, Paint::Radial(f.P(light.x, light.y), f.L(.62f),
                               {{0, Shade(base, .55f)},
                                {.32f, Shade(base, .12f)},
                                {.72f, base},
                                {1, Shade(base, -.35f)}}));
    p.Fill(Subtract(body, Shift(body, {-f.L(.015f), -f.L(.03f)})),
           Shade(base, .35f).WithAlpha(.55f), f.L(.02f));
    const Vec2 h = f.P(light.x - .02f, light.y - .07f);
    p.Fill(Intersect(Ellipse{h, {f.L(.15f), f.L(.075f)}, -0.55f}, Grow(body, -f.L(.035f))),
           Paint::Linear(h - Vec2{0, f.L(.08f)}, h + Vec2{0, f.L(.08f)},
                         {{0, White(.9f)}, {1, White(.12f)}}),
           f.L(.012f));
    p.Fill(Intersect(Circle{h + Vec2{f.L(.12f), f.L(.05f)}, f.L(.022f)}, body), White(.75f),
           f.L(.012f));
}

inline void Stem(Painter& p, Vec2 from, Vec2 to, Frame f) {
    p.Fill(Capsule{from, to, f.L(.034f)}, Hex(0x3d2412));
    p.Fill(Capsule{from, to, f.L(.022f)},
           Paint::Linear(from, to, {{0, Hex(0x6b4226)}, {1, Hex(0x8d5a34)}}));
}

inline void LeafOn(Painter& p, Vec2 base, Vec2 tip, float width, Color c, Frame f) {
    const auto leaf = Leaf(base, tip, width);
    p.Shadow(leaf, {0, f.L(.015f)}, f.L(.03f), Black(.22f));
    p.Fill(Grow(leaf, f.L(.014f)), Shade(c, -.6f));
    const Vec2 side = Vec2{-(tip - base).y, (tip - base).x} * 0.25f;
    p.Fill(leaf,
           Paint::Linear(base + side, base - side, {{0, Shade(c, .35f)}, {1, Shade(c, -.2f)}}));
    p.Fill(Capsule{base + (tip - base) * .08f, base + (tip - base) * .8f, f.L(.007f)},
           Shade(c, .45f).WithAlpha(.8f));
}

// An embossed white symbol in a dark rim: readable on every fruit colour, the light ones too,
// and to every colour vision.
template <class S>
void Mark(Painter& p, const S& shape, Frame f) {
    p.Shadow(shape, {0, f.L(.012f)}, f.L(.025f), Black(.32f));
    p.Fill(Grow(shape, f.L(.016f)), Black(.62f), 1.2f);
    const Box b = shape.bounds();
    p.Fill(shape, Paint::Linear({0, b.y0}, {0, b.y1}, {{0, White(.97f)}, {1, White(.80f)}}), 1.2f);
}

// The striped and gift-box variants of a fruit.
void PaintStriped(Painter& p, int color, bool horizontal);
void PaintPackage(Painter& p, int color);

}  // namespace vo::art
