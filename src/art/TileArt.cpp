// The board itself: the two chessboard tiles, the cover layers, the obstacles, the frame pieces
// around the playing area and the exit arrow for ingredients. Squares are 1.2 units (120 px).
#include <cmath>

#include "art/ArtKit.h"

namespace vo::art {

namespace {

void Tile(Painter& p, Color top, Color bottom) {
    const RoundRect tile{p.centre(), {58, 58}, 14};
    p.Fill(tile, Paint::Vertical(2, top, 118, bottom));
    // A faint lit rim on the upper edge gives the tile a cushion.
    p.Fill(Intersect(Outline(Grow(tile, -2), 3), HalfPlane{{0, 40}, {0, -1}}), White(.10f), 2);
}

template <class S>
void Frost(Painter& p, const S& area, int seed, float amount) {
    Scatter s(static_cast<uint32_t>(seed));
    for (int i = 0; i < 26; ++i) {
        const Vec2 q{s.Range(14, 106), s.Range(14, 106)};
        const float r = s.Range(1.2f, 3.2f);
        p.Fill(Intersect(Circle{q, r}, area), White(amount * s.Range(.4f, 1)), 1.5f);
    }
    p.Fill(Intersect(Star({s.Range(30, 50), s.Range(26, 40)}, 9, 2, 4), area), White(.85f));
    p.Fill(Intersect(Star({s.Range(76, 92), s.Range(74, 90)}, 6, 1.5f, 4), area), White(.7f));
}

void Layer(Painter& p, bool thick) {
    const RoundRect slab{p.centre(), {54, 54}, 16};
    if (thick) p.Shadow(slab, {0, 2}, 5, Hex(0x0a2a50, .45f));
    const Color top = thick ? Hex(0xd8f4ff, .82f) : Hex(0xe6f8ff, .55f);
    const Color bottom = thick ? Hex(0x5ab0e8, .86f) : Hex(0x8fd0f2, .58f);
    p.Fill(slab, Paint::Vertical(6, top, 114, bottom));
    p.Fill(slab, [](Vec2 q) { return White(.22f * Fractal(q * 0.06f, 3, 41)); });
    Frost(p, Grow(slab, -6), thick ? 7 : 3, thick ? .55f : .4f);
    // The jelly's shine and rims; the thick one has a second, deeper bevel.
    p.Fill(Intersect(Ellipse{{44, 30}, {34, 14}, -0.25f}, Grow(slab, -5)),
           Paint::Vertical(16, White(.7f), 44, White(0)));
    p.Stroke(Grow(slab, -1.5f), 3, White(thick ? .9f : .75f));
    if (thick) {
        // Two layers show as two rims and four studs at the corners, where a fruit on the square
        // leaves them in sight: the count is seen without telling the blues apart.
        p.Stroke(Grow(slab, -8), 5, Paint::Vertical(10, White(.55f), 110, Hex(0x2a78c0, .6f)));
        p.Stroke(Grow(slab, -10), 3.5f, Hex(0x0a3a70, .9f));
        p.Stroke(Grow(slab, -13.5f), 3, White(.95f));
        for (Vec2 c : {Vec2{19, 19}, Vec2{101, 19}, Vec2{19, 101}, Vec2{101, 101}}) {
            p.Fill(Circle{c, 7.5f}, Hex(0x0a3a70, .9f));
            p.Fill(Circle{c, 5}, White(.97f));
        }
    }
}

// A metal bar with a rounded profile, lit from above.
void Bar(Painter& p, Vec2 a, Vec2 b, float w) {
    const Capsule bar{a, b, w * 0.5f};
    p.Shadow(bar, {1.5f, 3}, 4, Black(.35f));
    p.Fill(Grow(bar, 1.2f), Hex(0x2b303a));
    const bool vertical = std::fabs(b.x - a.x) < std::fabs(b.y - a.y);
    const Vec2 side = vertical ? Vec2{w * .5f, 0} : Vec2{0, w * .5f};
    p.Fill(bar, Paint::Linear(a - side, a + side,
                              {{0, Hex(0x8e98a8)}, {.35f, Hex(0xf4f7fb)}, {1, Hex(0x5d6676)}}));
}

void Cage(Painter& p) {
    const RoundRect frame{p.centre(), {49, 49}, 12};
    p.Shadow(Outline(frame, 9), {1, 2.5f}, 4, Black(.35f));
    p.Fill(Outline(Grow(frame, 0), 11.5f), Hex(0x2b303a));
    p.Fill(Outline(frame, 9),
           Paint::Linear({0, 4}, {0, 116},
                         {{0, Hex(0xf4f7fb)}, {.5f, Hex(0xa8b2c2)}, {1, Hex(0x5d6676)}}));
    p.Stroke(Grow(frame, 2.8f), 1.2f, White(.7f));
    for (float t : {42.f, 78.f}) {
        Bar(p, {t, 12}, {t, 108}, 7);
        Bar(p, {12, t}, {108, t}, 7);
    }
    for (float x : {42.f, 78.f})
        for (float y : {42.f, 78.f}) {
            p.Fill(Circle{{x, y}, 6}, Hex(0x2b303a));
            p.Fill(Circle{{x, y}, 4.8f},
                   Paint::Radial({x - 1.5f, y - 1.5f}, 6, {{0, White()}, {1, Hex(0x7a8494)}}));
        }
    for (Vec2 c : {Vec2{15, 15}, Vec2{105, 15}, Vec2{15, 105}, Vec2{105, 105}})
        p.Fill(Circle{c, 3.2f},
               Paint::Radial(c - Vec2{1, 1}, 4, {{0, White()}, {1, Hex(0x6a7484)}}));
}

void Chocolate(Painter& p) {
    const RoundRect brick{p.centre(), {52, 52}, 12};
    p.CastShadow(brick, {0, 3}, 6, Black(.45f));
    p.Fill(Grow(brick, 1.5f), Hex(0x2a140a));
    // Dark grooves between the pieces: the bar reads as a bar in every colour vision.
    p.Fill(brick, Paint::Vertical(4, Hex(0x3a1e0e), 116, Hex(0x24110a)));
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const Vec2 c{33.f + 54.f * i, 33.f + 54.f * j};
            const RoundRect piece{c, {22, 22}, 6};
            p.Fill(Shift(piece, {-1.5f, -1.5f}), Hex(0xa0643c));
            p.Fill(Shift(piece, {1.5f, 1.5f}), Hex(0x2a140a));
            p.Fill(piece, Paint::Linear(c - Vec2{20, 20}, c + Vec2{20, 20},
                                        {{0, Hex(0x84502e)}, {1, Hex(0x5a301a)}}));
            p.Fill(Intersect(Ellipse{c + Vec2{-7, -9}, {12, 5}, -0.5f}, piece), White(.22f), 3);
        }
    // Melted glaze running over the top edge.
    p.Fill(Intersect(Union(RoundRect{{60, 12}, {50, 6}, 5}, Capsule{{30, 14}, {30, 24}, 5},
                           Capsule{{70, 14}, {70, 30}, 5.5f}, Capsule{{96, 14}, {96, 22}, 4.5f}),
                     brick),
           Paint::Vertical(6, Hex(0x9a5c34), 30, Hex(0x6e3d22)));
    p.Fill(Intersect(Ellipse{{40, 12}, {22, 3}, 0}, brick), White(.3f), 2);
}

void Stone(Painter& p) {
    Scatter s(5);
    std::vector<Vec2> rim;
    for (int i = 0; i < 16; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 16 + 0.2f;
        // A rounded square with a chipped outline.
        const float c = std::cos(a), sn = std::sin(a);
        const float sq =
            1 / std::pow(std::pow(std::fabs(c), 4.f) + std::pow(std::fabs(sn), 4.f), 0.25f);
        rim.push_back(Polar(p.centre(), 48 * sq * s.Range(.94f, 1.0f), a));
    }
    const auto block = Grow(Polygon(rim), 4);
    p.CastShadow(block, {0, 3}, 6, Black(.45f));
    p.Fill(Grow(block, 1.5f), Hex(0x23262c));
    p.Fill(block, [](Vec2 q) {
        const float n = Fractal(q * 0.05f, 4, 17);
        const float light = Clamp01(1.2f - Distance(q, {36, 30}) / 110);
        return Mix(Mix(Hex(0x5a606a), Hex(0xb4bac4), light), Hex(0x7d848f), .5f * n);
    });
    p.Stroke(
        Grow(block, -3), 3,
        Paint::Linear({20, 20}, {100, 100}, {{0, White(.35f)}, {.5f, White(0)}, {1, Black(.3f)}}));
    // Cracks and pits.
    p.Fill(Polyline{{{30, 22}, {40, 40}, {36, 52}, {48, 64}}, 1.2f}, Hex(0x2e3238, .8f));
    p.Fill(Polyline{{{86, 70}, {76, 82}, {82, 96}}, 1.1f}, Hex(0x2e3238, .8f));
    for (int i = 0; i < 12; ++i) {
        const Vec2 q{s.Range(22, 98), s.Range(22, 98)};
        p.Fill(Circle{q, s.Range(1, 2.4f)}, Black(.25f));
        p.Fill(Circle{q - Vec2{.8f, .8f}, 1}, White(.2f));
    }
}

void Moss(Painter& p) {
    const RoundRect block{p.centre(), {52, 52}, 16};
    p.CastShadow(block, {0, 3}, 6, Black(.45f));
    // An earthy block...
    p.Fill(Grow(block, 1.5f), Hex(0x24180c));
    p.Fill(block, [](Vec2 q) {
        const float n = Fractal(q * 0.09f, 3, 61);
        return Mix(Hex(0x6a4a2a), Hex(0x3e2a16), Clamp01(n * 1.4f - .2f + (q.y - 60) / 160));
    });
    // ...under a cushion of moss with a ragged lower edge.
    Ground edge;
    edge.top.resize(120);
    edge.bottom = 120;
    for (int x = 0; x < 120; ++x)
        edge.top[static_cast<size_t>(x)] =
            74 + 5 * std::sin(x * 0.13f + 1) + 8 * (Fractal({x * 0.12f, 3}, 2, 7) - .5f);
    const auto moss = Intersect(Grow(block, -1), HalfPlane{{0, 0}, {0, -1}});  // the whole block...
    auto cushion = Subtract(moss, edge);                                       // ...above the edge
    p.Fill(Shift(cushion, {0, 3}), Hex(0x14240a, .55f), 4);
    p.Fill(cushion, [](Vec2 q) {
        const float n = Fractal(q * 0.11f, 3, 5);
        const float light = Clamp01(1.05f - q.y / 95 + (n - .5f) * .6f);
        return Mix(Hex(0x2f7424), Hex(0x8ccc50), light);
    });
    Scatter s(29);
    for (int i = 0; i < 40; ++i) {
        const Vec2 q{s.Range(12, 108), s.Range(12, 70)};
        if (cushion(q) > -2) continue;
        p.Fill(Circle{q, s.Range(1.2f, 2.4f)}, Hex(0xc8f080, s.Range(.4f, .8f)));
    }
    // Runners creeping over the sides: it spreads.
    for (float side : {-1.f, 1.f}) {
        const Vec2 from{60 + side * 30, 60};
        std::vector<Vec2> vine;
        for (int i = 0; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12;
            vine.push_back({from.x + side * 15 * t, from.y + 28 * t + 5 * std::sin(t * 7)});
        }
        p.Fill(Polyline{vine, 1.8f}, Hex(0x2f6a1c));
        for (int i = 3; i <= 12; i += 3) {
            const Vec2 q = vine[static_cast<size_t>(i)];
            const auto leaf = Leaf(q, q + Vec2{side * 6, -4}, 2.8f);
            p.Fill(Grow(leaf, 1), Hex(0x1f4a12));
            p.Fill(leaf, Hex(0x9ee05a));
        }
    }
    for (int i = 0; i < 3; ++i) {
        const Vec2 base{s.Range(30, 90), s.Range(34, 56)};
        const Vec2 tip = base + Vec2{s.Range(-6, 6), -s.Range(12, 16)};
        p.Fill(Capsule{base, tip, 1.3f}, Hex(0x1f4a12));
        for (const auto& leaf :
             {Leaf(tip, tip + Vec2{9, -4}, 3.5f), Leaf(tip, tip + Vec2{-9, -3}, 3.5f)}) {
            p.Fill(Grow(leaf, 1), Hex(0x1f4a12));
            p.Fill(leaf,
                   Paint::Linear(tip, tip + Vec2{0, -6}, {{0, Hex(0x6cc040)}, {1, Hex(0xc4f080)}}));
        }
    }
    for (int i = 0; i < 3; ++i) {
        const Vec2 q{s.Range(24, 96), s.Range(22, 60)};
        p.Fill(Star(q, 4.5f, 1.8f, 5), Hex(0xfff2a8));
        p.Fill(Circle{q, 1.4f}, Hex(0xf0a030));
    }
    p.Stroke(Grow(block, -2), 2.5f, White(.12f));
}

// A portal end: a ring seen edge-on at the square's lower (entry) or upper (exit) edge, with an
// arrow going down into it or coming down out of it. Drawn light, the board tints it per pair.
void PortalRing(Painter& p, bool entry) {
    const float y = entry ? 98 : 22;
    const Ellipse rim{{60, y}, {46, 14}, 0};
    p.Shadow(Outline(rim, 8), {0, 2}, 5, Black(.45f));
    p.Fill(Ellipse{{60, y}, {40, 9}, 0},
           Paint::Vertical(y - 9, Hex(0x101830, .9f), y + 9, Hex(0x3a4a70, .8f)));
    p.Fill(Outline(Grow(rim, 1.5f), 10), Hex(0x1a1a2a, .85f));
    p.Fill(Outline(rim, 7), Paint::Vertical(y - 14, White(), y + 14, Hex(0xb8c0d0)));
    p.Stroke(Grow(rim, -5), 1.5f, White(.8f));
    const float tip = entry ? y - 4 : y + 34, base = entry ? y - 26 : y + 12;
    const Polygon arrow{{50, base}, {70, base}, {60, tip}};
    p.Fill(Grow(arrow, 3.5f), Hex(0x1a1a2a, .9f));
    p.Fill(arrow, Paint::Vertical(base, White(), tip, Hex(0xd0d8e8)));
}

// The swirl of an item passing a portal: three arms of dots winding out from the middle.
void PortalSwirl(Painter& p) {
    for (int arm = 0; arm < 3; ++arm)
        for (int i = 0; i < 22; ++i) {
            const float t = static_cast<float>(i) / 21;
            const float a = 2 * kPi * static_cast<float>(arm) / 3 + t * 3.4f;
            const float r = 6 + 46 * t;
            const Vec2 q{60 + r * std::cos(a), 60 + r * std::sin(a)};
            p.Fill(Circle{q, 6.5f - 4 * t}, White(.95f - .6f * t), 1.5f);
        }
    p.Fill(Circle{{60, 60}, 9}, White(.9f), 4);
}

// The frame of the playing area: a bright line just outside the tiles with a soft shadow
// outward. Pieces are laid out by the board builder, so every piece puts its line where that
// layout expects it (see the notes at each piece).
const Color kFrame = Hex(0xfff4dc);
const Color kFrameEdge = Hex(0xc9a46a);

template <class S>
void FrameLine(Painter& p, const S& line, Vec2 outward) {
    p.Shadow(line, outward * 3, 8, Hex(0x1a1030, .55f));
    p.Fill(Grow(line, 1), kFrameEdge);
    p.Fill(line, kFrame);
}

}  // namespace

