/*
 * Blends four control points into a curve point with one cubic in t.
 */
#include "map/SplineCurve.h"

namespace vo {

void SplineCurve::ApplyPoints(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    _points = {p1, p2, p3, p4};
}

Vec2 SplineCurve::GetPoint(float t) const {
    return GetPoint(_points[0], _points[1], _points[2], _points[3], t);
}

Vec2 SplineCurve::GetPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    // At t = 1 the terms add up to c * 2, so halving gives c.
    const float t2 = t * t, t3 = t2 * t;
    return (b * 2 + (c - a) * t + (a * 2 - b * 5 + c * 4 - d) * t2 + (b * 3 - a - c * 3 + d) * t3) *
           0.5f;
}

}  // namespace vo
