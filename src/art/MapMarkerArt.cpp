// The level markers of the map and what sits on them (number digits, stars, lock, goal badge),
// the walking figure, and the section bar's card, arrow and indicator dots.
#include <cmath>
#include <string>

#include "art/ArtKit.h"
#include "art/MapArt.h"

namespace vo::art {

namespace {

// ---- markers ----

struct Face {
    // Callers fill these by position, so the order matters: the first three are the gradient stops
    // from the lit spot outward, and the last colours the ring behind the disc.
    Color light, base, dark, rim;
};

// The button's centre, a little below the picture's so the leaf on its rim fits above it.
Vec2 ButtonCentre(const Painter& p) {
    // In a 110 by 126 picture this gives (55, 66). OpenMarker and LockedShade both take their
    // centre from here, which is what makes the shade land on the marker.
    return p.centre() + Vec2{0, 3};
}

// Layers go from back to front, and the rim is a full disc 5 px larger, so the body has to follow
// it. Everything but the fixed rim and stroke widths scales with the radius.
void Marker(Painter& p, const Face& f, float radius, Vec2 c) {
    const Circle body{c, radius};
    p.Shadow(body, {0, 5}, 8, Black(.35f));
    p.Fill(Grow(body, 5), f.rim);
    // For radius 44 the lit spot is 13 px left and 15 px up, and the gradient runs 62 px from
    // there, so the darkest colour is reached just inside the far lower edge.
    p.Fill(body, Paint::Radial(c - Vec2{radius * .3f, radius * .35f}, radius * 1.4f,
                               {{0, f.light}, {.55f, f.base}, {1, f.dark}}));
    p.Stroke(Grow(body, -3), 2, White(.35f));
    p.Fill(Intersect(Ellipse{c - Vec2{radius * .15f, radius * .55f}, {radius * .6f, radius * .3f}},
                     body),
           Paint::Vertical(c.y - radius, White(.6f), c.y - radius * .2f, White(.05f)), 3);
}

void OpenMarker(Painter& p) {
    const Vec2 c = ButtonCentre(p);
    Marker(p, {Hex(0xff9c74), Hex(0xe8503a), Hex(0xa82a20), Hex(0x6a3414)}, 44, c);
    // A leaf on the rim: every level is a fruit of the orchard.
    p.Fill(Leaf(c + Vec2{4, -46}, c + Vec2{22, -54}, 5), Hex(0x3e9a34));
    // The stalk rises to 54 above the centre, y 12 in the picture, and the rim ends at 66 - 49 =
    // 17, so it stands clear of the rim without being cut off at the top.
    p.Fill(Capsule{c + Vec2{0, -44}, c + Vec2{3, -54}, 2.2f}, Hex(0x6a3a16));
}

void CurrentMarker(Painter& p) {
    // This centre is (68, 66) in a 136 px square and does not come from ButtonCentre, so the
    // locked shade would not line up with this marker.
    const Vec2 c = p.centre() - Vec2{0, 2};
    // The glow comes before the marker, whose disc and rim then hide its middle and leave a halo.
    p.Glow(Circle{c, 50}, 16, Hex(0xfff2a0, .8f));
    Marker(p, {Hex(0xfff6b0), Hex(0xffc21c), Hex(0xd07c0a), Hex(0x7a4a08)}, 48, c);
    for (int k = 0; k < 8; ++k) {
        // The half step of kPi / 8 keeps sparkles off the vertical. One straight above would reach
        // 61 + 5.5 = 66.5 px up from y 66, past the top of the picture.
        const Vec2 at = Polar(c, 61, k * kPi / 4 + kPi / 8);
        p.Fill(Grow(Star(at, 5, 2, 4), .5f), White(.9f));
    }
}

void LockedShade(Painter& p) {
    const Vec2 c = ButtonCentre(p);
    // Radius 49 is the open marker's 44 plus its 5 px rim, so the three numbers must change
    // together. The fill is not fully opaque, and some of the marker's colour shows through.
    p.Fill(Circle{c, 49}, Hex(0x6e6c7c, .84f));
    p.Stroke(Circle{c, 41}, 2, White(.18f));
}

void Padlock(Painter& p) {
    const Vec2 c = p.centre();
    const auto shackle = Polyline{ArcPoints(c - Vec2{0, 5}, 10, kPi, 2 * kPi, 16), 3.4f};
    p.Fill(Grow(shackle, 2), Hex(0x2e3038));
    p.Fill(shackle, Hex(0xc8ccd6));
    // The body's top edge is 4 px above the centre, and its rim reaches 6.5 above, over the
    // shackle's ends at 5. That is why the shackle needs no straight legs, and why it is painted
    // first.
    const RoundRect body{c + Vec2{0, 8}, {15, 12}, 5};
    p.Shadow(body, {0, 2}, 4, Black(.35f));
    p.Fill(Grow(body, 2.5f), Hex(0x6a4a10));
    p.Fill(body, Paint::Vertical(c.y - 4, Hex(0xffe27a), c.y + 20, Hex(0xd0900e)));
    p.Fill(Union(Circle{c + Vec2{0, 6}, 3.4f}, Taper{c + Vec2{0, 7}, c + Vec2{0, 14}, 2, 1.4f}),
           Hex(0x5a3a08));
}

// ---- stars ----

template <class S>
void GoldStar(Painter& p, const S& star) {
    p.Shadow(star, {0, 2}, 4, Black(.35f));
    p.Fill(Grow(star, 2.5f), Hex(0x9a5a06));
    // The gradient is taken from the star's own bounds, so one function shades the lone star and
    // those of a row alike, wherever they lie.
    p.Fill(star, Paint::Vertical(star.bounds().y0, Hex(0xfff4a0), star.bounds().y1, Hex(0xf0a010)));
}

template <class S>
void EmptyStar(Painter& p, const S& star) {
    // The rim grows by the same 2.5 as in GoldStar, so earned and missing stars match in size.
    // There is no shadow, and both fills let a little of the background through.
    p.Fill(Grow(star, 2.5f), Hex(0x3a3648, .8f));
    p.Fill(star, Hex(0x8a86a0, .9f));
}

void MapStar(Painter& p) {
    GoldStar(p, Star(p.centre() + Vec2{0, 1}, 16, 7, 5));
}

void StarRow(Painter& p, int filled) {
    for (int i = 0; i < 3; ++i) {
        // The centres fall at x 22, 58 and 94, even about the middle of the 116 px picture, and
        // the middle star is raised by 4. Stars fill from the left; a count of 0 leaves all three
        // empty.
        const Vec2 at{22 + 36.f * i, i == 1 ? 20.f : 24.f};
        const auto star = Star(at, 15, 6.5f, 5);
        if (i < filled)
            GoldStar(p, star);
        else
            EmptyStar(p, star);
    }
}

// ---- digits: strokes in a 20 x 30 box, placed in a 28 x 40 picture ----

template <class S>
void Glyph(Painter& p, const S& strokes) {
    // The dark edge is the whole glyph grown by 2.6, so strokes must be joined into one shape
    // first; drawn one by one, each edge would cut across its neighbour.
    p.Fill(Grow(strokes, 2.6f), Hex(0x4a2410));
    p.Fill(strokes, Paint::Vertical(4, White(), 36, Hex(0xffeacc)));
}

// Angles grow clockwise on the screen because y points down. The 2.8 is half the 5.6 given to most
// Outline calls in Digit, which keeps open strokes and closed loops equally thick.
Polyline Arc(Vec2 c, float r, float from, float to) {
    return {ArcPoints(c, r, from, to, 18), 2.8f};
}
Polyline Line(std::initializer_list<Vec2> pts) {
    // The points are copied into a vector, since the array behind an initializer list does not
    // outlive the caller's expression.
    return {std::vector<Vec2>(pts), 2.8f};
}

void Digit(Painter& p, int d) {
    // The offset centres the 20 x 30 box in the picture: (28 - 20) / 2 = 4 and (40 - 30) / 2 = 5.
    const Vec2 o{4, 5};
    auto P = [o](float x, float y) { return o + Vec2{x, y}; };
    // With y pointing down, 1.5 * kPi is straight up, kPi is left and 2 * kPi is right, so an arc
    // from kPi to right passes over the top.
    const float up = 1.5f * kPi, right = 2 * kPi;
    switch (d) {
        case 0:
            Glyph(p, Outline(Ellipse{P(10, 15), {6.8f, 11.8f}}, 5.6f));
            break;
        case 1:
            Glyph(p, Union(Line({P(5, 8), P(11, 3.5f), P(11, 26.5f)}),
                           Line({P(6, 26.5f), P(16, 26.5f)})));
            break;
        case 2:
            // The arc stops .55 past right, at about (15.5, 13.4), which is where the diagonal
            // begins at (15.6, 13.2); moving one means moving the other.
            Glyph(p, Union(Arc(P(10, 10), 6.5f, kPi + .15f, right + .55f),
                           Line({P(15.6f, 13.2f), P(4, 26.5f), P(16.5f, 26.5f)})));
            break;
        case 3:
            // The upper arc ends at the bottom of its circle, y 14.8, and the lower one starts at
            // the top of its own, y 13.9, so the strokes overlap at the waist.
            Glyph(p, Union(Arc(P(10, 9.2f), 5.6f, kPi + .35f, right + kPi / 2),
                           Arc(P(10, 20.3f), 6.4f, up, right + kPi * .85f)));
            break;
        case 4:
            Glyph(p, Line({P(14, 26.5f), P(14, 3.5f), P(3.5f, 19), P(17, 19)}));
            break;
        case 5:
            Glyph(p, Union(Line({P(15.5f, 3.5f), P(5.5f, 3.5f), P(5, 13.2f)}),
                           Arc(P(9.6f, 19.2f), 6.8f, -2.35f, 2.55f)));
            break;
        case 6:
        case 9: {
            // The tail starts at x 15.5 - 12.1 = 3.4, the same as the loop's left side at 10 -
            // 6.6, so the two run together smoothly. A nine is this shape given a half turn about
            // the middle of the box.
            const auto six = Union(Outline(Circle{P(10, 19.5f), 6.6f}, 5.6f),
                                   Arc(P(15.5f, 17.5f), 12.1f, kPi - .05f, up - .25f));
            if (d == 6)
                Glyph(p, six);
            else
                Glyph(p, Turn(six, P(10, 15), kPi));
            break;
        }
        case 7:
            Glyph(p, Line({P(3.5f, 3.5f), P(16.5f, 3.5f), P(8, 26.5f)}));
            break;
        default:
            // Eight is the default, so a value outside 0 to 9 would also be drawn as an eight.
            Glyph(p, Union(Outline(Circle{P(10, 9.2f), 5.4f}, 5.4f),
                           Outline(Circle{P(10, 20.4f), 6.4f}, 5.6f)));
            break;
    }
}

// ---- goal badges, 48 px ----

template <class Draw>
void Badge(Painter& p, Color ring, const Draw& symbol) {
    // The symbol is painted last and gets the centre to place itself by. Nothing clips it, so each
    // symbol has to keep within the 19 px disc on its own.
    const Vec2 c = p.centre();
    const Circle disc{c, 19};
    p.Shadow(disc, {0, 2}, 4, Black(.35f));
    p.Fill(Grow(disc, 3), ring);
    p.Fill(disc, Paint::Vertical(c.y - 19, Hex(0xffffff), c.y + 19, Hex(0xe8e2d4)));
    symbol(c);
}

void ScoreGoal(Painter& p) {
    Badge(p, Hex(0x2a66c8), [&](Vec2 c) {
        const Color gold = Hex(0xf0b020), dark = Hex(0x8a5a08);
        const auto cup =
            Union(Polygon{c + Vec2{-9, -10}, c + Vec2{9, -10}, c + Vec2{6, 1}, c + Vec2{-6, 1}},
                  Circle{c + Vec2{0, -1}, 6});
        const auto handles = Union(Outline(Circle{c + Vec2{-9, -5}, 4}, 2.4f),
                                   Outline(Circle{c + Vec2{9, -5}, 4}, 2.4f));
        const auto foot = Union(Capsule{c + Vec2{0, 3}, c + Vec2{0, 8}, 2},
                                RoundRect{c + Vec2{0, 10}, {7, 2.5f}, 1.5f});
        // Cup, handles and foot are joined before growing, so one dark edge runs round the whole
        // trophy and none shows where the parts meet.
        p.Fill(Grow(Union(cup, handles, foot), 1.5f), dark);
        p.Fill(Union(cup, handles, foot), Paint::Vertical(c.y - 10, Hex(0xfff09a), c.y + 12, gold));
    });
}

void CollectGoal(Painter& p) {
    Badge(p, Hex(0x2f9a3a), [&](Vec2 c) {
        // The fruits come before the basket, which covers their lower parts so they seem to lie
        // inside it.
        p.Fill(Circle{c + Vec2{-4, -4}, 5.5f}, Hex(0xe8323c));
        p.Fill(Circle{c + Vec2{4.5f, -5}, 5}, Hex(0xf2c230));
        p.Fill(Circle{c + Vec2{0, -8}, 4.5f}, Hex(0x5fb84a));
        const auto basket =
            Polygon{c + Vec2{-11, -2}, c + Vec2{11, -2}, c + Vec2{8, 10}, c + Vec2{-8, 10}};
        p.Fill(Grow(basket, 1.5f), Hex(0x5a3412));
        p.Fill(basket, Hex(0xc8884a));
        for (float y : {2.f, 6.f})
            p.Fill(Capsule{c + Vec2{-9, y}, c + Vec2{9, y}, .8f}, Hex(0x8a5628));
    });
}

void IngredientGoal(Painter& p) {
    Badge(p, Hex(0xd8761a), [&](Vec2 c) {
        const auto nut = Teardrop(c + Vec2{0, 1}, 8.5f, c + Vec2{0, 13});
        p.Fill(Grow(nut, 1.5f), Hex(0x5a3412));
        p.Fill(nut, Paint::Radial(c + Vec2{-3, 1}, 12, {{0, Hex(0xe8b070)}, {1, Hex(0xa8662a)}}));
        // The cap is painted over the round top of the nut and reaches down to 1.5 below the
        // centre, leaving the pointed end free.
        const auto cap = Ellipse{c + Vec2{0, -4}, {10.5f, 5.5f}};
        p.Fill(Grow(cap, 1.5f), Hex(0x3a2008));
        p.Fill(cap, Hex(0x7a4a1e));
        p.Fill(Capsule{c + Vec2{0, -9}, c + Vec2{2, -13}, 1.6f}, Hex(0x3a2008));
    });
}

void BlocksGoal(Painter& p) {
    Badge(p, Hex(0x8a4ad8), [&](Vec2 c) {
        const RoundRect back{c + Vec2{3, -3}, {8, 8}, 2.5f};
        const RoundRect front{c + Vec2{-2.5f, 2.5f}, {8, 8}, 2.5f};
        // The order of the list is the order of painting, so the front block and its edge overlap
        // the back one.
        for (const RoundRect* r : {&back, &front}) {
            p.Fill(Grow(*r, 1.5f), Hex(0x3a1a6a));
            p.Fill(*r, Paint::Vertical(r->c.y - 8, Hex(0xd8b4ff), r->c.y + 8, Hex(0x9a5ae0)));
        }
        p.Fill(Capsule{c + Vec2{-7, -1}, c + Vec2{-3, -1}, 1}, White(.7f));
    });
}

void TimeGoal(Painter& p) {
    Badge(p, Hex(0xd83a3a), [&](Vec2 c) {
        const Circle face{c + Vec2{0, 2}, 10};
        // The knob goes first, so the clock's rim, which reaches 10.2 above the badge centre,
        // covers its lower part and they look joined.
        p.Fill(RoundRect{c + Vec2{0, -10}, {3, 2.5f}, 1}, Hex(0x5a2a2a));
        p.Fill(Grow(face, 2.2f), Hex(0x5a2a2a));
        p.Fill(face, Hex(0xfff8ee));
        p.Fill(Capsule{c + Vec2{0, 2}, c + Vec2{0, -5}, 1.3f}, Hex(0x2a2a3a));
        p.Fill(Capsule{c + Vec2{0, 2}, c + Vec2{5, 4}, 1.3f}, Hex(0xd83a3a));
    });
}

// ---- the figure: a gardener in a straw hat, 80 x 104, feet at the bottom ----

void Gardener(Painter& p) {
    // Sideways positions are measured from this middle line, while heights are fixed for the 104
    // px picture. The parts overlap, so their order decides what lies in front.
    const float x = 40;
    p.Fill(Ellipse{{x, 98}, {20, 5}}, Black(.25f), 5);
    const Color boot = Hex(0x5a3418), overall = Hex(0x3a6ad0), shirt = Hex(0xf4f0e4);
    const Color skin = Hex(0xffd2a8), skinDark = Hex(0xe8a878);
    p.Fill(Capsule{{x - 7, 80}, {x - 8, 94}, 5}, overall);
    p.Fill(Capsule{{x + 7, 80}, {x + 8, 94}, 5}, overall);
    p.Fill(Ellipse{{x - 10, 96}, {7, 4}}, boot);
    p.Fill(Ellipse{{x + 10, 96}, {7, 4}}, boot);
    const RoundRect body{{x, 70}, {15, 16}, 9};
    // This arm is painted before the body and is partly tucked behind it; the arm with the basket
    // comes after the body and lies in front.
    p.Fill(Grow(Capsule{{x - 18, 62}, {x - 22, 78}, 4.5f}, 1.5f), Hex(0x8a7a5a));
    p.Fill(Capsule{{x - 18, 62}, {x - 22, 78}, 4.5f}, shirt);
    p.Fill(Circle{{x - 22, 80}, 4.5f}, skin);
    p.Fill(Grow(body, 1.5f), Hex(0x1e3a78));
    p.Fill(body, Paint::Vertical(54, Hex(0x5a8ae8), 86, overall));
    p.Fill(RoundRect{{x, 58}, {12, 5}, 4}, shirt);
    p.Fill(Circle{{x - 7, 63}, 2}, Hex(0xf2c230));
    p.Fill(Circle{{x + 7, 63}, 2}, Hex(0xf2c230));
    // A small basket of apples on the other arm.
    p.Fill(Capsule{{x + 18, 62}, {x + 21, 74}, 4.5f}, shirt);
    p.Fill(Circle{{x + 20, 73}, 3.3f}, Hex(0xe8323c));
    p.Fill(Circle{{x + 25, 72}, 3}, Hex(0xe8323c));
    const auto basket = Polygon{{x + 13, 75}, {x + 31, 75}, {x + 28, 86}, {x + 16, 86}};
    p.Fill(Grow(basket, 1.5f), Hex(0x5a3412));
    p.Fill(basket, Hex(0xc8884a));
    // The hand follows the basket so that it appears to grip the edge.
    p.Fill(Circle{{x + 16, 76}, 4.2f}, skin);

    const Circle head{{x, 38}, 16};
    p.Fill(Grow(head, 1.5f), skinDark);
    p.Fill(head, Paint::Radial({x - 5, 32}, 20, {{0, Hex(0xffe4c8)}, {1, skin}}));
    p.Fill(Circle{{x - 6, 38}, 2.2f}, Hex(0x2a1a10));
    p.Fill(Circle{{x + 6, 38}, 2.2f}, Hex(0x2a1a10));
    // Both glints are shifted the same way from their pupils, .7 right and .8 up, so the eyes look
    // in one direction.
    p.Fill(Circle{{x - 5.3f, 37.2f}, .8f}, White());
    p.Fill(Circle{{x + 6.7f, 37.2f}, .8f}, White());
    p.Fill(Circle{{x - 10, 44}, 3}, Hex(0xff8a8a, .55f), 3);
    p.Fill(Circle{{x + 10, 44}, 3}, Hex(0xff8a8a, .55f), 3);
    // The arc runs from .5 to kPi - .5 through straight down, which makes a smile; angles above
    // kPi would turn it into a frown.
    p.Fill(Polyline{ArcPoints({x, 43}, 4.5f, .5f, kPi - .5f, 8), 1.1f}, Hex(0x8a3a2a));
    // Straw hat with a red band.
    const Color straw = Hex(0xf2d27a), strawDark = Hex(0xb8903a);
    p.Fill(Grow(Ellipse{{x, 27}, {26, 6}}, 1.5f), strawDark);
    p.Fill(Ellipse{{x, 27}, {26, 6}}, straw);
    // The half plane cuts the ellipse at y 26 and keeps the part above, from y 12, matching the
    // gradient below. The band is painted last, over the foot of the crown.
    const auto crown = Intersect(Ellipse{{x, 26}, {14, 14}}, HalfPlane{{0, 26}, {0, 1}});
    p.Fill(Grow(crown, 1.5f), strawDark);
    p.Fill(crown, Paint::Vertical(12, Hex(0xfff0b0), 26, straw));
    p.Fill(RoundRect{{x, 23.5f}, {13.5f, 2.2f}, 1}, Hex(0xd83a3a));
}

// ---- the section bar ----

void Arrow(Painter& p) {
    const Vec2 c = p.centre() - Vec2{0, 2};
    const Circle face{c, 34};
    p.Shadow(face, {0, 5}, 8, Black(.35f));
    p.Fill(Grow(face, 3.5f), Hex(0x1f5a1c));
    p.Fill(face, Paint::Vertical(c.y - 34, Hex(0x7cd45a), c.y + 34, Hex(0x2f8a2c)));
    p.Fill(Intersect(Ellipse{c - Vec2{0, 18}, {22, 11}}, face), White(.35f), 4);
    // The last two points return along the inside and make the notch, so the order of the six
    // points traces an arrowhead and not a solid triangle.
    const auto chevron = Grow(Polygon{c + Vec2{-7, -16}, c + Vec2{13, 0}, c + Vec2{-7, 16},
                                      c + Vec2{-7, 7}, c + Vec2{2, 0}, c + Vec2{-7, -7}},
                              2.5f);
    p.Fill(Shift(chevron, {0, 2}), Black(.25f), 3);
    p.Fill(chevron, White());
}

void Dot(Painter& p, bool selected) {
    const Vec2 c = p.centre();
    // The radius follows the picture's size: 17 - 5 = 12 for the selected dot and 12 - 3 = 9 for
    // the plain one. The wider margin leaves room for the 4 px glow.
    const float r = p.width() * .5f - (selected ? 5 : 3);
    if (selected) {
        p.Glow(Circle{c, r}, 4, Hex(0xfff2a0, .7f));
        p.Fill(Circle{c, r}, Hex(0x8a5a08));
        p.Fill(Circle{c, r - 2.5f},
               Paint::Vertical(c.y - r, Hex(0xfff4a0), c.y + r, Hex(0xf0a010)));
    } else {
        p.Fill(Circle{c, r}, Hex(0x2a3a20, .55f));
        p.Fill(Circle{c, r - 2.5f}, White(.85f));
    }
}

void PageCard(Painter& p) {
    const Vec2 c = p.centre();
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const RoundRect board{c - Vec2{0, 2}, {w * .5f - 8, h * .5f - 10}, 22};
    p.Shadow(board, {0, 5}, 10, Black(.35f));
    p.Fill(Grow(board, 4), Hex(0x6a3a16));
    p.Fill(board, Paint::Vertical(10, Hex(0xfff6de), h - 12, Hex(0xf0d8a8)));
    p.Stroke(Grow(board, -5), 2, Hex(0xc89a5a, .6f));
    // The two studs sit 22 px from either side, so they keep to the ends if the width changes.
    for (float x : {22.f, w - 22}) {
        p.Fill(Circle{{x, c.y - 2}, 4.5f}, Hex(0x8a5a2a));
        p.Fill(Circle{{x - 1, c.y - 3}, 1.6f}, White(.6f));
    }
}

}  // namespace

void RegisterMapMarkerArt(World& world) {
    // This picture and the shade below need the same size, because ButtonCentre works from the
    // picture's own centre.
    AddSprite(world, "map_marker_open", 110, 126, OpenMarker);
    AddSprite(world, "map_marker_current", 136, 136, CurrentMarker);
    AddSprite(world, "map_marker_shade", 110, 126, LockedShade);
    AddSprite(world, "map_lock", 44, 50, Padlock);
    AddSprite(world, "map_star", 40, 40, MapStar);
    // The number is captured by value, as the painter can run after the loop has ended, when a
    // reference to it would be dead.
    for (int n = 0; n <= 3; ++n)
        AddSprite(world, "map_stars_" + std::to_string(n), 116, 48,
                  [n](Painter& p) { StarRow(p, n); });
    for (int d = 0; d <= 9; ++d)
        AddSprite(world, "map_digit_" + std::to_string(d), 28, 40,
                  [d](Painter& p) { Digit(p, d); });
    AddSprite(world, "map_goal_score", 48, 48, ScoreGoal);
    AddSprite(world, "map_goal_collect", 48, 48, CollectGoal);
    AddSprite(world, "map_goal_ingredient", 48, 48, IngredientGoal);
    AddSprite(world, "map_goal_blocks", 48, 48, BlocksGoal);
    AddSprite(world, "map_goal_time", 48, 48, TimeGoal);
    AddSprite(world, "map_character", 80, 104, Gardener);
    AddSprite(world, "map_arrow", 84, 84, Arrow);
    AddSprite(world, "map_dot", 24, 24, [](Painter& p) { Dot(p, false); });
    AddSprite(world, "map_dot_selected", 34, 34, [](Painter& p) { Dot(p, true); });
    AddSprite(world, "map_page_card", 500, 104, PageCard);
}

}  // namespace vo::art
