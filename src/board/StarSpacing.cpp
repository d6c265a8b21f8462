#include "board/StarSpacing.h"

#include <algorithm>
#include <cmath>

namespace vo {

namespace {

int CeilTen(double score) {
    return static_cast<int>(std::ceil(score / 10 - 1e-9)) * 10;
}

int FloorTen(double score) {
    return static_cast<int>(std::floor(score / 10 + 1e-9)) * 10;
}

}  // namespace

bool StarsSpread(const std::array<int, 3>& s, double gap) {
    // A pair exactly `gap` apart counts as spread.
    const double least = gap * s[2] - 1e-6;
    return s[1] - s[0] >= least && s[2] - s[1] >= least;
}

std::array<int, 3> SpreadStars(const std::array<int, 3>& stars, double gap) {
    std::array<int, 3> s = stars;
    if (!(gap > 0) || gap >= 0.5 || s[0] <= 0 || StarsSpread(s, gap)) return s;
    // The third stays where it is when there is room below it: the second comes down (or goes
    // up) into the band between, so three stars are as hard to win as the thresholds said. A
    // third too near the first to leave a band rises just enough, the second then in the middle.
    const int least = CeilTen(s[0] / (1 - 2 * gap));
    if (s[2] < least) s[2] = least;
    const int low = CeilTen(s[0] + gap * s[2]), high = FloorTen(s[2] * (1 - gap));
    s[1] = std::clamp(s[1], low, std::max(low, high));
    for (int i = 0; i < 64 && !StarsSpread(s, gap); ++i) {  // what rounding to tens left over
        s[2] += 10;
        s[1] = std::clamp(s[1], CeilTen(s[0] + gap * s[2]), FloorTen(s[2] * (1 - gap)));
    }
    return s;
}

}  // namespace vo
