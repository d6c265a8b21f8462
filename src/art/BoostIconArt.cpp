// The pictures of the boost buttons, one badge of its own colour for each of the eight boosts
// ("boost_icon_" followed by the boost's name), and the ring that marks a chosen pre-level boost.
// Every design is drawn in the unit square of its sprite (through a Frame), so a button repainted
// at the size it is shown at is the same picture, only sharper.
#include <cmath>

#include "art/ArtKit.h"

namespace vo::art {

namespace {

// The coloured disc every boost picture sits on, with its darker rim.
void Badge(Painter& p, const Frame& f, Color base) {
    const Circle disc{f.P(.5f, .5f), f.L(.42f)};
    p.Shadow(disc, {0, f.L(.03f)}, f.L(.06f), Black(.35f));
    p.Fill(Grow(disc, f.L(.03f)), Shade(base, -.45f));
    p.Fill(disc, Paint::Radial(f.P(.36f, .31f), f.L(.7f),
                               {{0, Shade(base, .35f)}, {1, Shade(base, -.2f)}}));
    // A soft shine on the upper left.
    p.Fill(Ellipse{f.P(.38f, .28f), {f.L(.18f), f.L(.08f)}, -0.5f}, White(.22f), f.L(.04f));
}

// A white symbol with its shadow, lit from above.
template <class S>
void WhiteMark(Painter& p, const Frame& f, const S& shape) {
    p.CastShadow(shape, {0, f.L(.025f)}, f.L(.04f), Black(.35f));
    p.Fill(shape, Paint::Vertical(f.P(0, .15f).y, White(), f.P(0, .85f).y, Hex(0xe8e4f4)));
}

void ExtraMoves(Painter& p) {
    const Frame f = Frame::Of(p);
    Badge(p, f, Hex(0x4aa84a));
    // Two chevrons: more steps ahead.
    const auto chevron = [&f](float x) {
        return Polygon{f.P(x, .30f),        f.P(x + .16f, .30f), f.P(x + .34f, .52f),
                       f.P(x + .16f, .74f), f.P(x, .74f),        f.P(x + .18f, .52f)};
    };
    WhiteMark(p, f, Union(chevron(.17f), chevron(.43f)));
}

void ExtraTime(Painter& p) {
    const Frame f = Frame::Of(p);
    Badge(p, f, Hex(0x4a8fe8));
    const Vec2 c = f.P(.48f, .54f);
    const auto watch =
        Union(Subtract(Circle{c, f.L(.25f)}, Circle{c, f.L(.19f)}),
              Capsule{c, f.P(.48f, .39f), f.L(.03f)}, Capsule{c, f.P(.60f, .60f), f.L(.03f)},
              RoundRect{f.P(.48f, .23f), {f.L(.07f), f.L(.04f)}, f.L(.02f)});
    WhiteMark(p, f, watch);
}

void Packages(Painter& p) {
    const Frame f = Frame::Of(p);
    Badge(p, f, Hex(0x2aa8a0));
    // A wrapped gift: the box, its lid, the ribbon and a bow.
    const RoundRect box{f.P(.5f, .62f), {f.L(.2f), f.L(.15f)}, f.L(.03f)};
    const RoundRect lid{f.P(.5f, .43f), {f.L(.24f), f.L(.06f)}, f.L(.03f)};
    p.Shadow(Union(box, lid), {0, f.L(.025f)}, f.L(.04f), Black(.35f));
    p.Fill(box, Paint::Vertical(f.P(0, .47f).y, Hex(0xf06aa0), f.P(0, .77f).y, Hex(0xb8306a)));
    p.Fill(lid, Paint::Vertical(f.P(0, .37f).y, Hex(0xff8ab8), f.P(0, .49f).y, Hex(0xd84a88)));
    const Color ribbon = Hex(0xffe27a);
    p.Fill(RoundRect{f.P(.5f, .56f), {f.L(.045f), f.L(.21f)}}, ribbon);
    const auto bow = Union(Ellipse{f.P(.42f, .31f), {f.L(.09f), f.L(.055f)}, 0.5f},
                           Ellipse{f.P(.58f, .31f), {f.L(.09f), f.L(.055f)}, -0.5f});
    p.Fill(bow, ribbon);
    p.Fill(Circle{f.P(.5f, .34f), f.L(.04f)}, Hex(0xf2b430));
}

void Stripes(Painter& p) {
    const Frame f = Frame::Of(p);
    Badge(p, f, Hex(0xe0508a));
    // A striped fruit that clears its row: white bands across, arrow heads at both ends.
    const Ellipse fruit{f.P(.5f, .52f), {f.L(.2f), f.L(.17f)}};
    p.Shadow(fruit, {0, f.L(.025f)}, f.L(.04f), Black(.35f));
    p.Fill(fruit,
           Paint::Radial(f.P(.44f, .45f), f.L(.26f), {{0, Hex(0xffc060)}, {1, Hex(0xe07018)}}));
    for (float v : {.44f, .52f, .60f})
        p.Fill(Intersect(RoundRect{f.P(.5f, v), {f.L(.22f), f.L(.022f)}}, fruit), White(.9f));
    const float h = .07f;
    WhiteMark(p, f,
              Union(Polygon{f.P(.06f, .52f), f.P(.15f, .52f - h), f.P(.15f, .52f + h)},
                    Polygon{f.P(.94f, .52f), f.P(.85f, .52f - h), f.P(.85f, .52f + h)}));
}

void ColourBomb(Painter& p) {
    const Frame f = Frame::Of(p);
    Badge(p, f, Hex(0x3a3a8a));
    // A dark ball covered in sprinkles of every fruit colour.
    const Circle ball{f.P(.5f, .52f), f.L(.25f)};
    p.Shadow(ball, {0, f.L(.025f)}, f.L(.05f), Black(.4f));
    p.Fill(ball,
           Paint::Radial(f.P(.42f, .44f), f.L(.32f), {{0, Hex(0x5a4a6a)}, {1, Hex(0x1a1424)}}));
    const Color colours[] = {Hex(0xe8424a), Hex(0x5fb84a), Hex(0x4a8fe8),
                             Hex(0xf2c230), Hex(0x9a5ae0), Hex(0xf08a2a)};
    Scatter s(11);
    for (int i = 0; i < 14; ++i) {
        const float a = s.Range(0, 2 * kPi), r = std::sqrt(s.Next()) * .19f;
        const Vec2 c{.5f + r * std::cos(a), .52f + r * std::sin(a)};
        const float turn = s.Range(0, kPi);
        const Vec2 d{std::cos(turn) * .028f, std::sin(turn) * .028f};
        p.Fill(Capsule{f.P(c.x - d.x, c.y - d.y), f.P(c.x + d.x, c.y + d.y), f.L(.014f)},
               colours[i % 6]);
    }
    p.Fill(Ellipse{f.P(.42f, .42f), {f.L(.07f), f.L(.04f)}, -0.6f}, White(.4f), f.L(.02f));
}

void Bomb(Painter& p) {
    const Frame f = Frame::Of(p);
    Badge(p, f, Hex(0xe8623a));
    const Circle bomb{f.P(.47f, .56f), f.L(.23f)};
    p.Shadow(bomb, {0, f.L(.025f)}, f.L(.04f), Black(.4f));
    p.Fill(bomb,
           Paint::Radial(f.P(.39f, .48f), f.L(.31f), {{0, Hex(0x6a6a7a)}, {1, Hex(0x1a1a24)}}));
    p.Fill(RoundRect{f.P(.61f, .34f), {f.L(.07f), f.L(.055f)}, f.L(.015f), -0.7f}, Hex(0x3a3a48));
    p.Fill(Polyline{{f.P(.64f, .31f), f.P(.70f, .23f), f.P(.75f, .22f)}, f.L(.02f)}, Hex(0xc8a070));
    p.Glow(Circle{f.P(.77f, .2f), f.L(.03f)}, f.L(.06f), Hex(0xffe27a, .8f));
    p.Fill(Star(f.P(.77f, .2f), f.L(.075f), f.L(.03f), 5), Hex(0xfff2b0));
    p.Fill(Ellipse{f.P(.39f, .47f), {f.L(.06f), f.L(.04f)}, -0.7f}, White(.45f), f.L(.015f));
}

void Hand(Painter& p) {
    const Frame f = Frame::Of(p);
    Badge(p, f, Hex(0x9a5ae0));
    // A hand with its finger out, ready to move a fruit.
    const auto hand = Union(RoundRect{f.P(.52f, .64f), {f.L(.17f), f.L(.15f)}, f.L(.08f)},
                            Capsule{f.P(.44f, .55f), f.P(.44f, .22f), f.L(.063f)},
                            Capsule{f.P(.54f, .52f), f.P(.54f, .44f), f.L(.055f)},
                            Capsule{f.P(.64f, .54f), f.P(.64f, .47f), f.L(.055f)},
                            Capsule{f.P(.36f, .66f), f.P(.29f, .55f), f.L(.055f)});
    WhiteMark(p, f, hand);
}

void RandomColour(Painter& p) {
    const Frame f = Frame::Of(p);
    Badge(p, f, Hex(0xe8a820));
    // Five fruit colours in a ring around a turning arrow: colours change.
    const Color colours[] = {Hex(0xe8424a), Hex(0x5fb84a), Hex(0x4a8fe8), Hex(0x9a5ae0),
                             Hex(0xf08a2a)};
    const Vec2 c = f.P(.5f, .52f);
    WhiteMark(p, f,
              Union(Subtract(Circle{c, f.L(.1f)}, Circle{c, f.L(.055f)}),
                    Polygon{f.P(.5f, .37f), f.P(.59f, .42f), f.P(.5f, .47f)}));
    for (int i = 0; i < 5; ++i) {
        const Vec2 at = Polar(c, f.L(.22f), -kPi / 2 + 2 * kPi * static_cast<float>(i) / 5);
        p.Shadow(Circle{at, f.L(.08f)}, {0, f.L(.015f)}, f.L(.03f), Black(.35f));
        p.Fill(Circle{at, f.L(.08f)}, colours[i]);
        p.Fill(Circle{{at.x - f.L(.025f), at.y - f.L(.025f)}, f.L(.025f)}, White(.5f), f.L(.015f));
    }
}

// The ring round a chosen boost: gold, with a soft glow outside it.
void ChosenRing(Painter& p) {
    const Frame f = Frame::Of(p);
    const Vec2 c = f.P(.5f, .5f);
    const auto ring = Subtract(Circle{c, f.L(.48f)}, Circle{c, f.L(.43f)});
    p.Glow(ring, f.L(.04f), Hex(0xffe27a, .6f));  // round the band only: the picture stays clear
    p.Fill(ring, Paint::Vertical(f.P(0, .02f).y, Hex(0xfff2b0), f.P(0, .98f).y, Hex(0xe8a820)));
}

// The tick badge of a chosen boost.
void ChosenTick(Painter& p) {
    const Frame f = Frame::Of(p);
    const Circle disc{f.P(.5f, .5f), f.L(.44f)};
    p.Fill(Grow(disc, f.L(.04f)), Hex(0x1f5a24));
    p.Fill(disc, Paint::Vertical(f.P(0, .06f).y, Hex(0x7ad86a), f.P(0, .94f).y, Hex(0x2f8a32)));
    p.Fill(Polyline{{f.P(.28f, .52f), f.P(.44f, .68f), f.P(.73f, .34f)}, f.L(.075f)}, White());
}

}  // namespace

void RegisterBoostIconArt(World& world) {
    constexpr int kSize = 128;
    AddSprite(world, "boost_icon_ExtraMoves", kSize, kSize, ExtraMoves);
    AddSprite(world, "boost_icon_Packages", kSize, kSize, Packages);
    AddSprite(world, "boost_icon_Stripes", kSize, kSize, Stripes);
    AddSprite(world, "boost_icon_ExtraTime", kSize, kSize, ExtraTime);
    AddSprite(world, "boost_icon_Bomb", kSize, kSize, Bomb);
    AddSprite(world, "boost_icon_Colorful_bomb", kSize, kSize, ColourBomb);
    AddSprite(world, "boost_icon_Hand", kSize, kSize, Hand);
    AddSprite(world, "boost_icon_Random_color", kSize, kSize, RandomColour);
    AddSprite(world, "boost_chosen_ring", kSize, kSize, ChosenRing);
    AddSprite(world, "boost_chosen_tick", 64, 64, ChosenTick);
}

}  // namespace vo::art
