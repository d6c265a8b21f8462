// A point of the window or the page (y down) to the logical screen (y up), through the letterbox
// that fits the 720 x 1280 screen into it: the one mapping both real back ends press through.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/Input.h"

namespace vo::test {

namespace {

constexpr Vec2 kLogical{720, 1280};

class LetterboxTest : public ::testing::TestWithParam<std::tuple<Vec2, Vec2, Vec2>> {};

TEST_P(LetterboxTest, SurfacePointToLogical) {
    const auto [surface, point, expected] = GetParam();
    const Vec2 got = LetterboxToLogical(point, surface, kLogical);
    EXPECT_NEAR(got.x, expected.x, 0.01f);
    EXPECT_NEAR(got.y, expected.y, 0.01f);
}

// A window or a canvas, a point on it, and the logical point it is.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, LetterboxTest,
    ::testing::Values(
        std::make_tuple(Vec2{720, 1280}, Vec2{0, 0}, Vec2{0, 1280}),         // top-left corner
        std::make_tuple(Vec2{720, 1280}, Vec2{100, 1180}, Vec2{100, 100}),   // y flips
        std::make_tuple(Vec2{1440, 2560}, Vec2{720, 640}, Vec2{360, 960}),   // twice as big
        std::make_tuple(Vec2{1000, 1000}, Vec2{500, 500}, Vec2{360, 640}),   // bars left and right
        std::make_tuple(Vec2{1000, 1000}, Vec2{218.75f, 0}, Vec2{0, 1280}),  // edge of the picture
        std::make_tuple(Vec2{1000, 1000}, Vec2{100, 500}, Vec2{-152, 640}),  // on a bar: outside
        std::make_tuple(Vec2{720, 1600}, Vec2{360, 160}, Vec2{360, 1280}),   // bars above, below
        // A phone's page, 390 x 844: the screen is 390 x 693.3 between bars of 75.3.
        std::make_tuple(Vec2{390, 844}, Vec2{195, 422}, Vec2{360, 640}),
        std::make_tuple(Vec2{390, 844}, Vec2{390, 844 / 2.f + 1280 * 390 / 720.f / 2},
                        Vec2{720, 0}),
        // A landscape desktop page, 1280 x 720: the screen is 405 x 720 between bars of 437.5.
        std::make_tuple(Vec2{1280, 720}, Vec2{640, 720}, Vec2{360, 0}),
        std::make_tuple(Vec2{1280, 720}, Vec2{100, 360}, Vec2{(100 - 437.5f) * 1280 / 720.f, 640}),
        // No surface yet (a window still opening): the middle, never a division by zero.
        std::make_tuple(Vec2{0, 0}, Vec2{10, 10}, Vec2{360, 640})));

}  // namespace

}  // namespace vo::test
