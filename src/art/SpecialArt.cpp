// Striped fruits (bold white bands across or along) and gift-wrapped fruits (a clear film, a
// ribbon across and along, a bow on top).
#include "art/Art.h"
#include "art/FruitCache.h"
#include "art/FruitLook.h"

namespace vo::art {

void PaintStriped(Painter& p, int color, bool horizontal) {
    const Frame f = Frame::Of(p);
    // A bright halo tells a special piece at a glance.
    p.Fill(Subtract(Circle{f.P(.5f, .54f), f.L(.46f)}, Circle{f.P(.5f, .54f), f.L(.22f)}),
           Paint::Radial(f.P(.5f, .54f), f.L(.46f),
                         {{0, White(.5f)}, {.7f, White(.3f)}, {1, White(0)}}));
    const FruitCache::Entry& fruit = FruitCache::Get(color, p);
    p.Draw(fruit.fruit, {0, 0});

    Painter bands = p.Blank();
    const Vec2 c = f.P(.5f, .55f);
    const float angle = horizontal ? 0 : kPi / 2;
    for (float k : {-1.f, 1.f}) {
        const Vec2 at = c + Rotate({0, k * f.L(.14f)}, angle);
        const RoundRect band{at, {f.L(.6f), f.L(.058f)}, f.L(.05f), angle};
        bands.Shadow(band, Rotate({0, f.L(.012f)}, 0), f.L(.03f), Black(.35f));
        // A dark edge keeps the band apart from a light fruit.
        bands.Fill(Grow(band, f.L(.016f)), Black(.62f), 1.2f);
        bands.Fill(band, Paint::Linear(at - Rotate({0, f.L(.05f)}, angle),
                                       at + Rotate({0, f.L(.05f)}, angle),
                                       {{0, White()}, {.6f, White(.95f)}, {1, Hex(0xdde6ff)}}));
        bands.Fill(
            RoundRect{
                at - Rotate({0, f.L(.022f)}, angle), {f.L(.6f), f.L(.012f)}, f.L(.01f), angle},
            White(.9f));
    }
    bands.MaskBy(fruit.body);
    p.Draw(bands, {0, 0});
    PaintFruitMark(p, color, f);
}

void PaintPackage(Painter& p, int color) {
    const Frame f = Frame::Of(p);
    // The fruit itself, wrapped: the wrap follows its outline, so every gift keeps the silhouette
    // of its fruit and the gifts differ as the fruits do.
    const FruitCache::Entry& fruit = FruitCache::Get(color, p);
    p.Draw(fruit.fruit, {0, 0});

    const Color ribbon = Hex(0xfff3d6), ribbonShade = Hex(0xe0b45a);
    Painter wrap = p.Blank();
    // A clear film with a cool sheen over the whole fruit.
    wrap.Fill(RoundRect{f.P(.5f, .5f), {f.L(.5f), f.L(.5f)}, 0},
              Paint::Linear(f.P(.2f, .2f), f.P(.8f, .95f),
                            {{0, White(.38f)}, {.45f, White(.08f)}, {1, White(.22f)}}));
    // The ribbon across and along, each in a dark edge so it reads on every fruit colour.
    const Vec2 c = f.P(.5f, .56f);
    for (const RoundRect& band :
         {RoundRect{c, {f.L(.066f), f.L(.5f)}, 0}, RoundRect{c, {f.L(.5f), f.L(.066f)}, 0}}) {
        wrap.Fill(Grow(band, f.L(.016f)), Black(.62f), 1.2f);
        wrap.Fill(band, Paint::Linear(band.c - Vec2{f.L(.05f), f.L(.05f)},
                                      band.c + Vec2{f.L(.05f), f.L(.05f)},
                                      {{0, ribbon}, {.5f, White()}, {1, ribbon}}));
    }
    wrap.MaskBy(fruit.body);
    p.Draw(wrap, {0, 0});
    PaintFruitMark(p, color, f);  // the fruit's mark stays on top of the ribbon's knot
    // The bow on top.
    const Vec2 knot = f.P(.5f, .22f);
    const Color bow = Hex(0xfff0c8);
    for (float s : {-1.f, 1.f}) {
        const auto loop = Teardrop(knot + Vec2{s * f.L(.13f), -f.L(.03f)}, f.L(.085f), knot);
        p.Shadow(loop, {0, f.L(.012f)}, f.L(.025f), Black(.3f));
        p.Fill(Grow(loop, f.L(.012f)), ribbonShade);
        p.Fill(loop, Paint::Radial(knot + Vec2{s * f.L(.12f), -f.L(.06f)}, f.L(.12f),
                                   {{0, White()}, {1, bow}}));
        p.Fill(Circle{knot + Vec2{s * f.L(.12f), -f.L(.03f)}, f.L(.03f)},
               ribbonShade.WithAlpha(.7f), 3);
        const Polygon tail{knot, knot + Vec2{s * f.L(.06f), f.L(.16f)},
                           knot + Vec2{s * f.L(.12f), f.L(.13f)}};
        p.Fill(Grow(tail, f.L(.01f)), ribbonShade);
        p.Fill(tail, bow);
    }
    p.Fill(Circle{knot, f.L(.05f)}, ribbonShade);
    p.Fill(Circle{knot, f.L(.038f)},
           Paint::Radial(knot - Vec2{f.L(.015f), f.L(.015f)}, f.L(.05f), {{0, White()}, {1, bow}}));
}

}  // namespace vo::art
