/*
 * Prepares gradient paints and carries out the whole-canvas operations: compositing, masking,
 * reading back and export to a bitmap. Paint factories work out their divisions once, so the
 * lookup for each pixel only multiplies. The constructor fixes the scales between design units and
 * pixels that the drawing code relies on. Pixels stay premultiplied while canvases are combined,
 * and are divided by their alpha only on the way out, in Get and WriteTo.
 */
#include "art/Painter.h"

#include <algorithm>
#include <cmath>

namespace vo::art {

namespace {
// Stops are kept in the order given, and the lookup walks them expecting rising t. Those after the
// fourth are dropped. For stops at 0, 0.25 and 1 the inverse spans are 4 and 1.33, so t = 0.5 lies
// a third of the way through the second span.
Paint Make(Paint::Kind kind, Vec2 from, Vec2 scale, std::initializer_list<Stop> stops) {
    Paint p;
    p.kind = kind;
    p.from = from;
    p.scale = scale;
    p.count = 0;
    for (const Stop& s : stops) {
        if (p.count == 4) break;
        p.stops[p.count++] = s;
    }
    // An empty list becomes one transparent stop, because the lookup reads the first and last
    // stops without checking the count.
    if (p.count == 0) p.stops[p.count++] = {0, Color(0, 0, 0, 0)};
    for (int i = 1; i < p.count; ++i) {
        const float span = p.stops[i].t - p.stops[i - 1].t;
        // Two stops at the same t give a hard colour edge; the zero avoids dividing by an empty
        // span.
        p.invSpan[i] = span > 1e-6f ? 1 / span : 0;
    }
    return p;
}
}  // namespace

Paint Paint::Solid(Color c) {
    return Make(Kind::Solid, {}, {}, {{0, c}});
}

Paint Paint::Linear(Vec2 from, Vec2 to, std::initializer_list<Stop> stops) {
    // Dividing the direction by its squared length makes a plain dot product yield t. From {0, 0}
    // to {0, 100} the scale is {0, 0.01}, so y = 25 gives 0.25. With equal end points the
    // direction is zero and t is 0 everywhere.
    const Vec2 d = to - from;
    return Make(Kind::Linear, from, d / std::max(Dot(d, d), 1e-6f), stops);
}

Paint Paint::Radial(Vec2 centre, float radius, std::initializer_list<Stop> stops) {
    return Radial(centre, Vec2{radius, radius}, stops);
}

Paint Paint::Radial(Vec2 centre, Vec2 radii, std::initializer_list<Stop> stops) {
    // Each axis is measured in its own radius, so t = 1 traces an ellipse. With radii {40, 20}, a
    // point 20 to the right and one 10 below the centre both get 0.5.
    return Make(Kind::Radial, centre, {1 / std::max(radii.x, 1e-3f), 1 / std::max(radii.y, 1e-3f)},
                stops);
}

Painter::Painter(int width, int height) : Painter(width, height, {float(width), float(height)}) {}

// Every size is at least 1, which keeps the scale divisions finite and the canvas non-empty. The
// design is rounded to whole units before the scales are taken from it. The pixel buffer is sized
// from the clamped width and height, so those members must be declared before it.
Painter::Painter(int pixelWidth, int pixelHeight, Vec2 design)
    : w_(std::max(pixelWidth, 1)),
      h_(std::max(pixelHeight, 1)),
      dw_(std::max(static_cast<int>(std::lround(design.x)), 1)),
      dh_(std::max(static_cast<int>(std::lround(design.y)), 1)),
      px_(static_cast<size_t>(w_) * static_cast<size_t>(h_), Px{{0, 0, 0, 0}}) {
    sx_ = static_cast<float>(w_) / static_cast<float>(dw_);
    sy_ = static_cast<float>(h_) / static_cast<float>(dh_);
    isx_ = 1 / sx_;
    isy_ = 1 / sy_;
    ds_ = std::min(sx_, sy_);
}

void Painter::Draw(const Painter& src, Vec2 at, float scale, float opacity) {
    if (scale <= 0) return;
    const Vec2 origin{at.x * sx_, at.y * sy_};  // in this canvas's pixels
    // Copying pixel for pixel needs equal pixel densities and an origin on a whole pixel. At 2
    // pixels per unit, x = 2.5 lands on pixel 5 and qualifies; at 1 pixel per unit it does not.
    if (scale == 1 && src.sx_ == sx_ && src.sy_ == sy_ && origin.x == std::floor(origin.x) &&
        origin.y == std::floor(origin.y)) {
        // Pixel-aligned: a straight composite.
        const int ox = static_cast<int>(origin.x), oy = static_cast<int>(origin.y);
        // The loops cover only the overlap of the two canvases, so a negative or overhanging
        // position never indexes outside either one.
        for (int y = std::max(0, oy); y < std::min(h_, oy + src.h_); ++y)
            for (int x = std::max(0, ox); x < std::min(w_, ox + src.w_); ++x) {
                const Px& s = src.px_[src.Index(x - ox, y - oy)];
                const float a = s.v[3] * opacity;
                if (a <= 0) continue;
                Px& d = px_[Index(x, y)];
                // Colour is already multiplied by alpha, so one formula serves all four channels.
                // A source alpha of 0.5 at opacity 0.5 covers 0.25 and keeps 0.75 of what was
                // there.
                for (int k = 0; k < 4; ++k)
                    d.v[k] = s.v[k] * opacity + d.v[k] * (1 - a);
            }
        return;
    }
    // Source pixels per pixel of this canvas, along each axis.
    const float kx = src.sx_ * scale * isx_, ky = src.sy_ * scale * isy_;
    const Box b =
        ToPixels({at.x, at.y, at.x + src.size().x * scale, at.y + src.size().y * scale}, 0);
    for (int y = static_cast<int>(b.y0); y < static_cast<int>(b.y1); ++y)
        for (int x = static_cast<int>(b.x0); x < static_cast<int>(b.x1); ++x) {
            // Bilinear sample of the premultiplied source.
            const float sx = (x + 0.5f - origin.x) * kx - 0.5f,
                        sy = (y + 0.5f - origin.y) * ky - 0.5f;
            int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
            // The cast truncates towards zero, so negative positions need one step down to act as
            // a floor: -0.3 becomes -1 with a fraction of 0.7, keeping the weights in 0..1.
            if (static_cast<float>(x0) > sx) --x0;
            if (static_cast<float>(y0) > sy) --y0;
            const float fx = sx - x0, fy = sy - y0;
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    const int qx = x0 + i, qy = y0 + j;
                    // Neighbours beyond the source count as transparent, and the weights are not
                    // rescaled, so the picture's border fades out softly.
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
    const bool same = mask.w_ == w_ && mask.h_ == h_;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            int mx = x, my = y;
            // Takes the nearest mask pixel, without blending. With 60 pixels here and 160 in the
            // mask for a 160-unit design, pixel 20 has its centre at 54.67 and reads mask pixel
            // 54. Anything outside the mask is cleared.
            if (!same) {  // the mask's pixel under the same design point
                const Vec2 q = At(x, y);
                mx = static_cast<int>(q.x * mask.sx_);
                my = static_cast<int>(q.y * mask.sy_);
            }
            const float k = mx >= 0 && my >= 0 && mx < mask.w_ && my < mask.h_
                                ? mask.px_[mask.Index(mx, my)].v[3]
                                : 0.f;
            Px& px = px_[Index(x, y)];
            for (int i = 0; i < 4; ++i)
                px.v[i] *= k;
        }
}

Color Painter::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return Color(0, 0, 0, 0);
    const Px& p = px_[Index(x, y)];
    // Returning early for zero alpha avoids dividing by it below. A stored red of 0.25 under alpha
    // 0.5 reads back as 0.5.
    if (p.v[3] <= 0) return Color(0, 0, 0, 0);
    return Color(p.v[0] / p.v[3], p.v[1] / p.v[3], p.v[2] / p.v[3], p.v[3]);
}

