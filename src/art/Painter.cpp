#include "art/Painter.h"

#include <algorithm>
#include <cmath>

namespace vo::art {

namespace {
Paint Make(Paint::Kind kind, Vec2 from, Vec2 to, std::initializer_list<Stop> stops) {
    Paint p;
    p.kind = kind;
    p.from = from;
    p.to = to;
    p.count = 0;
    for (const Stop& s : stops) {
        if (p.count == 4) break;
        p.stops[p.count++] = s;
    }
    if (p.count == 0) p.stops[p.count++] = {0, Color(0, 0, 0, 0)};
    return p;
}
}  // namespace

Paint Paint::Solid(Color c) {
    return Make(Kind::Solid, {}, {}, {{0, c}});
}

Paint Paint::Linear(Vec2 from, Vec2 to, std::initializer_list<Stop> stops) {
    return Make(Kind::Linear, from, to, stops);
}

Paint Paint::Radial(Vec2 centre, float radius, std::initializer_list<Stop> stops) {
    return Make(Kind::Radial, centre, {std::max(radius, 1e-3f), std::max(radius, 1e-3f)}, stops);
}

Paint Paint::Radial(Vec2 centre, Vec2 radii, std::initializer_list<Stop> stops) {
    return Make(Kind::Radial, centre, {std::max(radii.x, 1e-3f), std::max(radii.y, 1e-3f)}, stops);
}

Painter::Painter(int width, int height)
    : w_(std::max(width, 1)),
      h_(std::max(height, 1)),
      px_(static_cast<size_t>(w_) * static_cast<size_t>(h_), Px{{0, 0, 0, 0}}) {}

void Painter::Draw(const Painter& src, Vec2 at, float scale, float opacity) {
    if (scale <= 0) return;
    if (scale == 1 && at.x == std::floor(at.x) && at.y == std::floor(at.y)) {
        // Pixel-aligned: a straight composite.
        const int ox = static_cast<int>(at.x), oy = static_cast<int>(at.y);
        for (int y = std::max(0, oy); y < std::min(h_, oy + src.h_); ++y)
            for (int x = std::max(0, ox); x < std::min(w_, ox + src.w_); ++x) {
                const Px& s = src.px_[src.Index(x - ox, y - oy)];
                const float a = s.v[3] * opacity;
                if (a <= 0) continue;
                Px& d = px_[Index(x, y)];
                for (int k = 0; k < 4; ++k)
                    d.v[k] = s.v[k] * opacity + d.v[k] * (1 - a);
            }
        return;
    }
    const Box b = Clip({at.x, at.y, at.x + src.w_ * scale, at.y + src.h_ * scale});
    for (int y = static_cast<int>(b.y0); y < static_cast<int>(b.y1); ++y)
        for (int x = static_cast<int>(b.x0); x < static_cast<int>(b.x1); ++x) {
            // Bilinear sample of the premultiplied source.
            const float sx = (x + 0.5f - at.x) / scale - 0.5f,
                        sy = (y + 0.5f - at.y) / scale - 0.5f;
            int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
            if (static_cast<float>(x0) > sx) --x0;
            if (static_cast<float>(y0) > sy) --y0;
            const float fx = sx - x0, fy = sy - y0;
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    const int qx = x0 + i, qy = y0 + j;
                    if (qx < 0 || qy < 0 || qx >= src.w_ || qy >= src.h_) continue;
                    const float wgt = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
                    const Px& s = src.px_[src.Index(qx, qy)];
                    for (int k = 0; k < 4; ++k)
                        acc[k] += s.v[k] * wgt;
                }
            const float a = acc[3] * opacity;
            if (a <= 0) continue;
            Px& d = px_[Index(x, y)];
            for (int k = 0; k < 4; ++k)
                d.v[k] = acc[k] * opacity + d.v[k] * (1 - a);
        }
}

void Painter::MaskBy(const Painter& mask) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const float k = x < mask.w_ && y < mask.h_ ? mask.px_[mask.Index(x, y)].v[3] : 0.f;
            Px& px = px_[Index(x, y)];
            for (int i = 0; i < 4; ++i)
                px.v[i] *= k;
        }
}

Color Painter::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return Color(0, 0, 0, 0);
    const Px& p = px_[Index(x, y)];
    if (p.v[3] <= 0) return Color(0, 0, 0, 0);
    return Color(p.v[0] / p.v[3], p.v[1] / p.v[3], p.v[2] / p.v[3], p.v[3]);
}

void Painter::WriteTo(Bitmap& out) const {
    if (out.width <= 0 || out.height <= 0 ||
        out.pixels.size() < static_cast<size_t>(out.width) * static_cast<size_t>(out.height))
        return;
    auto ch = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.f + 0.5f); };
    auto pack = [&ch](const float* v) {
        if (v[3] <= 1.f / 512) return uint32_t{0};
        const float inv = 1 / v[3];
        return (ch(v[3]) << 24) | (ch(v[0] * inv) << 16) | (ch(v[1] * inv) << 8) | ch(v[2] * inv);
    };
    if (out.width == w_ && out.height == h_) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                out.At(x, y) = pack(px_[Index(x, y)].v);
        return;
    }
    // Another size: resample bilinearly (soft backdrops are painted small and scaled up).
    const float sx = static_cast<float>(w_) / static_cast<float>(out.width);
    const float sy = static_cast<float>(h_) / static_cast<float>(out.height);
    for (int y = 0; y < out.height; ++y) {
        const float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.f, static_cast<float>(h_ - 1));
        const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, h_ - 1);
        const float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < out.width; ++x) {
            const float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.f, static_cast<float>(w_ - 1));
            const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, w_ - 1);
            const float tx = fx - static_cast<float>(x0);
            const Px &a = px_[Index(x0, y0)], &b = px_[Index(x1, y0)], &c = px_[Index(x0, y1)],
                     &d = px_[Index(x1, y1)];
            float v[4];
            for (int k = 0; k < 4; ++k)
                v[k] = (a.v[k] * (1 - tx) + b.v[k] * tx) * (1 - ty) +
                       (c.v[k] * (1 - tx) + d.v[k] * tx) * ty;
            out.At(x, y) = pack(v);
        }
    }
}

}  // namespace vo::art
