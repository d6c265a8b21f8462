/*
 * Turns lists of points into polygons and measures signed pixel distance to them. The constructor
 * stores a box and per-edge values once, and the distance call reads only those after checking the
 * point count, so points, edges and box have to stay in step. The builders place points around a
 * centre and hand them to that constructor, except that the heart only solves for its tip and the
 * arc returns bare points.
 */
#include "art/Shapes.h"

namespace vo::art {

Polygon::Polygon(std::vector<Vec2> p) : pts_(std::move(p)) {
    if (pts_.empty()) return;
    box_ = {pts_[0].x, pts_[0].y, pts_[0].x, pts_[0].y};
    // j trails i and starts at the last point, so the closing edge is included: a triangle gives
    // pairs (0,2), (1,0), (2,1).
    for (size_t i = 0, j = pts_.size() - 1; i < pts_.size(); j = i++) {
        box_ = Box::Join(box_, {pts_[i].x, pts_[i].y, pts_[i].x, pts_[i].y});
        Edge e;
        e.a = pts_[i];
        e.e = pts_[j] - pts_[i];
        const float len2 = Dot(e.e, e.e);
        // Repeated points make a zero-length edge; 0 here pins it to its start point instead of
        // dividing by zero.
        e.invLen2 = len2 > 0 ? 1 / len2 : 0;
        e.dxdy = e.e.y != 0 ? e.e.x / e.e.y : 0;
        edges_.push_back(e);
    }
}

float Polygon::operator()(Vec2 p) const {
    if (pts_.size() < 3) return 1e6f;
    // Far from the box, the distance to the box is a safe lower bound and saves the edge walk;
    // near it every edge is measured so soft edges stay exact.
    const float bx = std::max({box_.x0 - p.x, p.x - box_.x1, 0.f});
    const float by = std::max({box_.y0 - p.y, p.y - box_.y1, 0.f});
    const float boxDist = std::sqrt(bx * bx + by * by);
    if (boxDist > 48) return boxDist;
    float d = 1e30f;
    bool inside = false;
    for (const Edge& e : edges_) {
        const Vec2 w = p - e.a;
        const float h = Clamp01(Dot(w, e.e) * e.invLen2);
        const float qx = w.x - e.e.x * h, qy = w.y - e.e.y * h;
        d = std::min(d, qx * qx + qy * qy);
        const float ay = e.a.y, byy = e.a.y + e.e.y;
        // A level edge never passes the first test, so its placeholder slope of 0 goes unused.
        if ((ay > p.y) != (byy > p.y) && p.x < e.dxdy * (p.y - ay) + e.a.x) inside = !inside;
    }
    return inside ? -std::sqrt(d) : std::sqrt(d);
}

Polygon Star(Vec2 c, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> p;
    for (int i = 0; i < points * 2; ++i) {
        const float a = rotation + kPi * static_cast<float>(i) / static_cast<float>(points);
        p.push_back(Polar(c, i % 2 == 0 ? outer : inner, a));
    }
    return Polygon(std::move(p));
}

Polygon RegularPolygon(Vec2 c, float radius, int sides, float rotation) {
    std::vector<Vec2> p;
    p.reserve(static_cast<size_t>(std::max(sides, 0)));
    for (int i = 0; i < sides; ++i)
        p.push_back(Polar(c, radius,
                          rotation + 2 * kPi * static_cast<float>(i) / static_cast<float>(sides)));
    return Polygon(std::move(p));
}

HeartShape Heart(Vec2 c, float size) {
    // The heart's box is 2 * size wide and about 0.91 of that tall; its point sits at the bottom.
    const float w = 2 * size;
    // For size 50 the heart is about 91 tall, so the tip lies about 46 below c.
    return {{c.x, c.y + w / 1.2071f * 1.1036f * 0.5f}, w};
}

std::vector<Vec2> ArcPoints(Vec2 c, float radius, float from, float to, int steps) {
    std::vector<Vec2> p;
    for (int i = 0; i <= steps; ++i)
        p.push_back(Polar(c, radius,
                          from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)));
    return p;
}

}  // namespace vo::art