void Painter::WriteTo(Bitmap& out) const {
    // A bitmap with no area or too few pixels is left untouched.
    if (out.width <= 0 || out.height <= 0 ||
        out.pixels.size() < static_cast<size_t>(out.width) * static_cast<size_t>(out.height))
        return;
    // Premultiplied channels never exceed their alpha, so only the top needs a clamp.
    auto ch = [](float v, float k) { return std::min(255u, static_cast<uint32_t>(v * k + 0.5f)); };
    if (out.width == w_ && out.height == h_) {
        for (size_t i = 0; i < px_.size(); ++i) {
            const float* v = px_[i].v;
            // An alpha this small would round to 0 in eight bits anyway, and skipping it avoids a
            // huge factor in the division below.
            if (v[3] <= 1.f / 512) {
                out.pixels[i] = 0;
                continue;
            }
            // Undoes the premultiplication and scales to bytes in one factor: alpha 0.5 gives 510,
            // turning a stored 0.25 into 128.
            const float k = v[3] >= 0.999f ? 255.f : 255.f / v[3];
            out.pixels[i] =
                (ch(v[3], 255) << 24) | (ch(v[0], k) << 16) | (ch(v[1], k) << 8) | ch(v[2], k);
        }
        return;
    }
    // Another size: soft backdrops are painted small and scaled up. The canvas is first packed to
    // 8-bit premultiplied channels, then resampled bilinearly in fixed point.
    std::vector<uint32_t> small(px_.size());
    for (size_t i = 0; i < px_.size(); ++i) {
        const float* v = px_[i].v;
        small[i] =
            (ch(v[3], 255) << 24) | (ch(v[0], 255) << 16) | (ch(v[1], 255) << 8) | ch(v[2], 255);
    }
    // For each output column, the left source column and the weight of its right neighbour out of
    // 256. The left one stops at the second last column so that a neighbour exists. Going from 4
    // to 8 pixels, column 3 gets source 1 with weight 64, and column 7 gets source 2 with weight
    // 256, which is purely source 3.
    std::vector<int> x0s(static_cast<size_t>(out.width)), wxs(static_cast<size_t>(out.width));
    const float sx = static_cast<float>(w_) / static_cast<float>(out.width);
    for (int x = 0; x < out.width; ++x) {
        const float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.f, static_cast<float>(w_ - 1));
        x0s[static_cast<size_t>(x)] = std::min(static_cast<int>(fx), std::max(w_ - 2, 0));
        wxs[static_cast<size_t>(x)] =
            static_cast<int>((fx - static_cast<float>(x0s[static_cast<size_t>(x)])) * 256 + 0.5f);
    }
    // Two channels at a time in one register (red and blue, then alpha and green).
    auto mix = [](uint32_t p, uint32_t q, uint32_t w) {
        const uint32_t rb =
            (((p & 0x00FF00FFu) * (256 - w) + (q & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
        const uint32_t ag =
            ((((p >> 8) & 0x00FF00FFu) * (256 - w) + ((q >> 8) & 0x00FF00FFu) * w) >> 8) &
            0x00FF00FFu;
        return rb | (ag << 8);
    };
    // Source rows are widened once and kept while the output rows between them are mixed.
    std::vector<uint32_t> upper(static_cast<size_t>(out.width)),
        lower(static_cast<size_t>(out.width));
    auto widen = [&](int row, std::vector<uint32_t>& into) {
        const uint32_t* r = &small[static_cast<size_t>(row) * static_cast<size_t>(w_)];
        // A canvas one pixel wide has no right neighbour, so its only column is mixed with itself.
        const int dx = w_ > 1 ? 1 : 0;
        for (int x = 0; x < out.width; ++x) {
            const int x0 = x0s[static_cast<size_t>(x)];
            into[static_cast<size_t>(x)] =
                mix(r[x0], r[x0 + dx], static_cast<uint32_t>(wxs[static_cast<size_t>(x)]));
        }
    };
    const float sy = static_cast<float>(h_) / static_cast<float>(out.height);
    // Row numbers held in the two buffers; -1 means the contents can't be reused.
    int upperRow = -1, lowerRow = -1;
    for (int y = 0; y < out.height; ++y) {
        const float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.f, static_cast<float>(h_ - 1));
        const int y0 = std::min(static_cast<int>(fy), std::max(h_ - 2, 0));
        const uint32_t wy = static_cast<uint32_t>((fy - static_cast<float>(y0)) * 256 + 0.5f);
        const int y1 = std::min(y0 + 1, h_ - 1);
        if (upperRow != y0) {
            // Moving down one source row turns the old lower row into the upper one, so only one
            // new row is widened. After the swap the lower buffer holds an outdated row, and -1
            // forces it to be refilled.
            if (lowerRow == y0) {
                std::swap(upper, lower);
                lowerRow = -1;
            } else {
                widen(y0, upper);
            }
            upperRow = y0;
        }
        if (lowerRow != y1) {
            widen(y1, lower);
            lowerRow = y1;
        }
        uint32_t* dst = &out.pixels[static_cast<size_t>(y) * static_cast<size_t>(out.width)];
        for (int x = 0; x < out.width; ++x) {
            const uint32_t px =
                mix(upper[static_cast<size_t>(x)], lower[static_cast<size_t>(x)], wy);
            const uint32_t alpha = px >> 24;
            if (alpha == 255 || alpha == 0) {
                dst[x] = alpha ? px : 0;  // opaque: premultiplied and straight agree
                continue;
            }
            // Adding half the alpha rounds the division to nearest: 64 under alpha 128 becomes
            // 128. Zero alpha has already been handled above.
            auto un = [alpha](uint32_t v) {
                return std::min<uint32_t>(255, (v * 255 + alpha / 2) / alpha);
            };
            dst[x] = (alpha << 24) | (un((px >> 16) & 0xFF) << 16) | (un((px >> 8) & 0xFF) << 8) |
                     un(px & 0xFF);
        }
    }
}

}  // namespace vo::art
