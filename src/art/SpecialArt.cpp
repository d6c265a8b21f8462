// Striped fruits (bold white bands across or along) and fruits in a clear gift box with a bow.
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
    const FruitCache::Entry& fruit = FruitCache::Get(color, std::min(p.width(), p.height()));
    p.Draw(fruit.fruit, {0, 0});

    Painter bands(p.width(), p.height());
    const Vec2 c = f.P(.5f, .55f);
    const float angle = horizontal ? 0 : kPi / 2;
    for (float k : {-1.f, 1.f}) {
        const Vec2 at = c + Rotate({0, k * f.L(.14f)}, angle);
        const RoundRect band{at, {f.L(.6f), f.L(.046f)}, f.L(.04f), angle};
        bands.Shadow(band, Rotate({0, f.L(.012f)}, 0), f.L(.03f), Black(.35f));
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
    const Color base = FruitColor(color);
    const RoundRect box{f.P(.5f, .57f), {f.L(.40f), f.L(.36f)}, f.L(.11f)};
    p.CastShadow(box, {0, f.L(.035f)}, f.L(.08f), Black(.35f));
    // The back of the box and the ribbon behind the fruit.
    p.Fill(Grow(box, f.L(.016f)), Shade(base, -.6f));
    p.Fill(box, Paint::Linear(f.P(.5f, .2f), f.P(.5f, .95f),
                              {{0, Shade(base, -.2f)}, {1, Shade(base, -.55f)}}));
    const Color ribbon = Hex(0xfff3d6), ribbonShade = Hex(0xe0b45a);
    auto ribbons = Intersect(Union(RoundRect{f.P(.5f, .57f), {f.L(.07f), f.L(.5f)}, 0},
                                   RoundRect{f.P(.5f, .57f), {f.L(.5f), f.L(.07f)}, 0}),
                             box);
    p.Fill(ribbons, Paint::Linear(f.P(.44f, 0), f.P(.56f, 0),
                                  {{0, ribbonShade}, {.5f, ribbon}, {1, ribbonShade}}));
    // The fruit inside, a little smaller, then the clear front with its shine.
    p.Draw(FruitCache::Get(color, std::min(p.width(), p.height())).fruit, f.P(.16f, .24f), .68f);
    p.Fill(box, Paint::Linear(f.P(.2f, .2f), f.P(.8f, .95f),
                              {{0, White(.34f)}, {.45f, White(.06f)}, {1, White(.16f)}}));
    p.Fill(Intersect(Polygon{f.P(.18f, .30f), f.P(.36f, .24f), f.P(.18f, .80f)},
                     Grow(box, -f.L(.03f))),
           White(.35f), 2);
    p.Stroke(Grow(box, -f.L(.025f)), f.L(.018f), White(.55f));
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
