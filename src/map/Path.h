// The walking path of the map: an ordered list of waypoints (each level marker's pivot is one of
// them), walked in straight lines or along a smooth curve through every waypoint.
#pragma once

#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace vo {

class Path : public Component {
  public:
    std::vector<Vec3> Waypoints;
    bool IsCurved = false;
    // Used only to draw the path while the map is laid out.
    Color color = Color::Rgb(0xe9d8a6);
    float Radius = 10;

    // Indexes of the four control points of the curve that leaves waypoint baseInd in the given
    // direction, each clamped to the list.
    std::array<int, 4> GetSplinePointIndexes(int baseInd, bool isForwardDirection) const;
    // Straight distance from waypoint startInd to the next one (the last wraps to the first).
    float GetLength(int startInd) const;
    // Sum of the straight distances between consecutive waypoints.
    float GetLength() const;
    // Eleven points of the forward curve from waypoint ind, at t = 0, 0.1, ..., 1.
    std::vector<Vec3> GetDivededPoints(int ind) const;
    // The index of the waypoint at this position, or -1.
    int IndexOf(Vec3 position) const;
    int count() const { return static_cast<int>(Waypoints.size()); }
};

}  // namespace vo
