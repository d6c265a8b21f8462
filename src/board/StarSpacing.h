// How far apart a level's three star thresholds must lie for their markers on the score bar (full
// at the third star) not to touch on the smallest phone screen the game is laid out for.
#pragma once

#include <array>

namespace vo {

// The least room between two neighbouring markers, as a share of the score bar. A marker is about
// 15% of the bar wide at every window size, so markers 15% apart meet edge to edge; 18% leaves a
// few pixels between them at 360 x 640.
inline constexpr double kLeastStarGap = 0.18;

// Whether the second star lies at least `gap` of the bar above the first and the third as far
// above the second.
bool StarsSpread(const std::array<int, 3>& stars, double gap = kLeastStarGap);

// The stars moved apart until they are spread, each a multiple of 10: the first stays, the third
// stays too when there is room for the second between them (the second then moves into it),
// otherwise the third rises as little as it must. Stars already spread come back as they were.
std::array<int, 3> SpreadStars(const std::array<int, 3>& stars, double gap = kLeastStarGap);

}  // namespace vo
