// The room between the star markers on the score bar: thresholds already far enough apart stay as
// they are, bunched ones move until the markers no longer touch; the first star never moves, and
// the third only when the first leaves no room below it.
#include <gtest/gtest.h>

#include <array>

#include "board/StarSpacing.h"

namespace vo::test {

namespace {

using Stars = std::array<int, 3>;

TEST(StarSpacing, BunchedStarsRiseApartAndTheFirstStays) {
    struct Case {
        Stars in, out;
    };
    for (const Case& c : {
             Case{{100, 200, 300}, {100, 200, 300}},        // a third of the bar each
             Case{{300, 1150, 1300}, {300, 1060, 1300}},    // the second comes down between
             Case{{2220, 2320, 2450}, {2220, 2850, 3480}},  // no room: the third rises as it must
             Case{{3020, 3300, 3550}, {3020, 3870, 4720}},
             Case{{1000, 1150, 2000}, {1000, 1360, 2000}},  // only the second rises
             Case{{850, 1000, 1000}, {850, 1090, 1330}},    // thresholds that do not rise
         }) {
        const Stars s = SpreadStars(c.in);
        EXPECT_EQ(s, c.out) << c.in[0] << "/" << c.in[1] << "/" << c.in[2];
        EXPECT_TRUE(StarsSpread(s));
        EXPECT_EQ(s[0], c.in[0]);
        EXPECT_GE(s[2], c.in[2]);
        for (int i = 1; i < 3; ++i)
            if (s[i] != c.in[i]) {
                EXPECT_EQ(s[i] % 10, 0);
            }
        EXPECT_EQ(SpreadStars(s), s);
    }
    // Exactly the least gap apart is apart enough.
    EXPECT_TRUE(StarsSpread({640, 820, 1000}));
    EXPECT_FALSE(StarsSpread({640, 821, 1000}));
    EXPECT_TRUE(StarsSpread({700, 850, 1000}, 0.15));
    EXPECT_FALSE(StarsSpread({2220, 2320, 2450}));
    // A first star of 0 is the checker's to report; nothing is made up for it.
    EXPECT_EQ(SpreadStars({0, 10, 20}), (Stars{0, 10, 20}));
}

}  // namespace

}  // namespace vo::test
