// The fallback surface for a browser without WebGL 2: the page's canvas in 2D. Each texture is a
// small canvas of its own; a quad is drawn through the transform that maps the texture onto its
// corners. Fading is drawn, colour tints are not (the game tints little, mostly to dim). As on
// WebGL, a frame is recorded and drawn at its end only when the renderer shows it.
#include <emscripten/emscripten.h>

#include <algorithm>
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
// Copies the pixels out of the wasm heap, so the caller may reuse its buffer as soon as this
// returns. A freed id is handed out again before the list grows. Slot 0 is filled from the start,
// so no texture ever gets id 0, which the C++ side keeps for "no texture".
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
// The check for an empty slot keeps an id from entering the free list twice, which would later
// give two textures the same id.
EM_JS(void, vo_c2d_destroy, (int id), {
    const s = Module.voC2d;
    if (!s.textures[id]) return;
    s.textures[id] = null;
    s.free.push(id);
});
// Sets the scale from the 720 by 1280 logical screen to the box: with a box 360 by 640 at (10, 0),
// logical (100, 200) lands on canvas pixel (60, 100). The whole canvas is blackened before the
// clip is set, so the margins around the box are cleared too. The save made here is undone by the
// next vo_c2d_clip or by vo_c2d_end.
EM_JS(void, vo_c2d_begin, (int pw, int ph, float bx, float by, float bw, float bh, float r, float g, float b), {
    const s = Module.voC2d, ctx = s.ctx;
    s.box = [bx, by, bw / 720, bh / 1280];
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, pw, ph);
    s.rect = [bx, by, bw, bh];
    ctx.save();
    ctx.beginPath();
    ctx.rect(bx, by, bw, bh);
    ctx.clip();
    s.clipped = true;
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
// Points arrive in logical units and the transform scales them. The shift by two turns the byte
// address into an index of 32-bit floats.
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
// What the next drawing is cut to: the logical screen's box (`boxed`), and an object's own clip
// (`has`, a logical rectangle) inside it.
EM_JS(void, vo_c2d_clip, (int boxed, int has, float x, float y, float w, float h), {
    const s = Module.voC2d, ctx = s.ctx;
    if (s.clipped) ctx.restore();
    s.clipped = false;
    if (!boxed && !has) return;
    ctx.save();
    s.clipped = true;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    if (boxed) {
        // In canvas pixels, since the transform has just been reset. A canvas clip can only be
        // narrowed, never widened, which is why the old one is first taken off with restore.
        ctx.beginPath();
        ctx.rect(s.rect[0], s.rect[1], s.rect[2], s.rect[3]);
        ctx.clip();
    }
    if (has) {
        // Scaled to canvas pixels by hand. When the box clip is on as well, this second clip
        // leaves only the overlap of the two.
        const [bx, by, kx, ky] = s.box;
        ctx.beginPath();
        ctx.rect(bx + kx * x, by + ky * y, kx * w, ky * h);
        ctx.clip();
    }
});
// Balances the last save, so the next frame's black fill reaches the whole canvas.
EM_JS(void, vo_c2d_end, (), {
    const s = Module.voC2d;
    if (s.clipped) s.ctx.restore();
    s.clipped = false;
});
// clang-format on

namespace vo {

namespace {

// Holds two recordings: the frame being built (ops_, points_) and the one last put on the canvas
// (shownOps_, shownPoints_). Begin empties the first, Draw and Fan fill it, Compare measures it
// against the second, and End plays it back and swaps the two. Uploads are the exception and reach
// the page at once.
class Canvas2dSurface : public Surface {
  public:
    int Upload(const Bitmap& bitmap) override {
        if (bitmap.width <= 0 || bitmap.height <= 0) return 0;
        // An upload may reuse a freed id, so equal ids in both recordings don't prove equal
        // pictures; the flag forces the next Compare to answer Visible.
        changed_ = true;
        ToRgbaBytes(bitmap, bytes_);
        return vo_c2d_upload(bytes_.data(), bitmap.width, bitmap.height);
    }
    void Destroy(int texture) override {
        if (texture <= 0) return;
        changed_ = true;
        // Kept until End, because operations already recorded this frame may still name the
        // texture. Its id also can't be given to a new upload before then.
        doomed_.push_back(texture);
    }
    void Begin(int pixelW, int pixelH, float boxX, float boxY, float boxW, float boxH,
               Color bg) override {
        const View view{pixelW, pixelH, boxX, boxY, boxW, boxH, bg.r, bg.g, bg.b};
        // view_ is overwritten even if this frame is never shown, so the difference is remembered
        // in changed_, which only a shown frame clears.
        if (!(view == view_)) changed_ = true;
        view_ = view;
        ops_.clear();
        points_.clear();
        clipped_ = true;
        clip_ = {};
    }
    void Clip(bool on) override { clipped_ = on; }
    void SetClip(const Rect* screen) override {
        clip_ = {};
        if (screen) clip_ = {true, *screen};
    }
    void Draw(int texture, const Quad& q, Color tint) override {
        if (texture <= 0 || tint.a <= 0) return;
        // The clip state is stored with each operation, since Clip and SetClip may change it
        // before the frame is played back.
        ops_.push_back({texture, q, tint, 0, 0, clipped_, clip_});
    }
    void Fan(const std::vector<Vec2>& points, Color color) override {
        if (points.size() < 3 || color.a <= 0) return;
        // Must come before the insert, while points_.size() is still the index of this fan's first
        // point: after a fan of 5 points, the next one starts at 5.
        ops_.push_back({0, {}, color, points_.size(), points.size(), clipped_, clip_});
        points_.insert(points_.end(), points.begin(), points.end());
    }
    // Pairs operations by their place in the list and keeps the worst change found, so an
    // operation added or dropped is Visible at once. Taking the maximum relies on FrameChange
    // rising from None to Visible.
    FrameChange Compare(float pixelsPerLogical) const override {
        if (changed_ || ops_.size() != shownOps_.size()) return FrameChange::Visible;
        FrameChange worst = FrameChange::None;
        auto note = [&](float moved, int tint) {
            worst =
                std::max(worst, ClassifyChange(moved * pixelsPerLogical, tint, pixelsPerLogical));
        };
        auto step = [](float a, float b) { return std::abs(ColorByte(a) - ColorByte(b)); };
        for (size_t i = 0; i < ops_.size() && worst != FrameChange::Visible; ++i) {
            const Op &a = ops_[i], &b = shownOps_[i];
            // A picture in an idle loop is slow drift whatever it does (see IdleLoop).
            const IdleLoop loop =
                a.texture && b.texture && a.q.loop == b.q.loop ? a.q.loop : IdleLoop::None;
            if (a.count != b.count || a.clipped != b.clipped || !(a.clip == b.clip))
                return FrameChange::Visible;
            if (a.texture != b.texture || a.q.u0 != b.q.u0 || a.q.v0 != b.q.v0 ||
                a.q.u1 != b.q.u1 || a.q.v1 != b.q.v1) {
                // Another picture, or another part of one, normally shows at once; inside a Whole
                // loop it counts as drift, and the movement of its corners is not measured.
                if (loop != IdleLoop::Whole) return FrameChange::Visible;
                worst = std::max(worst, FrameChange::Drift);
                continue;
            }
            const int tint = std::max({step(a.tint.r, b.tint.r), step(a.tint.g, b.tint.g),
                                       step(a.tint.b, b.tint.b), step(a.tint.a, b.tint.a)});
            float moved = 0;
            if (a.texture)
                for (int k = 0; k < 4; ++k)
                    moved = std::max(moved, Apart(a.q.corners[k], b.q.corners[k]));
            else
                for (size_t k = 0; k < a.count; ++k)
                    moved = std::max(moved, Apart(points_[a.first + k], shownPoints_[b.first + k]));
            if (loop == IdleLoop::None) {
                note(moved, tint);
                continue;
            }
            // Corners 0 and 2 are opposite, so this is the centre: (0, 0) and (100, 40) give (50,
            // 20). A picture turning about its centre moves its corners but not this point, so the
            // two movements are passed on separately.
            auto mid = [](const Quad& q) {
                return Vec2{(q.corners[0].x + q.corners[2].x) / 2,
                            (q.corners[0].y + q.corners[2].y) / 2};
            };
            const FrameChange c = ClassifyChange(moved * pixelsPerLogical, tint, pixelsPerLogical);
            worst = std::max(
                worst, ClassifyLoopChange(c, loop, Apart(mid(a.q), mid(b.q)) * pixelsPerLogical,
                                          pixelsPerLogical));
        }
        return worst;
    }
    // A frame not shown leaves shownOps_ and changed_ alone, so Compare keeps measuring from what
    // is on the canvas. Drift of 0.2 pixels a frame therefore adds up to 0.6 after three frames
    // instead of being lost.
    void End(bool show, bool) override {
        if (show) {
            ++drawn_;
            const View& v = view_;
            vo_c2d_begin(v.pixelW, v.pixelH, v.x, v.y, v.w, v.h, v.r, v.g, v.b);
            // The box clip vo_c2d_begin set; each change of clip after it is one call.
            bool boxed = true;
            ObjectClip clip;
            for (const Op& op : ops_) {
                if (op.clipped != boxed || !(op.clip == clip)) {
                    boxed = op.clipped;
                    clip = op.clip;
                    vo_c2d_clip(boxed ? 1 : 0, clip.on ? 1 : 0, clip.rect.x, clip.rect.y,
                                clip.rect.w, clip.rect.h);
                }
                const Quad& q = op.q;
                if (op.texture)
                    vo_c2d_draw(op.texture, q.corners[0].x, q.corners[0].y, q.corners[1].x,
                                q.corners[1].y, q.corners[3].x, q.corners[3].y, q.u0, q.v0, q.u1,
                                q.v1, Clamp01(op.tint.a));
                else
                    DrawFan(op);
            }
            vo_c2d_end();
            changed_ = false;
            std::swap(ops_, shownOps_);
            // Swapped along with the operations, whose `first` indexes this list.
            std::swap(points_, shownPoints_);
        }
        // Runs after playback, and for hidden frames too. The shown recording may then name a
        // destroyed id, but changed_ is still set and Compare returns before looking at it.
        for (int t : doomed_)
            vo_c2d_destroy(t);
        doomed_.clear();
    }
    const char* name() const override { return "2D canvas"; }

  private:
    // An object's own clip (a ClipArea), in logical pixels.
    struct ObjectClip {
        bool on = false;
        Rect rect;
        bool operator==(const ObjectClip& o) const {
            return on == o.on && (!on || (rect.x == o.rect.x && rect.y == o.rect.y &&
                                          rect.w == o.rect.w && rect.h == o.rect.h));
        }
    };
    struct Op {
        int texture;  // 0: a fan of `count` points from `first`
        Quad q;
        Color tint;
        size_t first, count;
        bool clipped;     // to the logical screen's box
        ObjectClip clip;  // and to an object's rectangle
    };
    struct View {
        int pixelW = 0, pixelH = 0;
        float x = 0, y = 0, w = 0, h = 0, r = 0, g = 0, b = 0;
        bool operator==(const View&) const = default;
    };
    // The larger of the two axis distances, not the straight line: 3 across and 4 down gives 4.
    static float Apart(Vec2 a, Vec2 b) {
        return std::max(std::fabs(a.x - b.x), std::fabs(a.y - b.y));
    }
    // Flattens the points into x, y pairs for the script side. It reads points_, so it has to run
    // before End swaps the lists.
    void DrawFan(const Op& op) {
        xy_.clear();
        for (size_t k = 0; k < op.count; ++k) {
            xy_.push_back(points_[op.first + k].x);
            xy_.push_back(points_[op.first + k].y);
        }
        vo_c2d_fan(xy_.data(), static_cast<int>(op.count), op.tint.r, op.tint.g, op.tint.b,
                   Clamp01(op.tint.a));
    }

    std::vector<uint8_t> bytes_;
    std::vector<float> xy_;
    std::vector<Op> ops_, shownOps_;
    std::vector<Vec2> points_, shownPoints_;
    std::vector<int> doomed_;
    View view_;
    // Starts true, so the first frame compares as Visible even if it is empty.
    bool changed_ = true, clipped_ = true;
    ObjectClip clip_;
};

}  // namespace

// Null when the selector finds no canvas or it gives no 2D context. The page keeps one shared
// state, which every successful open replaces, so texture ids of an earlier surface mean nothing
// after a second call.
std::unique_ptr<Surface> MakeCanvas2dSurface(const char* canvas) {
    if (!vo_c2d_open(canvas)) return nullptr;
    return std::make_unique<Canvas2dSurface>();
}

}  // namespace vo
