// The six fruits. Each has its own colour, its own outline and its own white mark, so a player who
// cannot tell the colours apart still tells the fruits apart.
#include <string>

#include "art/Art.h"
#include "art/ArtKit.h"
#include "art/FruitCache.h"
#include "art/FruitLook.h"

namespace vo::art {

namespace {

// The paint order shared by the fruits with a stem: shadow, stem, body, leaf. The body must follow
// the stem to hide its foot, and the leaf must come last to lie on top. The mask gets the body
// shape alone, so stem, leaf and shadow never enter the silhouette.
void Apple(Painter& p, Frame f, Painter* mask) {
    const Color base = FruitColor(0);
    const auto lobes =
        Blend(Circle{f.P(.37f, .50f), f.L(.24f)}, Circle{f.P(.63f, .50f), f.L(.24f)}, f.L(.08f));
    const Sampled body(Carve(Blend(lobes, Circle{f.P(.5f, .62f), f.L(.26f)}, f.L(.14f)),
                             Circle{f.P(.5f, .24f), f.L(.08f)}, f.L(.08f)),
                       f.L(.02f), f.L(.16f));
    GroundShadow(p, body, f);
    Stem(p, f.P(.5f, .32f), f.P(.53f, .11f), f);
    GlossyBody(p, body, base, f, {.36f, .38f});
    LeafOn(p, f.P(.54f, .21f), f.P(.84f, .10f), f.L(.085f), Hex(0x55b53a), f);
    if (mask) mask->Fill(body, White());
}

void Lemon(Painter& p, Frame f, Painter* mask) {
    const Color base = FruitColor(1);
    const float tilt = -0.42f;
    const Vec2 c = f.P(.5f, .54f);
    // Offset from the centre to one pointed end; adding and subtracting it places both nubs, and
    // the leaf reuses it, so a change of tilt moves them together.
    const Vec2 axis = Rotate({f.L(.37f), 0}, tilt);
    const Sampled body(Blend(Blend(Ellipse{c, {f.L(.35f), f.L(.25f)}, tilt},
                                   Circle{c + axis, f.L(.055f)}, f.L(.07f)),
                             Circle{c - axis, f.L(.055f)}, f.L(.07f)),
                       f.L(.02f), f.L(.16f));
    GroundShadow(p, body, f);
    GlossyBody(p, body, base, f, {.38f, .36f});
    // Fine pores in the peel.
    Scatter s(11);
    for (int i = 0; i < 26; ++i) {
        // Offsets are drawn in the lemon's own axes and then turned with it. The box's corner lies
        // just outside the .35 by .25 ellipse, (.28/.35)² + (.17/.25)² = 1.10, so each pore is cut
        // to the body.
        const Vec2 q = c + Rotate({f.L(s.Range(-.28f, .28f)), f.L(s.Range(-.17f, .17f))}, tilt);
        p.Fill(Intersect(Circle{q, f.L(.008f)}, body), Shade(base, -.25f).WithAlpha(.45f));
    }
    LeafOn(p, c + axis * 0.92f, c + axis * 0.92f + Vec2{f.L(.02f), -f.L(.2f)}, f.L(.06f),
           Hex(0x4fae3c), f);
    if (mask) mask->Fill(body, White());
}

void Pear(Painter& p, Frame f, Painter* mask) {
    const Color base = FruitColor(2);
    // Modelled upright and turned as a whole afterwards. The stem, leaf and mark have their own
    // coordinates and do not follow the turn, so changing the angle means placing them again by
    // hand.
    const auto upright =
        Blend(Circle{f.P(.5f, .65f), f.L(.28f)}, Circle{f.P(.5f, .33f), f.L(.14f)}, f.L(.22f));
    const Sampled body(Turn(upright, f.P(.5f, .6f), 0.12f), f.L(.02f), f.L(.16f));
    GroundShadow(p, body, f);
    Stem(p, f.P(.47f, .22f), f.P(.43f, .07f), f);
    GlossyBody(p, body, base, f, {.38f, .42f});
    // Freckles of a ripe pear.
    Scatter s(23);
    for (int i = 0; i < 18; ++i) {
        const Vec2 q = f.P(s.Range(.3f, .72f), s.Range(.45f, .85f));
        p.Fill(Intersect(Circle{q, f.L(.009f)}, body), Hex(0x8a6a1a, .35f));
    }
    LeafOn(p, f.P(.45f, .16f), f.P(.22f, .08f), f.L(.06f), Hex(0x3f9a35), f);
    if (mask) mask->Fill(body, White());
}

void Plum(Painter& p, Frame f, Painter* mask) {
    const Color base = FruitColor(3);
    // An egg lying on the diagonal, dimpled where the stem sits.
    const Sampled body(Carve(Ellipse{f.P(.5f, .56f), {f.L(.37f), f.L(.29f)}, 0.72f},
                             Circle{f.P(.63f, .27f), f.L(.05f)}, f.L(.06f)),
                       f.L(.02f), f.L(.16f));
    GroundShadow(p, body, f);
    Stem(p, f.P(.66f, .31f), f.P(.74f, .17f), f);
    GlossyBody(p, body, base, f, {.38f, .40f});
    // The cleft along one side and the pale bloom of the skin.
    p.Fill(
        Intersect(Polyline{ArcPoints(f.P(.12f, .92f), f.L(.56f), -1.35f, -0.35f, 20), f.L(.014f)},
                  body),
        Shade(base, -.5f).WithAlpha(.45f), 2);
    // Fades to nothing at .3 from its centre, so filling the whole body leaves no visible edge. It
    // goes over the cleft and veils it slightly.
    p.Fill(body, Paint::Radial(f.P(.62f, .70f), f.L(.3f), {{0, White(.16f)}, {1, White(0)}}));
    if (mask) mask->Fill(body, White());
}

void Grapes(Painter& p, Frame f, Painter* mask) {
    const Color base = FruitColor(4);
    // Rows of three, two and one, top to bottom. The order matters: later grapes are painted over
    // earlier ones, which puts the lower rows in front. Neighbours are about .20 apart with a
    // diameter of .256, so they overlap.
    const Vec2 c[6] = {f.P(.30f, .40f), f.P(.50f, .38f), f.P(.70f, .40f),
                       f.P(.40f, .59f), f.P(.60f, .59f), f.P(.50f, .77f)};
    const float r = f.L(.128f);
    const Sampled body(Union(Circle{c[0], r}, Circle{c[1], r}, Circle{c[2], r}, Circle{c[3], r},
                             Circle{c[4], r}, Circle{c[5], r}),
                       f.L(.02f), f.L(.16f));
    GroundShadow(p, body, f);
    Stem(p, f.P(.5f, .30f), f.P(.55f, .10f), f);
    // One dark rim round the whole bunch, laid down before any grape. The thinner rim painted with
    // each grape below then separates it from those behind.
    p.Fill(Grow(body, f.L(.016f)), Shade(base, -.6f));
    for (const Vec2 g : c) {
        const Circle grape{g, r};
        p.Fill(Grow(grape, f.L(.006f)), Shade(base, -.55f));
        // The light sits about .6 r up and left of the grape's centre, so the far edge is 1.6 r
        // away and the gradient's 1.5 r reaches its darkest shade just before it.
        p.Fill(grape, Paint::Radial(g + Vec2{-r * .4f, -r * .45f}, r * 1.5f,
                                    {{0, Shade(base, .5f)}, {.5f, base}, {1, Shade(base, -.4f)}}));
        p.Fill(Ellipse{g + Vec2{-r * .38f, -r * .42f}, {r * .32f, r * .2f}, -0.6f}, White(.8f),
               1.5f);
    }
    // A curl of vine beside the stem.
    std::vector<Vec2> curl;
    for (int i = 0; i <= 30; ++i) {
        const float t = static_cast<float>(i) / 30;
        // The radius shrinks from .07 to .028 while the angle sweeps 5.2 radians, a little under
        // one full turn, so the curl winds inwards without closing.
        curl.push_back(Polar(f.P(.30f, .17f), f.L(.07f * (1 - .6f * t)), -0.3f + t * 5.2f));
    }
    p.Fill(Polyline{curl, f.L(.012f)}, Hex(0x4f9a3a));
    LeafOn(p, f.P(.53f, .18f), f.P(.84f, .12f), f.L(.09f), Hex(0x4fa83a), f);
    if (mask) mask->Fill(body, White());
}

void Orange(Painter& p, Frame f, Painter* mask) {
    const Color base = FruitColor(5);
    const auto body = RoundRect{f.P(.5f, .55f), {f.L(.38f), f.L(.34f)}, f.L(.12f)};
    GroundShadow(p, body, f);
    GlossyBody(p, body, base, f, {.36f, .38f});
    Scatter s(5);
    for (int i = 0; i < 40; ++i) {
        // The pores stay within the rounded corners too: the extreme point (.18, .86) is .108 from
        // the corner's centre (.24, .77), inside its radius of .12.
        const Vec2 q = f.P(s.Range(.18f, .82f), s.Range(.26f, .86f));
        p.Fill(Intersect(Circle{q, f.L(.007f)}, body), Shade(base, -.3f).WithAlpha(.3f));
    }
    p.Fill(Circle{f.P(.5f, .24f), f.L(.022f)}, Hex(0x6e8a2a));
    LeafOn(p, f.P(.52f, .22f), f.P(.74f, .08f), f.L(.07f), Hex(0x4aa83a), f);
    if (mask) mask->Fill(body, White());
}

}  // namespace

// Any index outside 0 to 4 paints the orange, in the orange's own colour, since each design looks
// up a fixed one. PaintFruitMark has the same default, so fruit and mark stay paired. `body` is
// filled through the same frame as the picture, so it needs a canvas of the same design size for
// the two to line up.
void PaintFruit(Painter& p, int color, Frame f, Painter* body) {
    switch (color) {
        case 0:
            Apple(p, f, body);
            break;
        case 1:
            Lemon(p, f, body);
            break;
        case 2:
            Pear(p, f, body);
            break;
        case 3:
            Plum(p, f, body);
            break;
        case 4:
            Grapes(p, f, body);
            break;
        default:
            Orange(p, f, body);
            break;
    }
    // Goes over the finished fruit and is not added to `body`.
    PaintFruitMark(p, color, f);
}

// Positions are written in the same unit square as the fruit designs but are not derived from
// them: a fruit whose body moves needs its mark moved here as well.
void PaintFruitMark(Painter& p, int color, Frame f) {
    switch (color) {
        case 0:
            Mark(p, Heart(f.P(.5f, .58f), f.L(.13f)), f);
            break;
        case 1: {
            const Vec2 c = f.P(.5f, .55f);
            // Shrunk by .01 before Mark adds its dark rim of .016, so the rim ends only .006
            // outside the polygon given here.
            Mark(p,
                 Grow(Polygon{c + Vec2{0, -f.L(.12f)}, c + Vec2{f.L(.09f), 0},
                              c + Vec2{0, f.L(.12f)}, c + Vec2{-f.L(.09f), 0}},
                      -f.L(.01f)),
                 f);
            break;
        }
        case 2:
            Mark(p, Teardrop(f.P(.51f, .66f), f.L(.075f), f.P(.50f, .47f)), f);
            break;
        case 3:
            Mark(p, Grow(Star(f.P(.52f, .57f), f.L(.15f), f.L(.065f), 5), -f.L(.008f)), f);
            break;
        case 4: {
            // Three white seeds in a triangle on the front grapes.
            const float r = f.L(.035f);
            // These centres repeat the last three grapes in Grapes, the ones painted in front;
            // keep the two lists in step.
            Mark(p,
                 Union(Circle{f.P(.40f, .59f), r}, Circle{f.P(.60f, .59f), r},
                       Circle{f.P(.50f, .77f), r}),
                 f);
            break;
        }
        default: {
            // A cut citrus wheel: a ring and six segment lines.
            const Vec2 c = f.P(.5f, .56f);
            const float r = f.L(.17f), w = f.L(.028f);
            // Three bars, each a full diameter, 60 degrees apart: together they make the six
            // spokes.
            auto wheel =
                Union(Outline(Circle{c, r}, w), Capsule{Polar(c, r, 0), Polar(c, r, kPi), w * .5f},
                      Capsule{Polar(c, r, kPi / 3), Polar(c, r, kPi * 4 / 3), w * .5f},
                      Capsule{Polar(c, r, kPi * 2 / 3), Polar(c, r, kPi * 5 / 3), w * .5f});
            Mark(p, wheel, f);
            break;
        }
    }
}

void RegisterFruitArt(World& world) {
    // The bound matches the six designs. A fruit's four pictures are registered together because
    // FruitCache keeps just two fruits per thread, and all share one size because the size is part
    // of its key.
    for (int c = 0; c < 6; ++c) {
        const std::string name = "item_" + std::to_string(c);
        // The index is captured by value, as the painter is stored as a function and may run after
        // the loop has moved on.
        AddSprite(world, name, 160, 160, [c](Painter& p) {
            // The returned reference is used at once; later calls to Get on this thread can drop
            // the entry behind it.
            p.Draw(FruitCache::Get(c, p).fruit, {0, 0});
        });
        AddSprite(world, name + "_h", 160, 160, [c](Painter& p) { PaintStriped(p, c, true); });
        AddSprite(world, name + "_v", 160, 160, [c](Painter& p) { PaintStriped(p, c, false); });
        AddSprite(world, name + "_package", 160, 160, [c](Painter& p) { PaintPackage(p, c); });
    }
}

}  // namespace vo::art
