#include "board/StarSpacing.h"

#include <algorithm>
#include <cmath>

namespace vo {

namespace {

int CeilTen(double score) {
    return static_cast<int>(std::ceil(score / 10 - 1e-9)) * 10;
}

}  // namespace

bool StarsSpread(const std::array<int, 3>& s, double gap) {
    // A pair exactly `gap` apart counts as spread.
    const double least = gap * s[2] - 1e-6;
    return s[1] - s[0] >= least && s[2] - s[1] >= least;
}

std::array<int, 3> SpreadStars(const std::array<int, 3>& stars, double gap) {
    std::array<int, 3> s = stars;
    if (!(gap > 0) || gap >= 0.5 || s[0] <= 0) return s;
    // Each rise of the third widens what the second needs, and the other way round; they settle
    // at a second of at least first x (1 - gap) / (1 - 2 gap).
    for (int i = 0; i < 64 && !StarsSpread(s, gap); ++i) {
        s[2] = std::max(s[2], CeilTen(s[1] / (1 - gap)));
        s[1] = std::max(s[1], CeilTen(s[0] + gap * s[2]));
    }
    return s;
}

}  // namespace vo