void RegisterTileArt(World& world) {
    AddSprite(world, "square_light", 120, 120,
              [](Painter& p) { Tile(p, Hex(0x465f96, .62f), Hex(0x3a5086, .62f)); });
    AddSprite(world, "square_dark", 120, 120,
              [](Painter& p) { Tile(p, Hex(0x344a7e, .66f), Hex(0x2b3e6e, .66f)); });
    AddSprite(world, "layer_1", 120, 120, [](Painter& p) { Layer(p, false); });
    AddSprite(world, "layer_2", 120, 120, [](Painter& p) { Layer(p, true); });
    AddSprite(world, "cage", 120, 120, Cage);
    AddSprite(world, "solid_block", 120, 120, Chocolate);
    AddSprite(world, "undestroyable_block", 120, 120, Stone);
    AddSprite(world, "thriving_block", 120, 120, Moss);
    // A straight piece, centred 0.425 units inside a square's edge: its line lies along the
    // piece's left side, 0.175 to 0.235 units left of its centre, tracing the square's outer edge.
    AddSprite(world, "outline_edge", 50, 120, [](Painter& p) {
        FrameLine(p, RoundRect{{4.5f, 60}, {3, 64}, 0}, {-1, 0});
    });
    // An outer corner, centred (almost) on the corner square: at rotation 0 it frames the square's
    // right and bottom sides with a rounded turn.
    AddSprite(world, "outline_outer_corner", 140, 140, [](Painter& p) {
        const auto line = Intersect(Outline(RoundRect{{0, 0}, {131.5f, 131.5f}, 18}, 6),
                                    RoundRect{{140, 140}, {131.5f, 131.5f}, 0});
        FrameLine(p, line, {.7f, .7f});
    });
    // An inner corner, centred on an empty cell: at rotation 0 it frames the cell's top and left
    // sides (where the playing area bends round it) with a rounded turn on the empty side.
    AddSprite(world, "outline_inner_corner", 120, 120, [](Painter& p) {
        FrameLine(p, Outline(RoundRect{{203, 203}, {200, 200}, 12}, 6), {.7f, .7f});
    });
    AddSprite(world, "portal_entry", 120, 120, [](Painter& p) { PortalRing(p, true); });
    AddSprite(world, "portal_exit", 120, 120, [](Painter& p) { PortalRing(p, false); });
    AddSprite(world, "portal_swirl", 120, 120, PortalSwirl);
    AddSprite(world, "arrow_ingredient", 64, 64, [](Painter& p) {
        const Polygon arrow{{24, 9}, {40, 9}, {40, 30}, {52, 30}, {32, 52}, {12, 30}, {24, 30}};
        const auto shape = Grow(arrow, 2);
        p.Shadow(shape, {0, 3}, 6, Black(.4f));
        p.Fill(Grow(shape, 3), White());
        p.Fill(shape, Paint::Vertical(6, Hex(0x8ff07a), 58, Hex(0x2a9a3a)));
        p.Fill(Intersect(RoundRect{{32, 14}, {8, 6}, 3}, shape), White(.45f), 2);
    });
}

}  // namespace vo::art
