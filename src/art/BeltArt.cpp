// Conveyor belts: a dark rubber band between two steel rails, with amber chevrons where it enters
// and leaves the square, so the way it runs shows beside the fruit that covers its middle. Each
// piece is drawn running to the right; the board turns it to the belt's direction. A turn bends
// in from the square's top or bottom edge, so pieces join into one track.
#include <cmath>
#include <vector>

#include "art/ArtKit.h"

namespace vo::art {

namespace {

constexpr float kHalfBand = 44;  // the band is 88 of the square's 120 wide
const Color kRubberLight = Hex(0x3b4252);
const Color kRubberDark = Hex(0x242833);
const Color kRail = Hex(0xc4ccd8);
const Color kChevron = Hex(0xffc640);
const Color kChevronEdge = Hex(0x5a3a00);

const RoundRect kSquare{{60, 60}, {60, 60}, 0};

// A chevron at `q` pointing along `dir` (a unit vector in picture coordinates, y down).
void Chevron(Painter& p, Vec2 q, Vec2 dir) {
    const Vec2 side{-dir.y, dir.x};
    const Polyline mark{{q - dir * 8 + side * 14, q + dir * 6, q - dir * 8 - side * 14}, 4.5f};
    p.Fill(Grow(mark, 2.5f), kChevronEdge);
    p.Fill(mark, kChevron);
}

// Cross ribs on the band, lighter lines that give it a moving texture.
template <class S>
void Band(Painter& p, const S& band) {
    p.Shadow(band, {0, 2}, 4, Black(.35f));
    p.Fill(band, Paint::Vertical(10, kRubberLight, 110, kRubberDark));
}

void Straight(Painter& p) {
    const RoundRect band{{60, 60}, {60, kHalfBand}, 0};
    Band(p, band);
    for (int k = 0; k < 10; ++k) {
        const float x = 6.f + 12.f * static_cast<float>(k);
        p.Fill(Intersect(RoundRect{{x, 60}, {1.2f, kHalfBand - 4}, 1}, band), White(.08f));
    }
    for (float y : {60 - kHalfBand, 60 + kHalfBand})
        p.Fill(RoundRect{{60, y}, {60, 2.6f}, 0}, kRail);
    Chevron(p, {22, 60}, {1, 0});
    Chevron(p, {100, 60}, {1, 0});
}

// A quarter turn that enters through the top edge (fromTop) or the bottom edge and leaves through
// the right edge, round the corner it faces.
void Turn(Painter& p, bool fromTop) {
    const Vec2 corner{120, fromTop ? 0.f : 120.f};
    const auto band = Intersect(Outline(Circle{corner, 60}, 2 * kHalfBand), kSquare);
    Band(p, band);
    for (float r : {60 - kHalfBand, 60 + kHalfBand})
        p.Fill(Intersect(Outline(Circle{corner, r}, 5.2f), kSquare), kRail);
    Chevron(p, {60, fromTop ? 22.f : 98.f}, {0, fromTop ? 1.f : -1.f});
    Chevron(p, {100, 60}, {1, 0});
}

}  // namespace

void RegisterBeltArt(World& world) {
    AddSprite(world, "belt_straight", 120, 120, Straight);
    // Named by the way the item turns as it rides: from the top edge it bends left, from the
    // bottom edge right.
    AddSprite(world, "belt_turn_left", 120, 120, [](Painter& p) { Turn(p, true); });
    AddSprite(world, "belt_turn_right", 120, 120, [](Painter& p) { Turn(p, false); });
}

}  // namespace vo::art
