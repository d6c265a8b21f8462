// The map's pictures: every name the map looks up is drawn, sits inside its picture, and the
// section grounds stack without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/Art.h"
#include "art/MapArt.h"
#include "platform/World.h"

namespace vo::test {

namespace {

// Paints registered sprites into bitmaps and judges them by their pixels. Each test makes a World,
// registers the art in it and calls Paint, which looks a picture up by name and runs its painter
// on a fresh bitmap. The names listed here are checked for enough opaque pixels and a clear
// border; the section grounds are checked for opacity, matching end rows and distinct mean
// colours. RegisterArt has to run before Paint, because a name without sprite info yields an empty
// bitmap.
std::vector<std::string> MapSpriteNames() {
    std::vector<std::string> names = {
        "map_path_stone",  "map_tree_apple",     "map_tree_pear",    "map_tree_cherry",
        "map_bush",        "map_flowers",        "map_tree_plum",    "map_tree_lemon",
        "map_tree_autumn", "map_flowers_white",  "map_flowers_blue", "map_flowers_fire",
        "map_marker_open", "map_marker_current", "map_marker_shade", "map_lock",
        "map_star",        "map_goal_score",     "map_goal_collect", "map_goal_ingredient",
        "map_goal_blocks", "map_goal_time",      "map_character",    "map_arrow",
        "map_dot",         "map_dot_selected",   "map_page_card"};
    for (int i = 0; i <= 3; ++i)
        names.push_back("map_stars_" + std::to_string(i));
    for (int i = 0; i <= 9; ++i)
        names.push_back("map_digit_" + std::to_string(i));
    return names;
}

// Alpha is the top byte of the packed pixel, scaled to 0 to 1: 0x80 gives 128 / 255, just over
// 0.5, and so counts as solid below.
float Alpha(uint32_t px) {
    return static_cast<float>(px >> 24) / 255.f;
}

// The bitmap takes the registered size before the painter runs. Without sprite info it comes back
// empty, so callers check the size before they read pixels.
Bitmap Paint(World& w, const std::string& name) {
    const SpriteInfo* info = w.sprites.Info(w.sprites.Find(name));
    if (!info) return {};
    Bitmap b(info->width, info->height);
    info->painter(b);
    return b;
}

}  // namespace

TEST(MapArtTest, EveryMapPictureIsDrawnInsideItsEdges) {
    World w(3);
    art::RegisterArt(w);
    for (const std::string& name : MapSpriteNames()) {
        const Bitmap b = Paint(w, name);
        ASSERT_GT(b.width, 0) << name << " is not registered";
        size_t solid = 0;
        for (uint32_t px : b.pixels)
            solid += Alpha(px) > 0.5f;
        EXPECT_GT(static_cast<float>(solid), 0.04f * static_cast<float>(b.pixels.size()))
            << name << " is nearly empty";
        // Keeps the highest alpha on the four border lines, so one pixel is enough to fail a
        // picture: 25 / 255 still passes the limit of 0.1, 26 / 255 doesn't.
        float edge = 0;
        for (int x = 0; x < b.width; ++x)
            edge = std::max({edge, Alpha(b.At(x, 0)), Alpha(b.At(x, b.height - 1))});
        for (int y = 0; y < b.height; ++y)
            edge = std::max({edge, Alpha(b.At(0, y)), Alpha(b.At(b.width - 1, y))});
        EXPECT_LT(edge, 0.1f) << name << " is cut off at its border";
    }
}

TEST(MapArtTest, SectionGroundsStackWithoutASeam) {
    World w(3);
    art::RegisterArt(w);
    // Mean difference per colour channel between two rows, alpha left out. The channels become int
    // first, because an unsigned difference would wrap below zero. Rows 6 apart in one channel and
    // equal in the other two give 2.
    auto rowDifference = [](const Bitmap& b, int y0, int y1) {
        double sum = 0;
        for (int x = 0; x < b.width; ++x)
            for (int shift : {0, 8, 16}) {
                const auto c0 = static_cast<int>((b.At(x, y0) >> shift) & 0xFF);
                const auto c1 = static_cast<int>((b.At(x, y1) >> shift) & 0xFF);
                sum += std::abs(c0 - c1);
            }
        return sum / (3.0 * b.width);
    };
    std::vector<std::array<double, 3>> means;
    for (int kind = 0; kind < art::kMapGroundKinds; ++kind) {
        const Bitmap b = Paint(w, "map_section_" + std::to_string(kind));
        ASSERT_EQ(b.width, 720);
        ASSERT_EQ(b.height, 1600);
        for (uint32_t px : b.pixels)
            ASSERT_EQ(px >> 24, 0xFFu) << "the ground covers everything";
        // The bottom row of a section meets the top row of the next: they should differ no more
        // than two neighbouring rows in the middle of a picture do.
        const double seam = rowDifference(b, b.height - 1, 0);
        const double inside = rowDifference(b, b.height / 2, b.height / 2 + 1);
        // The fixed 1.5 leaves room where the middle rows are almost equal: with 2.0 inside, the
        // seam has to stay below 5.5.
        EXPECT_LT(seam, inside * 2 + 1.5) << "section " << kind;
        std::array<double, 3> mean{};
        for (uint32_t px : b.pixels)
            for (int c = 0; c < 3; ++c)
                mean[size_t(c)] += static_cast<double>((px >> (8 * c)) & 0xFF) / b.pixels.size();
        means.push_back(mean);
    }
    // Every section has a ground of its own: no two alike in their overall colour.
    for (size_t i = 0; i < means.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            double d = 0;
            for (int c = 0; c < 3; ++c)
                d += std::abs(means[i][size_t(c)] - means[j][size_t(c)]);
            EXPECT_GT(d, 3.0) << "sections " << j << " and " << i << " look alike";
        }
}

}  // namespace vo::test
