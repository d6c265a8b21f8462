// A small software painter for the game's procedural art. It paints anti-aliased shapes
// (art/Shapes.h) with flat colours or gradients into a premultiplied float canvas, with soft
// shadows, glows and strokes, and hands the result over as a straight-alpha Bitmap.
//
// A painter has a design size and a pixel size. Every position, length, blur and feather it is
// given is in design units, and the painter maps them onto its pixels: a design drawn for 96 x 96
// comes out as the same picture, scaled, on a canvas of 35 x 35 or 144 x 144 pixels. That is what
// lets the renderer repaint a sprite at the size it is drawn at without cutting it.
//
//   Painter p(160, 160);                  // design and pixels alike
//   Painter q(60, 60, {160, 160});        // the same design on 60 x 60 pixels
//   p.Shadow(body, {0, 4}, 8, Color(0, 0, 0, 0.3f));
//   p.Fill(body, Paint::Radial({70, 60}, 80, {{0, light}, {1, dark}}));
//   p.WriteTo(bitmap);
#pragma once

#include <initializer_list>
#include <type_traits>
#include <vector>

#include "art/Sampled.h"
#include "art/ShapeOps.h"
#include "art/Shapes.h"
#include "platform/Graphics.h"
#include "platform/Math.h"

namespace vo::art {

struct Stop {
    float t = 0;
    Color c;
};

// What fills a shape: a flat colour or a linear or radial gradient of up to four stops.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Vec2 from;   // linear: where t = 0; radial: the centre
    Vec2 scale;  // linear: direction / length^2; radial: 1 / radii
    Stop stops[4];
    float invSpan[4] = {0, 0, 0, 0};  // 1 / (t[i] - t[i - 1])
    int count = 1;

    static Paint Solid(Color c);
    static Paint Linear(Vec2 from, Vec2 to, std::initializer_list<Stop> stops);
    static Paint Radial(Vec2 centre, float radius, std::initializer_list<Stop> stops);
    static Paint Radial(Vec2 centre, Vec2 radii, std::initializer_list<Stop> stops);
    // Two-stop shorthands.
    static Paint Vertical(float y0, Color top, float y1, Color bottom) {
        return Linear({0, y0}, {0, y1}, {{0, top}, {1, bottom}});
    }

#if defined(__GNUC__)
    [[gnu::always_inline]]
#endif
    Color
    operator()(Vec2 p) const {
        if (kind == Kind::Solid) return stops[0].c;
        const float u = p.x - from.x, v = p.y - from.y;
        if (kind == Kind::Linear) return At(u * scale.x + v * scale.y);
        const float x = u * scale.x, y = v * scale.y;
        return At(std::sqrt(x * x + y * y));
    }
    Color At(float t) const {
        if (t <= stops[0].t) return stops[0].c;
        for (int i = 1; i < count; ++i)
            if (t <= stops[i].t)
                return Lerp(stops[i - 1].c, stops[i].c, (t - stops[i - 1].t) * invSpan[i]);
        return stops[count - 1].c;
    }
};

// Smooth 0..1 coverage for a signed distance; `feather` is the width of the soft edge in pixels.
inline float Coverage(float d, float feather) {
    if (feather <= 1) return Clamp01(0.5f - d);
    const float t = Clamp01(0.5f - d * (1 / feather));
    return t * t * (3 - 2 * t);
}

class Painter {
  public:
    Painter(int width, int height);
    // A canvas of `pixelWidth` x `pixelHeight` pixels for a design of `design` units.
    Painter(int pixelWidth, int pixelHeight, Vec2 design);
    // An empty canvas of the same pixels and design, for layers that are masked or composited.
    Painter Blank() const { return Painter(w_, h_, size()); }
    // The design size: what designs lay themselves out in.
    int width() const { return dw_; }
    int height() const { return dh_; }
    Vec2 size() const { return {static_cast<float>(dw_), static_cast<float>(dh_)}; }
    Vec2 centre() const { return size() * 0.5f; }
    int pixelWidth() const { return w_; }
    int pixelHeight() const { return h_; }

