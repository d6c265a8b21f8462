// The fallback surface for a browser without WebGL 2: the page's canvas in 2D. Each texture is a
// small canvas of its own; a quad is drawn through the transform that maps the texture onto its
// corners. Fading is drawn, colour tints are not (the game tints little, mostly to dim).
#include <emscripten/emscripten.h>

#include <cmath>

#include "platform/web/RgbaBytes.h"
#include "platform/web/Surface.h"

// clang-format off
EM_JS(int, vo_c2d_open, (const char* selector), {
    const canvas = document.querySelector(UTF8ToString(selector));
    const ctx = canvas && canvas.getContext('2d', {alpha: false});
    if (!ctx) return 0;
    Module.voC2d = {ctx: ctx, textures: [null], free: []};
    return 1;
});
EM_JS(int, vo_c2d_upload, (const uint8_t* rgba, int w, int h), {
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    const image = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + w * h * 4)), w, h);
    c.getContext('2d').putImageData(image, 0, 0);
    const s = Module.voC2d;
    const id = s.free.length ? s.free.pop() : s.textures.length;
    s.textures[id] = c;
    return id;
});
EM_JS(void, vo_c2d_destroy, (int id), {
    const s = Module.voC2d;
    if (!s.textures[id]) return;
    s.textures[id] = null;
    s.free.push(id);
});
EM_JS(void, vo_c2d_begin, (int pw, int ph, float bx, float by, float bw, float bh, float r, float g, float b), {
    const s = Module.voC2d, ctx = s.ctx;
    s.box = [bx, by, bw / 720, bh / 1280];
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, pw, ph);
    ctx.save();
    ctx.beginPath();
    ctx.rect(bx, by, bw, bh);
    ctx.clip();
    ctx.fillStyle = 'rgb(' + (r * 255 | 0) + ',' + (g * 255 | 0) + ',' + (b * 255 | 0) + ')';
    ctx.fillRect(bx, by, bw, bh);
});
EM_JS(void, vo_c2d_draw, (int id, float x0, float y0, float x1, float y1, float x3, float y3, float su, float sv, float eu, float ev, float alpha), {
    const s = Module.voC2d, ctx = s.ctx, t = s.textures[id];
    if (!t) return;
    const [bx, by, kx, ky] = s.box;
    const sx = su * t.width, sy = sv * t.height;
    const sw = (eu - su) * t.width, sh = (ev - sv) * t.height;
    if (Math.abs(sw) < 1e-3 || Math.abs(sh) < 1e-3) return;
    ctx.setTransform(kx * (x1 - x0) / sw, ky * (y1 - y0) / sw, kx * (x3 - x0) / sh,
                     ky * (y3 - y0) / sh, bx + kx * x0, by + ky * y0);
    ctx.globalAlpha = alpha;
    // A flipped part of the texture is drawn mirrored through a negative width or height.
    ctx.drawImage(t, Math.min(sx, sx + sw), Math.min(sy, sy + sh), Math.abs(sw), Math.abs(sh),
                  sw < 0 ? sw : 0, sh < 0 ? sh : 0, Math.abs(sw), Math.abs(sh));
});
EM_JS(void, vo_c2d_fan, (const float* xy, int n, float r, float g, float b, float a), {
    const s = Module.voC2d, ctx = s.ctx;
    const [bx, by, kx, ky] = s.box;
    ctx.setTransform(kx, 0, 0, ky, bx, by);
    ctx.globalAlpha = a;
    ctx.fillStyle = 'rgb(' + (r * 255 | 0) + ',' + (g * 255 | 0) + ',' + (b * 255 | 0) + ')';
    ctx.beginPath();
    const p = HEAPF32.subarray(xy >> 2, (xy >> 2) + n * 2);
    for (let i = 1; i < n; ++i) i === 1 ? ctx.moveTo(p[2 * i], p[2 * i + 1]) : ctx.lineTo(p[2 * i], p[2 * i + 1]);
    ctx.closePath();
    ctx.fill();
});
EM_JS(void, vo_c2d_end, (), {
    Module.voC2d.ctx.restore();
});
// clang-format on

namespace vo {

namespace {

class Canvas2dSurface : public Surface {
  public:
    int Upload(const Bitmap& bitmap) override {
        if (bitmap.width <= 0 || bitmap.height <= 0) return 0;
        ToRgbaBytes(bitmap, bytes_);
        return vo_c2d_upload(bytes_.data(), bitmap.width, bitmap.height);
    }
    void Destroy(int texture) override {
        if (texture > 0) vo_c2d_destroy(texture);
    }
    void Begin(int pixelW, int pixelH, float boxX, float boxY, float boxW, float boxH,
               Color bg) override {
        vo_c2d_begin(pixelW, pixelH, boxX, boxY, boxW, boxH, bg.r, bg.g, bg.b);
    }
    void Draw(int texture, const Quad& q, Color tint) override {
        if (texture <= 0 || tint.a <= 0) return;
        vo_c2d_draw(texture, q.corners[0].x, q.corners[0].y, q.corners[1].x, q.corners[1].y,
                    q.corners[3].x, q.corners[3].y, q.u0, q.v0, q.u1, q.v1, Clamp01(tint.a));
    }
    void Fan(const std::vector<Vec2>& points, Color color) override {
        if (points.size() < 3 || color.a <= 0) return;
        xy_.clear();
        for (const Vec2& p : points) {
            xy_.push_back(p.x);
            xy_.push_back(p.y);
        }
        vo_c2d_fan(xy_.data(), static_cast<int>(points.size()), color.r, color.g, color.b,
                   Clamp01(color.a));
    }
    void End() override { vo_c2d_end(); }
    const char* name() const override { return "2D canvas"; }

  private:
    std::vector<uint8_t> bytes_;
    std::vector<float> xy_;
};

}  // namespace

std::unique_ptr<Surface> MakeCanvas2dSurface(const char* canvas) {
    if (!vo_c2d_open(canvas)) return nullptr;
    return std::make_unique<Canvas2dSurface>();
}

}  // namespace vo
