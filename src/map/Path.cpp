/*
 * Measures the waypoint list in x and y, leaving z out, and samples its curve by picking four
 * control indexes and handing their points to SplineCurve.
 */
#include "map/Path.h"

#include <algorithm>

#include "map/SplineCurve.h"

namespace vo {

// Clamping repeats an end waypoint where a neighbour is lacking: with four waypoints, forward from
// 0 gives {0, 0, 1, 2} and backward from 3 gives {3, 3, 2, 1}. An empty list still gives zeros, so
// callers check for one first.
std::array<int, 4> Path::GetSplinePointIndexes(int baseInd, bool isForwardDirection) const {
    const int d = isForwardDirection ? 1 : -1;
    const int last = std::max(0, count() - 1);
    return {std::clamp(baseInd - d, 0, last), std::clamp(baseInd, 0, last),
            std::clamp(baseInd + d, 0, last), std::clamp(baseInd + 2 * d, 0, last)};
}

float Path::GetLength(int startInd) const {
    const int n = count();
    if (n == 0 || startInd < 0 || startInd >= n) return 0;
    return Distance(Waypoints[static_cast<size_t>(startInd)].xy(),
                    Waypoints[static_cast<size_t>((startInd + 1) % n)].xy());
}

float Path::GetLength() const {
    float sum = 0;
    for (size_t i = 1; i < Waypoints.size(); ++i)
        sum += Distance(Waypoints[i - 1].xy(), Waypoints[i].xy());
    return sum;
}

std::vector<Vec3> Path::GetDivededPoints(int ind) const {
    std::vector<Vec3> out;
    if (Waypoints.empty()) return out;
    const auto idx = GetSplinePointIndexes(ind, true);
    auto at = [&](int i) { return Waypoints[static_cast<size_t>(i)].xy(); };
    out.reserve(11);
    for (int k = 0; k <= 10; ++k)
        out.emplace_back(SplineCurve::GetPoint(at(idx[0]), at(idx[1]), at(idx[2]), at(idx[3]),
                                               static_cast<float>(k) / 10.f));
    return out;
}

int Path::IndexOf(Vec3 position) const {
    // Pivots are copied from this list, so a match is exact; the tolerance covers a round trip
    // through a transform.
    constexpr float kTolerance = 1e-3f;
    int best = -1;
    float bestDistance = kTolerance;
    for (int i = 0; i < count(); ++i) {
        const float d = Distance(Waypoints[static_cast<size_t>(i)].xy(), position.xy());
        // The strict comparison keeps the earliest of equally near waypoints, and a distance of
        // exactly the tolerance is no match.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace vo