    // Fills a shape; `paint` is a Paint or any callable Vec2 -> Color.
    template <class S, class P>
    void Fill(const S& shape, const P& paint, float feather = 1, float opacity = 1) {
        if constexpr (std::is_same_v<P, Paint>) {
            if (paint.kind == Paint::Kind::Solid) {
                const Color c = paint.stops[0].c;
                Scan(
                    shape, [c](Vec2) { return c; }, feather, opacity);
                return;
            }
        }
        Scan(shape, paint, feather, opacity);
    }
    template <class S>
    void Fill(const S& shape, Color c, float feather = 1, float opacity = 1) {
        Fill(shape, Paint::Solid(c), feather, opacity);
    }
    // A soft shadow of the shape, moved by offset and blurred over `blur` pixels.
    template <class S>
    void Shadow(const S& shape, Vec2 offset, float blur, Color c) {
        Fill(Shift(shape, offset), Paint::Solid(c), std::max(blur, 1.f));
    }
    // The shadow of a shape that is then painted over it: the part the shape will hide is not
    // painted at all (the cut lies well inside the shape, where it is opaque).
    template <class S>
    void CastShadow(const S& shape, Vec2 offset, float blur, Color c) {
        const float hidden =
            std::max(blur * 0.5f, 1.f) + std::fabs(offset.x) + std::fabs(offset.y) + 1;
        Fill(Subtract(Shift(shape, offset), Grow(shape, -hidden)), Paint::Solid(c),
             std::max(blur, 1.f));
    }
    // A soft halo that reaches `radius` pixels beyond the shape's edge.
    template <class S>
    void Glow(const S& shape, float radius, Color c) {
        Fill(Grow(shape, radius * 0.5f), Paint::Solid(c), std::max(radius, 1.f));
    }
    // A line of `width` pixels along the shape's edge (centred on it).
    template <class S, class P>
    void Stroke(const S& shape, float width, const P& paint, float opacity = 1) {
        Fill(Outline(shape, width), paint, 1, opacity);
    }
    template <class S>
    void Stroke(const S& shape, float width, Color c, float opacity = 1) {
        Stroke(shape, width, Paint::Solid(c), opacity);
    }
    // Removes paint where the shape lies (`amount` 1 clears it fully).
    template <class S>
    void Erase(const S& shape, float amount = 1, float feather = 1) {
        feather *= ds_;
        const Box b = ToPixels(shape.bounds(), feather * 0.5f + 1);
        for (int y = static_cast<int>(b.y0); y < static_cast<int>(b.y1); ++y)
            for (int x = static_cast<int>(b.x0); x < static_cast<int>(b.x1); ++x) {
                const float k = Coverage(shape(At(x, y)) * ds_, feather) * amount;
                if (k <= 0) continue;
                Px& px = px_[Index(x, y)];
                for (int i = 0; i < 4; ++i)
                    px.v[i] *= 1 - k;
            }
    }
    // Multiplies the alpha of everything painted so far by a mask in 0..1 (e.g. to cut a shape).
    template <class S>
    void KeepInside(const S& shape, float feather = 1) {
        feather *= ds_;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                Px& px = px_[Index(x, y)];
                if (px.v[3] <= 0) continue;
                const float k = Coverage(shape(At(x, y)) * ds_, feather);
                for (int i = 0; i < 4; ++i)
                    px.v[i] *= k;
            }
    }

    // Fills the whole canvas row by row with a colour per row (skies and flat backdrops).
    template <class F>
    void FillRows(const F& colorOfRow) {
        for (int y = 0; y < h_; ++y) {
            const Color c = colorOfRow((y + 0.5f) * isy_);
            for (int x = 0; x < w_; ++x)
                Over(px_[Index(x, y)], c, 1);
        }
    }
    // Multiplies everything by the alpha of another canvas of the same design (clips to its
    // shape).
    void MaskBy(const Painter& mask);
    // Paints another canvas on top, its top-left corner at `at` and its design scaled by `scale`
    // (both in this canvas's design units).
    void Draw(const Painter& src, Vec2 at, float scale = 1, float opacity = 1);

    Color Get(int x, int y) const;  // straight alpha, by pixel
    void WriteTo(Bitmap& out) const;

  private:
    // One pixel, premultiplied r, g, b, a; aligned so the compiler blends all four at once.
    struct alignas(16) Px {
        float v[4];
    };

    // The distance at a pixel bounds how far the edge can be, so runs of pixels wholly outside
    // are skipped and runs wholly inside are filled without asking the shape again.
    // Shapes and paints are asked at the design point of each pixel's centre; distances come
    // back in design units and are turned into pixels with the smaller of the two scales, so they
    // stay a safe lower bound when a picture is stretched more one way than the other.
    template <class S, class P>
    void Scan(const S& shape, const P& paint, float feather, float opacity) {
        feather *= ds_;
        const float edge = feather > 1 ? feather * 0.5f : 0.5f;
        const Box b = ToPixels(shape.bounds(), edge + 1);
        const int x0 = static_cast<int>(b.x0), x1 = static_cast<int>(b.x1);
        for (int y = static_cast<int>(b.y0); y < static_cast<int>(b.y1); ++y) {
            const float py = (y + 0.5f) * isy_;
            for (int x = x0; x < x1;) {
                const float d = shape(Vec2{(x + 0.5f) * isx_, py}) * ds_;
                if (d >= edge) {
                    x += 1 + static_cast<int>((d - edge) * kSafeStep);
                } else if (d <= -edge) {
                    const int end = std::min(x1, x + 1 + static_cast<int>((-d - edge) * kSafeStep));
                    Px* row = &px_[Index(0, y)];
                    for (; x < end; ++x)
                        Over(row[x], paint(Vec2{(x + 0.5f) * isx_, py}), opacity);
                } else {
                    Over(px_[Index(x, y)], paint(Vec2{(x + 0.5f) * isx_, py}),
                         Coverage(d, feather) * opacity);
                    ++x;
                }
            }
        }
    }
    // The design point at the centre of pixel (x, y).
    Vec2 At(int x, int y) const { return {(x + 0.5f) * isx_, (y + 0.5f) * isy_}; }
    // The pixels a design box covers, grown by `margin` pixels and clipped to the canvas.
    Box ToPixels(Box b, float margin) const {
        return Clip(
            {b.x0 * sx_ - margin, b.y0 * sy_ - margin, b.x1 * sx_ + margin, b.y1 * sy_ + margin});
    }
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x);
    }
    Box Clip(Box b) const {
        return {std::max(0.f, std::floor(b.x0)), std::max(0.f, std::floor(b.y0)),
                std::min(static_cast<float>(w_), std::ceil(b.x1)),
                std::min(static_cast<float>(h_), std::ceil(b.y1))};
    }
    static void Over(Px& d, Color c, float k) {
        const float a = c.a * k;
        const float s[4] = {c.r * a, c.g * a, c.b * a, a};
        const float keep = 1 - a;
        for (int j = 0; j < 4; ++j)
            d.v[j] = s[j] + d.v[j] * keep;
    }

    // Some distances (ellipses, smooth blends) are close estimates; step a little short of them.
    static constexpr float kSafeStep = 0.8f;
    int w_, h_;                // pixels
    int dw_, dh_;              // design units
    float sx_ = 1, sy_ = 1;    // pixels per design unit
    float isx_ = 1, isy_ = 1;  // design units per pixel
    float ds_ = 1;             // pixels per design unit for distances: the smaller scale
    std::vector<Px> px_;
};

}  // namespace vo::art
