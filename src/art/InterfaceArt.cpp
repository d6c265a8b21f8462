// Window panels and buttons. Button faces keep white text at a contrast of at least 4.5:1 across
// the middle band where a label sits; the gloss stays in the top edge.
#include "art/ArtKit.h"

namespace vo::art {

namespace {

void Panel(Painter& p) {
    const Vec2 c = p.centre();
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const RoundRect panel{c - Vec2{0, 4}, {w * .5f - 14, h * .5f - 16}, 40};
    p.CastShadow(panel, {0, 8}, 22, Hex(0x2a1430, .45f));
    p.Fill(Subtract(Grow(panel, 4), Grow(panel, -2)),
           Paint::Vertical(0, Hex(0xe8c898), h, Hex(0xb88a58)));
    p.Fill(panel, Paint::Vertical(16, Hex(0xfffbf2), h - 16, Hex(0xf6e4c8)));
    p.Stroke(Grow(panel, -5), 2.5f, White(.85f));
    // A faint pattern of dots for texture and a sheen across the top.
    p.Fill(Intersect(Ellipse{c - Vec2{0, h * .36f}, {w * .44f, h * .12f}}, Grow(panel, -8)),
           Paint::Vertical(20, White(.6f), h * .36f, White(0)));
}

void DarkPanel(Painter& p) {
    const Vec2 c = p.centre();
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const RoundRect slot{c, {w * .5f - 6, h * .5f - 6}, 28};
    p.Fill(Grow(slot, 2.5f), Paint::Vertical(0, Hex(0x2a1838, .6f), h, White(.55f)));
    p.Fill(slot, Paint::Vertical(6, Hex(0x35224a, .94f), h - 6, Hex(0x4a3264, .94f)));
    // An inner shadow along the top edge: it reads as sunk into the panel.
    p.Fill(Intersect(Subtract(slot, Shift(slot, {0, 6})), slot), Black(.3f), 6);
}

struct ButtonColors {
    Color top, middle, bottom, lip;
};

void Button(Painter& p, const ButtonColors& k) {
    const Vec2 c = p.centre();
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const float radius = h * .4f;
    const RoundRect face{c - Vec2{0, 3}, {w * .5f - 8, h * .5f - 11}, radius};
    p.CastShadow(face, {0, 6}, 10, Black(.35f));
    // The lip below the face gives the button its depth.
    p.Fill(Shift(Grow(face, 2.5f), {0, 5}), k.lip);
    p.Fill(Grow(face, 2.5f), Shade(k.lip, -.3f));
    const float top = c.y - h * .5f + 8, bottom = c.y + h * .5f - 14;
    p.Fill(face, Paint::Linear({0, top}, {0, bottom},
                               {{0, k.top}, {.3f, k.middle}, {.7f, k.middle}, {1, k.bottom}}));
    // Gloss in the top quarter only, so labels keep their contrast.
    p.Fill(Intersect(RoundRect{{c.x, top + h * .13f}, {w * .5f - 22, h * .11f}, h * .11f}, face),
           Paint::Vertical(top + 2, White(.55f), top + h * .25f, White(.04f)), 3);
    p.Stroke(Grow(face, -2), 2, Paint::Vertical(top, White(.45f), bottom, White(0)));
}

void RoundButton(Painter& p) {
    const Vec2 c = p.centre();
    const float r = p.width() * .5f - 10;
    const Circle face{c - Vec2{0, 3}, r};
    p.CastShadow(face, {0, 6}, 10, Black(.35f));
    p.Fill(Shift(Grow(face, 2.5f), {0, 5}), Hex(0x3a1f78));
    p.Fill(Grow(face, 2.5f), Hex(0x2a1458));
    p.Fill(face, Paint::Vertical(c.y - r, Hex(0x8a64e8), c.y + r, Hex(0x4f2fa8)));
    p.Fill(Intersect(Ellipse{c - Vec2{0, r * .52f}, {r * .62f, r * .3f}}, face),
           Paint::Vertical(c.y - r, White(.55f), c.y - r * .25f, White(.03f)), 3);
    p.Stroke(Grow(face, -2), 2, Paint::Vertical(c.y - r, White(.45f), c.y + r, White(0)));
}

}  // namespace

void RegisterInterfaceArt(World& world) {
    AddSprite(world, "panel", 440, 520, Panel);
    AddSprite(world, "panel_dark", 480, 140, DarkPanel);
    AddSprite(world, "button_green", 300, 110, [](Painter& p) {
        Button(p, {Hex(0x3cae48), Hex(0x1f7f2c), Hex(0x186a24), Hex(0x0f4a18)});
    });
    AddSprite(world, "button_orange", 300, 110, [](Painter& p) {
        Button(p, {Hex(0xf08a2a), Hex(0xb84a08), Hex(0xa03e06), Hex(0x6a2804)});
    });
    AddSprite(world, "button_blue", 300, 110, [](Painter& p) {
        Button(p, {Hex(0x4a9af0), Hex(0x2a66c8), Hex(0x2256ac), Hex(0x123a78)});
    });
    AddSprite(world, "button_red", 300, 110, [](Painter& p) {
        Button(p, {Hex(0xf0625a), Hex(0xc8322e), Hex(0xaa2824), Hex(0x701814)});
    });
    AddSprite(world, "button_round", 120, 120, RoundButton);
}

}  // namespace vo::art
