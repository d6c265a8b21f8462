// Pictures of the level windows and the first-level help: the pointing hand, the plain square the
// board's dimming is cut from, the moves and clock pictures of the limit counter, and the three
// help pages (a swap that makes a line, a line of four, a line of five).
#include <cmath>

#include "art/ArtKit.h"

namespace vo::art {

namespace {

// A hand pointing up and to the left; the fingertip is near the top-left corner, where the
// tutorial puts it on the item to move (the hand's centre sits 0.5 right of and 1 below it).
void Hand(Painter& p) {
    const Color skin = Hex(0xffd8b0), rim = Hex(0x8a4a2a);
    const auto finger = Capsule{{34, 22}, {62, 92}, 14};
    const auto palm = RoundRect{{92, 140}, {46, 54}, 26, -0.38f};
    const auto thumb = Capsule{{50, 128}, {80, 150}, 13};
    const auto folded =
        Union(Capsule{{104, 92}, {126, 112}, 13}, Capsule{{120, 116}, {136, 138}, 12});
    const auto hand = Union(finger, palm, thumb, folded);
    p.CastShadow(hand, {4, 6}, 8, Black(.35f));
    p.Fill(Grow(hand, 3.5f), rim);
    p.Fill(hand, Paint::Linear({20, 10}, {150, 200},
                               {{0, Hex(0xfff0dc)}, {.5f, skin}, {1, Hex(0xe8a878)}}));
    // The nail and two creases give the finger its direction.
    p.Fill(RoundRect{{37, 26}, {8, 10}, 6, -0.38f}, Hex(0xfff6ee));
    p.Stroke(Capsule{{92, 104}, {118, 96}, 0.5f}, 2, Hex(0xc88858, .7f));
    p.Stroke(Capsule{{96, 128}, {126, 124}, 0.5f}, 2, Hex(0xc88858, .7f));
    // A cuff so the hand does not end in nothing.
    p.Fill(RoundRect{{112, 196}, {40, 16}, 8, -0.38f}, Hex(0x4a8fe8));
}

void Square(Painter& p) {
    p.Fill(RoundRect{p.centre(), p.centre(), 0}, White());
}

// Two arrows passing each other: a swap, the unit of a move.
void MovesIcon(Painter& p) {
    const auto upper = Union(Capsule{{22, 36}, {66, 36}, 6}, Polygon{{62, 20}, {82, 36}, {62, 52}});
    const auto lower = Union(Capsule{{30, 62}, {74, 62}, 6}, Polygon{{34, 46}, {14, 62}, {34, 78}});
    const auto both = Union(upper, lower);
    p.CastShadow(both, {0, 3}, 5, Black(.35f));
    p.Fill(Grow(both, 2.5f), Hex(0x3a2a50, .6f));
    p.Fill(both, Paint::Vertical(16, White(), 80, Hex(0xe8e4f4)));
}

void ClockIcon(Painter& p) {
    const Circle face{{48, 50}, 34};
    p.CastShadow(face, {0, 3}, 5, Black(.35f));
    p.Fill(Grow(face, 3), Hex(0x3a2a50, .7f));
    p.Fill(face, Paint::Vertical(16, White(), 84, Hex(0xe8e4f4)));
    p.Fill(Capsule{{48, 50}, {48, 28}, 3.5f}, Hex(0x3a1f4a));
    p.Fill(Capsule{{48, 50}, {64, 58}, 3.5f}, Hex(0x3a1f4a));
    p.Fill(Circle{{48, 50}, 4.5f}, Hex(0xe8424a));
    p.Fill(RoundRect{{48, 12}, {9, 5}, 3}, Hex(0x3a2a50, .8f));
}

// A help page: a dark board strip with fruits in the middle of the page, and an arrow for the
// swap to make; nothing is drawn outside the strip (the caption says what the line leaves).
// `row` lists a colour per cell (-1: empty); `from` and `to` are cells of the swap.
void HelpPage(Painter& p, const int (&row)[2][5], int fromCell, int toCell) {
    const float cell = 88;
    const float x0 = (p.size().x - 5 * cell) / 2, y0 = (p.size().y - 2 * cell) / 2;
    const RoundRect board{{x0 + 2.5f * cell, y0 + cell}, {2.5f * cell + 10, cell + 10}, 24};
    p.Fill(board, Paint::Vertical(y0, Hex(0x4a3264, .95f), y0 + 2 * cell, Hex(0x35224a, .95f)));
    p.Stroke(Grow(board, -3), 2, White(.25f));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) {
            if (row[r][c] < 0) continue;
            const Frame f{{x0 + c * cell + 4, y0 + r * cell + 4}, cell - 8};
            PaintFruit(p, row[r][c], f);
        }
    auto centreOf = [&](int k) {
        const int col = k % 5, line = k / 5;  // cells are counted row by row, five to a row
        return Vec2{x0 + (static_cast<float>(col) + .5f) * cell,
                    y0 + (static_cast<float>(line) + .5f) * cell};
    };
    const Vec2 a = centreOf(fromCell), b = centreOf(toCell);
    const Vec2 d = (b - a) * (1 / std::max(1.f, (b - a).Length()));
    const Vec2 n{-d.y, d.x};
    const Vec2 tip = b - d * 10, back = a + d * 10;
    const auto arrow = Union(Capsule{back, tip - d * 18, 7},
                             Polygon{tip, tip - d * 26 + n * 18, tip - d * 26 - n * 18});
    p.Fill(Grow(arrow, 4), Hex(0x3a1f4a, .9f));
    p.Fill(arrow, Hex(0xffe070));
}

}  // namespace

void RegisterWindowArt(World& world) {
    AddSprite(world, "tutorial_hand", 160, 220, Hand);
    AddSprite(world, "tutorial_dim", 8, 8, Square, 8);
    AddSprite(world, "icon_moves", 96, 96, MovesIcon);
    AddSprite(world, "icon_time", 96, 96, ClockIcon);
    AddSprite(world, "tutorial_page_1", 600, 224, [](Painter& p) {
        const int cells[2][5] = {{3, 0, 2, 2, 3}, {0, 2, 4, 1, 0}};
        HelpPage(p, cells, 6, 1);
    });
    AddSprite(world, "tutorial_page_2", 600, 224, [](Painter& p) {
        const int cells[2][5] = {{3, 3, 1, 3, 4}, {0, 4, 3, 2, 1}};
        HelpPage(p, cells, 7, 2);
    });
    AddSprite(world, "tutorial_page_3", 600, 224, [](Painter& p) {
        const int cells[2][5] = {{1, 1, 0, 1, 1}, {4, 2, 1, 3, 0}};
        HelpPage(p, cells, 7, 2);
    });
}

}  // namespace vo::art
