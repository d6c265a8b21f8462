// The colour bomb, the two ingredients and the five-second bonus badge.
#include <cmath>

#include "art/Art.h"
#include "art/FruitLook.h"

namespace vo::art {

namespace {

// A fully saturated colour around the colour wheel (h in turns).
Color Hue(float h) {
    // The cast cuts towards zero, so a negative turn keeps its sign here and the next line lifts
    // it: -.25 becomes .75. Bomb relies on this, as half of its angles are negative.
    h -= static_cast<float>(static_cast<int>(h));
    if (h < 0) h += 1;
    // Each channel is a clamped triangle wave over six sectors, with green and blue a third of a
    // turn apart. For h = .75, h * 6 is 4.5, which gives r = .5, g = 0 and b = 1, a violet.
    const float r = Clamp01(std::fabs(h * 6 - 3) - 1), g = Clamp01(2 - std::fabs(h * 6 - 2)),
                b = Clamp01(2 - std::fabs(h * 6 - 4));
    return Color(r, g, b);
}

// Layers go on back to front: halo, shadow, dark edge, sphere, rim, sparkles, gloss. Moving one
// changes what it covers.
void Bomb(Painter& p) {
    const Frame f = Frame::Of(p);
    const Vec2 c = f.P(.5f, .54f);
    const Circle sphere{c, f.L(.36f)};
    // A rainbow halo hints that it clears any colour.
    p.Fill(Circle{c, f.L(.46f)}, [c, f](Vec2 q) {
        const float a = std::atan2(q.y - c.y, q.x - c.x) / (2 * kPi);
        // Full strength up to .36, the sphere's own radius, then down to zero at .46, so the whole
        // fade shows outside the ball. Halfway, at .41, fade is .5 and its square leaves a quarter
        // of the opacity.
        const float fade = Clamp01((f.L(.46f) - Distance(q, c)) / f.L(.1f));
        return Hue(a).WithAlpha(.55f * fade * fade);
    });
    GroundShadow(p, sphere, f);
    p.Fill(Grow(sphere, f.L(.018f)), Hex(0x07050d));
    p.Fill(
        sphere,
        Paint::Radial(
            f.P(.38f, .38f), f.L(.55f),
            {{0, Hex(0x6a5a96)}, {.35f, Hex(0x2e2450)}, {.8f, Hex(0x120d22)}, {1, Hex(0x07050d)}}));
    // A coloured rim light around the edge.
    p.Fill(
        Intersect(sphere, Grow(Outline(sphere, f.L(.05f)), 0)),
        [c](Vec2 q) {
            const float a = std::atan2(q.y - c.y, q.x - c.x) / (2 * kPi);
            // The .15 turn offset keeps the rim from matching the halo colour right behind it.
            return Hue(a + .15f).WithAlpha(.55f);
        },
        f.L(.04f));
    // Sparkles in the six fruit colours.
    Scatter s(77);
    for (int i = 0; i < 14; ++i) {
        // The square root spreads sparkles evenly by area; a plain random radius would crowd them
        // at the centre. A draw of .25 lands at half the full radius.
        const float ang = s.Range(0, 2 * kPi), rad = f.L(.30f) * std::sqrt(s.Next());
        const Vec2 q = Polar(c, rad, ang);
        const Color col = Shade(FruitColor(i % 6), .25f);
        const float size = f.L(s.Range(.04f, .075f));
        p.Fill(Circle{q, size * 1.4f},
               Paint::Radial(q, size * 1.4f, {{0, col.WithAlpha(.7f)}, {1, col.WithAlpha(0)}}));
        // Even steps take one more random draw than odd ones, so changing this test also moves the
        // later sparkles. Stars get fruit colours 0, 2 and 4, dots 1, 3 and 5.
        if (i % 2 == 0)
            p.Fill(Star(q, size, size * .28f, 4, s.Range(0, 1)), Mix(col, White(), .5f));
        else
            p.Fill(Circle{q, size * .35f}, Mix(col, White(), .6f));
    }
    const Vec2 h = f.P(.38f, .34f);
    p.Fill(Ellipse{h, {f.L(.14f), f.L(.075f)}, -0.6f},
           Paint::Linear(h - Vec2{0, f.L(.08f)}, h + Vec2{0, f.L(.08f)},
                         {{0, White(.8f)}, {1, White(.05f)}}),
           f.L(.015f));
    p.Fill(Circle{f.P(.52f, .30f), f.L(.02f)}, White(.8f), 2);
}

// Criss-cross lines for the acorn's cap.
Color Weave(Vec2 q, float spacing, Color base) {
    const float u = std::fabs(std::fmod(q.x + q.y, spacing) / spacing - .5f);
    // fmod keeps the sign of its first argument, and q.x - q.y is negative below the diagonal.
    // With spacing 10, a difference of -3 would give .8 and never count as a line; adding 1000
    // gives 997, remainder 7, and so .2.
    const float v = std::fabs(std::fmod(q.x - q.y + 1000, spacing) / spacing - .5f);
    const float line = std::min(u, v);
    // Values under .12 on either side of the middle darken 24% of each period, in both diagonal
    // directions.
    return Shade(base, line < .12f ? -.35f : .05f);
}

void Acorn(Painter& p) {
    const Frame f = Frame::Of(p);
    const auto nut = Teardrop(f.P(.5f, .56f), f.L(.27f), f.P(.5f, .93f));
    GroundShadow(p, nut, f);
    p.Fill(Grow(nut, f.L(.016f)), Hex(0x6a3f08));
    p.Fill(
        nut,
        Paint::Radial(
            f.P(.40f, .52f), f.L(.45f),
            {{0, Hex(0xfff1a8)}, {.3f, Hex(0xffd34d)}, {.75f, Hex(0xdb9a1c)}, {1, Hex(0x9c6410)}}));
    p.Fill(Intersect(Ellipse{f.P(.40f, .62f), {f.L(.06f), f.L(.13f)}, 0.2f}, nut), White(.45f),
           f.L(.03f));
    const Ellipse cap{f.P(.5f, .38f), {f.L(.34f), f.L(.17f)}, 0};
    // The circle lifts the cap's top from .21 to .18, giving it a low dome.
    const auto capShape = Union(cap, Circle{f.P(.5f, .30f), f.L(.12f)});
    p.Shadow(capShape, {0, f.L(.02f)}, f.L(.04f), Black(.35f));
    p.Fill(Grow(capShape, f.L(.016f)), Hex(0x3a2210));
    p.Fill(capShape, [f](Vec2 q) {
        const Color shaded =
            Mix(Hex(0xa8703a), Hex(0x6a4020), Clamp01((q.y - f.L(.2f)) / f.L(.35f)));
        return Weave(q, f.L(.07f), shaded);
    });
    p.Fill(Intersect(Ellipse{f.P(.42f, .30f), {f.L(.14f), f.L(.05f)}, -0.2f}, capShape), White(.3f),
           f.L(.02f));
    // The stem comes last because its foot, at .24, lies inside the cap.
    Stem(p, f.P(.5f, .24f), f.P(.56f, .08f), f);
}

void Walnut(Painter& p) {
    const Frame f = Frame::Of(p);
    // The small circle barely clears the ellipse's top, and the blend melts it into a soft tip.
    const auto shell = Blend(Ellipse{f.P(.5f, .55f), {f.L(.33f), f.L(.36f)}, 0},
                             Circle{f.P(.5f, .20f), f.L(.04f)}, f.L(.06f));
    GroundShadow(p, shell, f);
    p.Fill(Grow(shell, f.L(.016f)), Hex(0x3b220e));
    p.Fill(shell, [f](Vec2 q) {
        // Ridges of a noise, embossed (lit from the upper left), are the shell's wrinkles; the
        // radial term keeps it round.
        auto ridges = [&f](Vec2 at) {
            const float n = Fractal(at * (7.f / f.s), 3, 9);
            // Folds the noise into crests: 1 where n is .5, falling to 0 at either extreme; n = .4
            // gives .8.
            return 1 - std::fabs(n * 2 - 1);
        };
        const float step = f.L(.012f);
        const float relief = (ridges(q - Vec2{step, step}) - ridges(q + Vec2{step, step})) * 2.2f;
        const float light = Clamp01(1.1f - Distance(q, f.P(.38f, .38f)) / f.L(.6f));
        const Color base = Mix(Hex(0x7a4822), Hex(0xd8a46a), light);
        // The clamp keeps steep wrinkles from turning black or washing out the base colour.
        return Shade(base, std::clamp(relief, -.45f, .35f));
    });
    std::vector<Vec2> seam;
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24;
        seam.push_back(f.P(.5f + .018f * std::sin(t * 18), .2f + .7f * t));
    }
    // Clipping to the shell keeps the seam's stroke from spilling past the outline.
    p.Fill(Intersect(Polyline{seam, f.L(.022f)}, shell), Hex(0x4a2a10));
    p.Fill(Intersect(Shift(Polyline{seam, f.L(.008f)}, {-f.L(.02f), 0}), shell),
           Hex(0xe8b880, .7f));
    const Vec2 h = f.P(.36f, .34f);
    p.Fill(Intersect(Ellipse{h, {f.L(.10f), f.L(.06f)}, -0.6f}, shell), White(.35f), f.L(.03f));
}

void FiveSeconds(Painter& p) {
    const Frame f = Frame::Of(p);
    const Vec2 c = f.P(.5f, .5f);
    const Circle badge{c, f.L(.43f)};
    p.CastShadow(badge, {0, f.L(.03f)}, f.L(.06f), Black(.4f));
    p.Fill(Grow(badge, f.L(.04f)), White());
    p.Fill(badge, Paint::Radial(f.P(.38f, .34f), f.L(.6f),
                                {{0, Hex(0x3fd6c6)}, {.6f, Hex(0x139c96)}, {1, Hex(0x0a6266)}}));
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 12;
        // Steps 0, 3, 6 and 9 reach further inwards, making ticks twice as long, as on a clock
        // face.
        p.Fill(
            Capsule{Polar(c, f.L(.36f), a), Polar(c, f.L(i % 3 == 0 ? .30f : .33f), a), f.L(.016f)},
            White(.7f));
    }
    const float w = f.L(.055f);
    auto plus = Union(Capsule{f.P(.19f, .52f), f.P(.37f, .52f), w * .85f},
                      Capsule{f.P(.28f, .43f), f.P(.28f, .61f), w * .85f});
    // Point order matters: the top bar runs right to left, then down, and the arc continues the
    // same stroke from just below the last corner.
    std::vector<Vec2> five{f.P(.68f, .30f), f.P(.48f, .30f), f.P(.46f, .47f)};
    for (Vec2 q : ArcPoints(f.P(.57f, .60f), f.L(.14f), -2.35f, 2.5f, 24))
        five.push_back(q);
    // Joining both signs into one shape gives them a single shadow and fill, so neither casts a
    // shadow on the other.
    auto text = Union(plus, Polyline{five, w});
    p.Shadow(text, {0, f.L(.025f)}, f.L(.03f), Hex(0x063a3c, .8f));
    p.Fill(text, White());
    p.Fill(Intersect(Ellipse{f.P(.4f, .24f), {f.L(.25f), f.L(.1f)}, -0.3f}, badge), White(.3f),
           f.L(.04f));
}

}  // namespace

void RegisterPieceArt(World& world) {
    AddSprite(world, "item_bomb", 160, 160, Bomb);
    AddSprite(world, "ingredient_1", 160, 160, Acorn);
    AddSprite(world, "ingredient_2", 160, 160, Walnut);
    // Drawn at twice the usual density: it is shown small, over a fruit.
    AddSprite(world, "bonus_5sec", 64, 64, FiveSeconds, 200);
}

}  // namespace vo::art
