// Shapes for the painter, as signed distance functions in pixels (negative inside, y down). Each
// shape also knows a bounding box, so the painter only visits the pixels it can touch. Shapes
// combine by value (art/ShapeOps.h): Union(Circle{...}, Shift(Polygon{...}, {2, 3})) is itself a
// shape.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/Math.h"

namespace vo::art {

inline constexpr float kPi = 3.14159265358979f;

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Box Expand(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    Box Shift(Vec2 o) const { return {x0 + o.x, y0 + o.y, x1 + o.x, y1 + o.y}; }
    static Box Around(Vec2 c, float rx, float ry) {
        return {c.x - rx, c.y - ry, c.x + rx, c.y + ry};
    }
    static Box Join(Box a, Box b) {
        return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1),
                std::max(a.y1, b.y1)};
    }
    static Box Meet(Box a, Box b) {
        return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
                std::min(a.y1, b.y1)};
    }
    static Box Everything() { return {-1e6f, -1e6f, 1e6f, 1e6f}; }
};

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline Vec2 Rotate(Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
inline Vec2 Polar(Vec2 c, float radius, float radians) {
    return {c.x + radius * std::cos(radians), c.y + radius * std::sin(radians)};
}

struct Circle {
    Vec2 c;
    float r = 0;
    float operator()(Vec2 p) const { return Distance(p, c) - r; }
    Box bounds() const { return Box::Around(c, r, r); }
};

// An ellipse turned by `angle` radians. The distance is a close approximation, exact on the axes.
struct Ellipse {
    Vec2 c;
    Vec2 r;
    float angle = 0;
    Ellipse(Vec2 c_, Vec2 r_, float angle_ = 0)
        : c(c_), r(r_), angle(angle_), cs_(std::cos(angle_)), sn_(std::sin(angle_)) {}
    float operator()(Vec2 p) const {
        const Vec2 d = p - c;
        const float qx = cs_ * d.x + sn_ * d.y, qy = -sn_ * d.x + cs_ * d.y;
        const float ax = qx / r.x, ay = qy / r.y;
        const float k0 = std::sqrt(ax * ax + ay * ay);
        const float bx = ax / r.x, by = ay / r.y;
        const float k1 = std::sqrt(bx * bx + by * by);
        if (k1 < 1e-6f) return -std::min(r.x, r.y);
        return k0 * (k0 - 1) / k1;
    }
    Box bounds() const {
        const float cs = std::fabs(cs_), sn = std::fabs(sn_);
        return Box::Around(c, r.x * cs + r.y * sn, r.x * sn + r.y * cs);
    }

  private:
    float cs_, sn_;
};

// A rectangle with rounded corners, centred on c, turned by `angle` radians.
struct RoundRect {
    Vec2 c;
    Vec2 half;
    float radius = 0;
    float angle = 0;
    RoundRect(Vec2 c_, Vec2 half_, float radius_ = 0, float angle_ = 0)
        : c(c_),
          half(half_),
          radius(std::min(radius_, std::min(half_.x, half_.y))),
          angle(angle_),
          cs_(std::cos(angle_)),
          sn_(std::sin(angle_)) {}
    float operator()(Vec2 p) const {
        const Vec2 d = p - c;
        const float x = cs_ * d.x + sn_ * d.y, y = -sn_ * d.x + cs_ * d.y;
        const float qx = std::fabs(x) - half.x + radius, qy = std::fabs(y) - half.y + radius;
        const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
    }
    Box bounds() const {
        const float cs = std::fabs(cs_), sn = std::fabs(sn_);
        return Box::Around(c, half.x * cs + half.y * sn, half.x * sn + half.y * cs);
    }

  private:
    float cs_, sn_;
};

// A segment with round ends: a stroke of width 2r from a to b.
struct Capsule {
    Vec2 a, b;
    float r = 1;
    float operator()(Vec2 p) const {
        const Vec2 pa = p - a, ba = b - a;
        const float len2 = Dot(ba, ba);
        const float h = len2 > 0 ? Clamp01(Dot(pa, ba) / len2) : 0;
        return (pa - ba * h).Length() - r;
    }
    Box bounds() const { return Box::Join(Box::Around(a, r, r), Box::Around(b, r, r)); }
};

// A cone with round ends: a circle of radius ra at a joined smoothly to one of radius rb at b
// (teardrops, bow tails, tapering stems).
struct Taper {
    Vec2 a, b;
    float ra = 1, rb = 0;
    float operator()(Vec2 p) const {
        const Vec2 ab = b - a;
        const float h = std::max(ab.Length(), 1e-4f);
        const Vec2 ey = ab / h, ex{ey.y, -ey.x};
        const Vec2 d = p - a;
        const float x = std::fabs(Dot(d, ex)), y = Dot(d, ey);
        const float sb = Clamp01((ra - rb) / h), ca = std::sqrt(1 - sb * sb);
        const float k = -sb * x + ca * y;
        if (k < 0) return std::sqrt(x * x + y * y) - ra;
        if (k > ca * h) return std::sqrt(x * x + (y - h) * (y - h)) - rb;
        return ca * x + sb * y - ra;
    }
    Box bounds() const { return Box::Join(Box::Around(a, ra, ra), Box::Around(b, rb, rb)); }
};

// A heart `width` pixels wide whose point is at `tip` (the heart rises above it).
struct HeartShape {
    Vec2 tip;
    float width = 1;
    float operator()(Vec2 q) const {
        const float s = width / 1.2071f;
        float x = std::fabs(q.x - tip.x) / s;
        const float y = (tip.y - q.y) / s;
        float d;
        if (x + y > 1) {
            d = std::sqrt((x - .25f) * (x - .25f) + (y - .75f) * (y - .75f)) - 0.35355f;
        } else {
            const float m = 0.5f * std::max(x + y, 0.f);
            const float d1 = x * x + (y - 1) * (y - 1), d2 = (x - m) * (x - m) + (y - m) * (y - m);
            d = std::sqrt(std::min(d1, d2)) * (x - y > 0 ? 1.f : -1.f);
        }
        return d * s;
    }
    Box bounds() const {
        const float s = width / 1.2071f;
        return {tip.x - width * .5f, tip.y - 1.1036f * s, tip.x + width * .5f, tip.y};
    }
};

// Two circle arcs meeting in points at both ends: a leaf, a lens.
struct Vesica {
    Vec2 a, b;        // the two points
    float width = 1;  // the widest half-width
    float operator()(Vec2 p) const {
        const Vec2 ab = b - a;
        const float l = std::max(ab.Length() * 0.5f, 1e-4f);
        const float w = std::min(std::max(width, 1e-3f), l);
        const float r = (l * l + w * w) / (2 * w);
        const Vec2 ey = ab / (2 * l), ex{ey.y, -ey.x};
        const Vec2 d = p - (a + b) * 0.5f;
        const float x = std::fabs(Dot(d, ex)), y = std::fabs(Dot(d, ey));
        const float off = r - w;  // circle centres sit on the far side
        // Beyond the cone of the arc the nearest point is a tip.
        if ((y - l) * off > x * l) return std::sqrt(x * x + (y - l) * (y - l));
        return std::sqrt((x + off) * (x + off) + y * y) - r;
    }
    Box bounds() const {
        return Box::Join(Box::Around(a, width, width), Box::Around(b, width, width));
    }
};

// A closed polygon (either winding; self-crossing ones fill by the even-odd rule).
struct Polygon {
    Polygon() = default;
    Polygon(std::initializer_list<Vec2> p) : Polygon(std::vector<Vec2>(p)) {}
    explicit Polygon(std::vector<Vec2> p);
    float operator()(Vec2 p) const;
    Box bounds() const { return box_; }
    const std::vector<Vec2>& points() const { return pts_; }

  private:
    struct Edge {
        Vec2 a, e;          // from a along e
        float invLen2 = 0;  // 1 / |e|^2
        float dxdy = 0;     // run over rise, for the crossing test
    };
    std::vector<Vec2> pts_;
    std::vector<Edge> edges_;
    Box box_;
};

// An open line through points, stroked with width 2r and round joins.
struct Polyline {
    std::vector<Vec2> pts;
    float r = 1;
    float operator()(Vec2 p) const {
        float d = 1e6f;
        for (size_t i = 1; i < pts.size(); ++i)
            d = std::min(d, Capsule{pts[i - 1], pts[i], 0}(p));
        if (pts.size() == 1) d = Distance(p, pts[0]);
        return d - r;
    }
    Box bounds() const {
        if (pts.empty()) return {};
        Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
        for (auto q : pts)
            b = Box::Join(b, {q.x, q.y, q.x, q.y});
        return b.Expand(r);
    }
};

// Everything on the side of the line through p that n points away from (n need not be unit).
struct HalfPlane {
    Vec2 p, n;
    float operator()(Vec2 q) const { return Dot(q - p, n) / n.Length(); }
    Box bounds() const { return Box::Everything(); }
};

// The area below a curve given as one height per pixel column (y down: "below" is larger y).
struct Ground {
    std::vector<float> top;  // top[x] for x = 0 .. width-1
    float bottom = 1e6f;
    float operator()(Vec2 p) const {
        if (top.empty()) return 1e6f;
        const int x = std::clamp(static_cast<int>(p.x), 0, static_cast<int>(top.size()) - 1);
        const int x1 = std::min(x + 1, static_cast<int>(top.size()) - 1);
        const float slope = top[static_cast<size_t>(x1)] - top[static_cast<size_t>(x)];
        return (top[static_cast<size_t>(x)] - p.y) / std::sqrt(1 + slope * slope);
    }
    Box bounds() const {
        float lo = 1e6f;
        for (float t : top)
            lo = std::min(lo, t);
        return {0, lo, static_cast<float>(top.size()), bottom};
    }
};

// Shape builders made of points.
Polygon Star(Vec2 c, float outer, float inner, int points, float rotation = -kPi / 2);
Polygon RegularPolygon(Vec2 c, float radius, int sides, float rotation = -kPi / 2);
// A heart whose widest part spans 2 * size, centred on c.
HeartShape Heart(Vec2 c, float size);
// A leaf from base to tip, bulging by `width` on both sides.
inline Vesica Leaf(Vec2 base, Vec2 tip, float width) {
    return {base, tip, width};
}
// A teardrop with its round end of radius r at c and its point at `tip`.
inline Taper Teardrop(Vec2 c, float r, Vec2 tip) {
    return {c, tip, r, 0.5f};
}
// Points along a circular arc (angles in radians, clockwise on screen as the angle grows).
std::vector<Vec2> ArcPoints(Vec2 c, float radius, float from, float to, int steps = 24);

}  // namespace vo::art
