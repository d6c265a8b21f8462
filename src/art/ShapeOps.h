// Ways to combine and change shapes (art/Shapes.h): unions, intersections, differences, smooth
// blends and carves, moves, turns, growth and outlines. Each result is itself a shape.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/Shapes.h"

namespace vo::art {

template <class A, class B>
struct UnionOf {
    A a;
    B b;
    float operator()(Vec2 p) const { return std::min(a(p), b(p)); }
    Box bounds() const { return Box::Join(a.bounds(), b.bounds()); }
};
template <class A, class B>
struct IntersectionOf {
    A a;
    B b;
    float operator()(Vec2 p) const { return std::max(a(p), b(p)); }
    Box bounds() const { return Box::Meet(a.bounds(), b.bounds()); }
};
template <class A, class B>
struct DifferenceOf {
    A a;
    B b;
    float operator()(Vec2 p) const { return std::max(a(p), -b(p)); }
    Box bounds() const { return a.bounds(); }
};
// A union that melts the two shapes together over a width of k pixels.
template <class A, class B>
struct BlendOf {
    A a;
    B b;
    float k;
    float operator()(Vec2 p) const {
        const float da = a(p), db = b(p);
        const float h = Clamp01(0.5f + 0.5f * (db - da) / k);
        return Lerp(db, da, h) - k * h * (1 - h);
    }
    Box bounds() const { return Box::Join(a.bounds(), b.bounds()).Expand(k * 0.25f); }
};
// A difference that rounds the cut over a width of k pixels.
template <class A, class B>
struct CarveOf {
    A a;
    B b;
    float k;
    float operator()(Vec2 p) const {
        const float da = a(p), db = -b(p);
        const float h = Clamp01(0.5f - 0.5f * (db - da) / k);
        return Lerp(db, da, h) + k * h * (1 - h);
    }
    Box bounds() const { return a.bounds(); }
};
template <class A>
struct Shifted {
    A a;
    Vec2 by;
    float operator()(Vec2 p) const { return a(p - by); }
    Box bounds() const { return a.bounds().Shift(by); }
};
// Grows (d > 0) or shrinks (d < 0) a shape; growing rounds its corners.
template <class A>
struct Grown {
    A a;
    float d;
    float operator()(Vec2 p) const { return a(p) - d; }
    Box bounds() const { return a.bounds().Expand(std::max(d, 0.f)); }
};
// The outline of a shape as a band of width w centred on its edge.
template <class A>
struct Band {
    A a;
    float w;
    float operator()(Vec2 p) const { return std::fabs(a(p)) - w * 0.5f; }
    Box bounds() const { return a.bounds().Expand(w * 0.5f); }
};
// A shape turned by `angle` radians about `pivot`.
template <class A>
struct Turned {
    A a;
    Vec2 pivot;
    float angle;
    Turned(A a_, Vec2 pivot_, float angle_)
        : a(std::move(a_)),
          pivot(pivot_),
          angle(angle_),
          cs_(std::cos(angle_)),
          sn_(std::sin(angle_)) {}
    float operator()(Vec2 p) const {
        const Vec2 d = p - pivot;
        return a({pivot.x + cs_ * d.x + sn_ * d.y, pivot.y - sn_ * d.x + cs_ * d.y});
    }
    Box bounds() const {
        const Box b = a.bounds();
        Box out{1e6f, 1e6f, -1e6f, -1e6f};
        for (Vec2 q : {Vec2{b.x0, b.y0}, Vec2{b.x1, b.y0}, Vec2{b.x0, b.y1}, Vec2{b.x1, b.y1}}) {
            const Vec2 r = pivot + Rotate(q - pivot, angle);
            out = Box::Join(out, {r.x, r.y, r.x, r.y});
        }
        return out;
    }

  private:
    float cs_, sn_;
};

template <class A, class B>
UnionOf<A, B> Union(A a, B b) {
    return {std::move(a), std::move(b)};
}
template <class A, class B, class C, class... More>
auto Union(A a, B b, C c, More... more) {
    return Union(Union(std::move(a), std::move(b)), std::move(c), std::move(more)...);
}
template <class A, class B>
IntersectionOf<A, B> Intersect(A a, B b) {
    return {std::move(a), std::move(b)};
}
template <class A, class B>
DifferenceOf<A, B> Subtract(A a, B b) {
    return {std::move(a), std::move(b)};
}
template <class A, class B>
BlendOf<A, B> Blend(A a, B b, float k) {
    return {std::move(a), std::move(b), std::max(k, 1e-3f)};
}
template <class A, class B>
CarveOf<A, B> Carve(A a, B b, float k) {
    return {std::move(a), std::move(b), std::max(k, 1e-3f)};
}
template <class A>
Shifted<A> Shift(A a, Vec2 by) {
    return {std::move(a), by};
}
template <class A>
Grown<A> Grow(A a, float d) {
    return {std::move(a), d};
}
template <class A>
Band<A> Outline(A a, float width) {
    return {std::move(a), width};
}
template <class A>
Turned<A> Turn(A a, Vec2 pivot, float radians) {
    return {std::move(a), pivot, radians};
}

}  // namespace vo::art
