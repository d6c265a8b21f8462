// Interface icons, 96 px. The coloured ones (heart, coin, stars, lock) stand on their own; the
// white ones sit on buttons and carry a soft shadow so they also read on light panels.
#include <cmath>

#include "art/ArtKit.h"

namespace vo::art {

namespace {

// The outline is sampled once, and the shadow, the rim and the face are painted from that one
// shape in this order, each covering the middle of the one before. Callers pass a single joined
// shape, so no rim is drawn where their parts meet.
template <class S>
void WhiteIcon(Painter& p, const S& outline) {
    const Sampled shape(outline, 1.5f, 10);
    p.CastShadow(shape, {0, 3}, 6, Black(.35f));
    p.Fill(Grow(shape, 1.5f), Hex(0x3a2a50, .35f));
    // The gradient runs between fixed heights 8 and 88, so outlines must be laid out for a 96 px
    // canvas.
    p.Fill(shape, Paint::Vertical(8, White(), 88, Hex(0xe8e4f4)));
}

template <class S>
void ColourIcon(Painter& p, const S& outline, Color light, Color base, Color rim) {
    const Sampled shape(outline, 1.5f, 10);
    p.CastShadow(shape, {0, 3}, 6, Black(.35f));
    p.Fill(Grow(shape, 3), rim);
    // The light sits up and left of the middle at 36, 30. The plain base colour is reached at .55
    // of the radius, about 35 px away, and the darkest shade at 64 px.
    p.Fill(shape, Paint::Radial({36, 30}, 64, {{0, light}, {.55f, base}, {1, Shade(base, -.25f)}}));
}

void HeartIcon(Painter& p) {
    const auto heart = Heart({48, 50}, 38);
    ColourIcon(p, heart, Hex(0xff9a9a), Hex(0xe8323c), Hex(0x8a1018));
    // Cutting the gloss with the heart keeps it from spilling over the rim.
    p.Fill(Intersect(Ellipse{{32, 32}, {11, 7}, -0.7f}, heart), White(.8f), 2);
}

void CoinIcon(Painter& p) {
    const Circle coin{{48, 48}, 38};
    ColourIcon(p, coin, Hex(0xfff2a0), Hex(0xf4b820), Hex(0x9a6208));
    p.Stroke(Circle{{48, 48}, 29}, 3, Hex(0xc88a10, .9f));
    // The thin light ring lies 1 px lower than the dark one, which makes the groove look pressed
    // into the metal.
    p.Stroke(Circle{{48, 49}, 29}, 1.5f, Hex(0xfff4c0, .7f));
    const auto emblem = Grow(Star({48, 50}, 17, 7.5f, 5), 1.5f);
    // Painted before the emblem, so only a sliver 1.5 px deep shows along its lower edges.
    p.Fill(Shift(emblem, {0, 1.5f}), Hex(0xfff6c8, .9f));
    p.Fill(emblem, Hex(0xd8960e));
    p.Fill(Intersect(Ellipse{{34, 30}, {14, 7}, -0.6f}, coin), White(.55f), 3);
}

// Both states use the same star and a 3 px rim, so swapping one picture for the other does not
// change the star's size.
void StarIcon(Painter& p, bool filled) {
    const auto star = Grow(Star({48, 52}, 40, 18, 5), 3);
    if (filled) {
        ColourIcon(p, star, Hex(0xfff6a8), Hex(0xffc21c), Hex(0xb86a06));
        p.Fill(Intersect(Ellipse{{40, 34}, {12, 7}, -0.5f}, star), White(.7f), 2);
    } else {
        p.Fill(Grow(star, 3), Hex(0x4a4a66, .8f));
        p.Fill(star, Paint::Vertical(10, Hex(0x8a8aa8), 90, Hex(0x6a6a88)));
        // The star minus its copy 4 px lower leaves a band along the upper edges, which reads as a
        // hollow.
        p.Fill(Subtract(star, Shift(star, {0, 4})), Black(.25f), 3);
    }
}

// The shackle and its legs go first because the body, whose top edge is at 62 - 22 = 40, must
// cover the leg ends at 50.
void LockIcon(Painter& p) {
    // The half circle ends at 48 - 17 = 31 and 48 + 17 = 65, the x of the two legs below.
    const auto shackle = Polyline{ArcPoints({48, 40}, 17, kPi, 2 * kPi, 20), 5.5f};
    p.Shadow(shackle, {0, 3}, 5, Black(.3f));
    p.Fill(Grow(shackle, 2.5f), Hex(0x3a3e4a));
    p.Fill(shackle, Paint::Linear({30, 0}, {66, 0},
                                  {{0, Hex(0x8a92a2)}, {.4f, Hex(0xf0f3f8)}, {1, Hex(0x6a7282)}}));
    p.Fill(Capsule{{31, 40}, {31, 50}, 5.5f}, Hex(0x9aa2b2));
    p.Fill(Capsule{{65, 40}, {65, 50}, 5.5f}, Hex(0x9aa2b2));
    const RoundRect body{{48, 62}, {28, 22}, 8};
    ColourIcon(p, body, Hex(0xfff0a0), Hex(0xf0b020), Hex(0x8a5a08));
    const auto hole = Union(Circle{{48, 58}, 6}, Taper{{48, 60}, {48, 73}, 3.5f, 2.5f});
    p.Fill(hole, Hex(0x5a3a08));
    p.Fill(Intersect(Ellipse{{38, 48}, {14, 4}, 0}, body), White(.5f), 2);
}

std::vector<Vec2> Wave(Vec2 c, float r) {
    return ArcPoints(c, r, -0.75f, 0.75f, 14);
}

void SoundIcon(Painter& p) {
    const auto speaker =
        Grow(Polygon{{14, 38}, {28, 38}, {46, 22}, {46, 74}, {28, 58}, {14, 58}}, 2.5f);
    // Both arcs share a centre on the speaker's wide edge, so they stay concentric.
    const auto waves =
        Union(Polyline{Wave({46, 48}, 16), 3.5f}, Polyline{Wave({46, 48}, 30), 3.5f});
    WhiteIcon(p, Union(speaker, waves));
}

void MusicIcon(Painter& p) {
    // The slanted beam hides the round stem tops: the left one reaches up to 18.5, the beam's edge
    // there to about 17.3.
    const auto notes = Union(Ellipse{{30, 72}, {11, 8}, -0.35f}, Ellipse{{68, 64}, {11, 8}, -0.35f},
                             Capsule{{39, 70}, {39, 22}, 3.5f}, Capsule{{77, 62}, {77, 14}, 3.5f},
                             Polygon{{36, 18}, {80, 8}, {80, 22}, {36, 32}});
    WhiteIcon(p, notes);
}

void OffIcon(Painter& p) {
    const Capsule slash{{18, 18}, {78, 78}, 7};
    p.Shadow(slash, {0, 3}, 5, Black(.35f));
    p.Fill(Grow(slash, 4), White());
    p.Fill(slash, Paint::Linear({18, 18}, {78, 78}, {{0, Hex(0xff6a5a)}, {1, Hex(0xc8222a)}}));
}

void PauseIcon(Painter& p) {
    WhiteIcon(p, Union(RoundRect{{34, 48}, {9, 28}, 5}, RoundRect{{62, 48}, {9, 28}, 5}));
}

void CloseIcon(Painter& p) {
    WhiteIcon(p, Union(Capsule{{24, 24}, {72, 72}, 8}, Capsule{{72, 24}, {24, 72}, 8}));
}

// The close button of a window: a white cross on a deep red face, which reads on the cream
// panel it stands on as the bare white cross did not.
void CloseButton(Painter& p) {
    const Vec2 c{48, 48};
    p.Shadow(Circle{c, 40}, {0, 3}, 5, Black(.35f));
    p.Fill(Circle{c, 42}, Hex(0x5a1218));
    p.Fill(Circle{c, 38},
           Paint::Radial(c - Vec2{10, 12}, 52,
                         {{0, Hex(0xd8463e)}, {.6f, Hex(0xb02a2c)}, {1, Hex(0x8a1c22)}}));
    p.Stroke(Circle{c, 35}, 2, White(.25f));
    // The cross tips reach about 21.2 + 6.5 = 27.7 px from the centre, well inside the ring at 35.
    p.Fill(Union(Capsule{{33, 33}, {63, 63}, 6.5f}, Capsule{{63, 33}, {33, 63}, 6.5f}), White());
}

void SettingsIcon(Painter& p) {
    const Vec2 c{48, 48};
    // Each bar passes through the centre and sticks out on both sides, so four bars at 45 degree
    // steps make eight teeth, 40 - 29 = 11 px beyond the disc.
    auto teeth = Union(RoundRect{c, {40, 8}, 3}, RoundRect{c, {40, 8}, 3, kPi / 4},
                       RoundRect{c, {40, 8}, 3, kPi / 2}, RoundRect{c, {40, 8}, 3, 3 * kPi / 4});
    // The hole is cut after the union; cut from the disc alone, it would be filled again by the
    // bars.
    WhiteIcon(p, Subtract(Union(Circle{c, 29}, teeth), Circle{c, 12}));
}

void ShareIcon(Painter& p) {
    const Vec2 a{68, 22}, b{26, 48}, d{68, 74};
    WhiteIcon(
        p, Union(Circle{a, 12}, Circle{b, 12}, Circle{d, 12}, Capsule{a, b, 4}, Capsule{b, d, 4}));
}

void PlayIcon(Painter& p) {
    WhiteIcon(p, Grow(Polygon{{30, 18}, {78, 48}, {30, 78}}, 6));
}

}  // namespace

// The painters use fixed coordinates around 48, 48, so a size other than 96 here would leave the
// drawings off centre.
void RegisterIconArt(World& world) {
    AddSprite(world, "icon_heart", 96, 96, HeartIcon);
    AddSprite(world, "icon_coin", 96, 96, CoinIcon);
    AddSprite(world, "icon_star", 96, 96, [](Painter& p) { StarIcon(p, true); });
    AddSprite(world, "icon_star_empty", 96, 96, [](Painter& p) { StarIcon(p, false); });
    AddSprite(world, "icon_lock", 96, 96, LockIcon);
    AddSprite(world, "icon_sound", 96, 96, SoundIcon);
    AddSprite(world, "icon_music", 96, 96, MusicIcon);
    AddSprite(world, "icon_off", 96, 96, OffIcon);
    AddSprite(world, "icon_pause", 96, 96, PauseIcon);
    AddSprite(world, "icon_close", 96, 96, CloseIcon);
    AddSprite(world, "button_close", 96, 96, CloseButton);
    AddSprite(world, "icon_settings", 96, 96, SettingsIcon);
    AddSprite(world, "icon_share", 96, 96, ShareIcon);
    AddSprite(world, "icon_play", 96, 96, PlayIcon);
}

}  // namespace vo::art
