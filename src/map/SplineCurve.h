// One segment of a uniform Catmull-Rom spline: four control points, the curve running from the
// second to the third. The character walks a curved path one such segment at a time.
#pragma once

#include <array>

#include "platform/Math.h"

namespace vo {

class SplineCurve {
  public:
    std::array<Vec2, 4> _points{};

    void ApplyPoints(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
    // t from 0 (the second point) to 1 (the third).
    Vec2 GetPoint(float t) const;
    static Vec2 GetPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);
};

}  // namespace vo
