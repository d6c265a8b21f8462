// Small value types shared by the engine and the game: vectors, colours, rectangles.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vo {

// Plain value, passed by copy; a default one is the zero vector. Equality compares the floats
// exactly, so two results that differ only by rounding are unequal.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // A Vec2 given where a Vec3 is expected gets z = 0: adding one to a Vec3 keeps its z,
    // assigning one resets it.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine it mimics
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

// Depth counts here: two points with the same x and y but z of 0 and 3 are 3 apart. A call that
// mixes Vec2 and Vec3 also lands on this overload; use xy() on the Vec3 for the distance in the
// plane.
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
// Not clamped, unlike the vector and colour overloads: from 0 to 10 with t = 1.5 gives 15, where
// those would stop at the end value.
inline constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline constexpr float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}
// A channel of 0..1 as a byte of a pixel.
inline uint8_t ColorByte(float v) {
    // Clamping before scaling keeps the rounded number in 0..255, so the cast cannot wrap: 1.2
    // gives 255, and 0.5 gives 127.5, which rounds up to 128.
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255));
}
inline constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Linear colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // Takes 0xRRGGBB; bits above the low 24 are ignored and alpha comes only from the second
    // argument. 0xFF8000 gives r = 1, g = 128/255, b = 0.
    static constexpr Color Rgb(uint32_t hex, float a = 1) {
        return {((hex >> 16) & 0xFF) / 255.f, ((hex >> 8) & 0xFF) / 255.f, (hex & 0xFF) / 255.f, a};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Lerp(Color a, Color b, float t) {
    // Clamped once here because the scalar Lerp used for the channels would run past the ends.
    t = Clamp01(t);
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // x, y: lower-left corner
    // All four edges belong to the rectangle, so a point on the shared edge of two neighbours is
    // in both. A negative width or height contains nothing.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
};

// 2D affine transform: [a c tx; b d ty].
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    // Scales first, then turns counter-clockwise (y up), then moves. With t = (5, 0), 90 degrees
    // and s = (2, 1), the point (1, 0) goes to (2, 0), then (0, 2), then (5, 2).
    static Affine TRS(Vec2 t, float degrees, Vec2 s) {
        float rad = degrees * 3.14159265358979f / 180.f;
        // Most objects are not turned: sin(±0) is ±0 itself and cos(±0) is 1, bit for bit.
        float cs = rad == 0 ? 1.f : std::cos(rad), sn = rad == 0 ? rad : std::sin(rad);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // The right-hand transform acts first: (A * B).Apply(p) matches A.Apply(B.Apply(p)) up to
    // rounding, so a parent goes on the left.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, for directions and extents that must not depend on where the
    // object stands.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine Inverse() const {
        float det = a * d - b * c;
        // A flattened transform has no inverse and yields the identity instead. A caller that must
        // tell the cases apart has to test the determinant itself, as Collider2D::OverlapPoint
        // does.
        if (std::fabs(det) < 1e-12f) return {};
        float id = 1.f / det;
        Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
        // Needs the inverted 2x2 part already in r. With scale 2 and tx = 6, r.a is 0.5 and r.tx
        // is -3, so 8 maps back to 1.
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
};

}  // namespace vo
