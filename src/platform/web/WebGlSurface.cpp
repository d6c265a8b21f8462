// The WebGL 2 surface: one shader, one vertex buffer, quads batched until the texture changes.
// A frame is recorded first and drawn at its end, and only when the renderer says so: a still
// screen then costs the browser no new frame (WebGL shows the last drawing until the page draws
// again), and the phone's GPU rests. The drawing buffer is kept between frames, so a frame is
// drawn again only inside the rectangle that changed (FrameDamage's rule, cut by a scissor): an
// idle level's breathing fruits cost the board's part of the canvas, not the whole backdrop.
// Textures are deleted after the frame, so an id drawn earlier in the frame is never reused by a
// picture made later in it. Textures are premultiplied on upload so linear filtering leaves no dark
// fringe at the edges of the painters' soft shapes; blending is then (one, one minus source alpha).
#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/FrameDamage.h"
#include "platform/web/Surface.h"

namespace vo {

namespace {

const char* kVertexShader = R"(#version 300 es
in vec2 position;
in vec2 uv;
in vec4 tint;
uniform vec4 box;  // logical to clip space over the whole canvas: scale x, y, then offset x, y
out vec2 vUv;
out vec4 vTint;
void main() {
    vUv = uv;
    vTint = tint;
    gl_Position = vec4(box.z + position.x * box.x, box.w - position.y * box.y, 0.0, 1.0);
}
)";

// Texture and tint are both premultiplied, so their plain product is premultiplied too, as the
// blend function needs.
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vTint;
uniform sampler2D picture;
out vec4 colour;
void main() { colour = texture(picture, vUv) * vTint; }
)";

// Sixteen bytes of floats and four of colour make 20 with no padding, so vertices can be compared
// with memcmp and sent to the buffer as they are.
struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

class WebGlSurface : public Surface {
  public:
    bool Open(const char* canvas, std::string& problem) {
        EmscriptenWebGLContextAttributes attrs;
        emscripten_webgl_init_context_attributes(&attrs);
        attrs.majorVersion = 2;
        attrs.minorVersion = 0;
        attrs.alpha = false;
        attrs.depth = false;
        attrs.stencil = false;
        attrs.antialias = false;
        attrs.premultipliedAlpha = true;
        // Kept, so that a frame is drawn again only where it changed (and as index.html asks).
        attrs.preserveDrawingBuffer = true;
        attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_LOW_POWER;
        // WebGL 2 itself has all the drawing needs; asking the browser for each of its
        // extensions costs a phone tens of milliseconds before the first frame.
        attrs.enableExtensionsByDefault = EM_FALSE;
        context_ = emscripten_webgl_create_context(canvas, &attrs);
        if (context_ <= 0) {
            problem = "the browser offers no WebGL 2";
            return false;
        }
        emscripten_webgl_make_context_current(context_);
        program_ = Link(problem);
        if (!program_) return false;
        glUseProgram(program_);
        glUniform1i(glGetUniformLocation(program_, "picture"), 0);
        boxUniform_ = glGetUniformLocation(program_, "box");
        glGenVertexArrays(1, &vao_);
        glBindVertexArray(vao_);
        glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        const GLint pos = glGetAttribLocation(program_, "position");
        const GLint uv = glGetAttribLocation(program_, "uv");
        const GLint tint = glGetAttribLocation(program_, "tint");
        glEnableVertexAttribArray(pos);
        glEnableVertexAttribArray(uv);
        glEnableVertexAttribArray(tint);
        glVertexAttribPointer(pos, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glVertexAttribPointer(uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, u)));
        glVertexAttribPointer(tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, r)));
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Flat shapes sample one white texel.
        Bitmap white(1, 1);
        white.pixels[0] = 0xFFFFFFFF;
        white_ = Upload(white);
        return true;
    }

    // Destroying the context releases its textures, buffers and program with it, so none are
    // deleted one by one.
    ~WebGlSurface() override {
        if (context_ > 0) emscripten_webgl_destroy_context(context_);
    }

    int Upload(const Bitmap& bitmap) override {
        if (bitmap.width <= 0 || bitmap.height <= 0) return 0;
        changed_ = true;
        staging_.resize(bitmap.pixels.size() * 4);
        for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
            const uint32_t px = bitmap.pixels[i];
            const uint32_t a = px >> 24;
            // Premultiplied, rounded: a * c / 255.
            auto pre = [a](uint32_t c) { return static_cast<uint8_t>((c * a + 127) / 255); };
            staging_[i * 4 + 0] = pre((px >> 16) & 0xFF);
            staging_[i * 4 + 1] = pre((px >> 8) & 0xFF);
            staging_[i * 4 + 2] = pre(px & 0xFF);
            staging_[i * 4 + 3] = static_cast<uint8_t>(a);
        }
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, staging_.data());
        bound_ = static_cast<int>(t);
        // A texture's id may be given again to a later picture: its serial tells them apart.
        if (serials_.size() <= t) serials_.resize(t + 1);
        serials_[t] = ++uploads_;
        return static_cast<int>(t);
    }

    void Destroy(int texture) override {
        if (texture <= 0) return;
        // Forces a redraw and puts off the deletion to End, as quads recorded this frame may still
        // use the texture.
        changed_ = true;
        doomed_.push_back(static_cast<GLuint>(texture));
    }

    void Begin(int pixelW, int pixelH, float boxX, float boxY, float boxW, float boxH,
               Color bg) override {
        View view;
        view.pixelW = pixelW;
        view.pixelH = pixelH;
        view.w = static_cast<int>(std::lround(boxW));
        view.h = static_cast<int>(std::lround(boxH));
        view.x = static_cast<int>(std::lround(boxX));
        view.y = pixelH - static_cast<int>(std::lround(boxY)) - view.h;  // GL counts from below
        view.bg = {ColorByte(bg.r), ColorByte(bg.g), ColorByte(bg.b)};
        if (!(view == view_)) changed_ = whole_ = true;
        view_ = view;
        vertices_.clear();
        loops_.clear();
        batches_.clear();
        pieces_.clear();
        clipped_ = true;
        clip_ = {};
    }

    void Clip(bool on) override { clipped_ = on; }

    void SetClip(const Rect* screen) override {
        clip_ = {};
        if (screen) {
            clip_.object = true;
            clip_.cx = screen->x;
            clip_.cy = screen->y;
            clip_.cw = screen->w;
            clip_.ch = screen->h;
        }
    }

    void Draw(int texture, const Quad& q, Color tint) override {
        if (texture <= 0 || tint.a <= 0) return;
        Use(texture);
        const Vertex c = Tinted(tint);
        const auto first = static_cast<uint32_t>(vertices_.size());
        Piece(texture, 6);
        auto at = [&](Vec2 p, float u, float v) {
            Vertex out = c;
            out.x = p.x;
            out.y = p.y;
            out.u = u;
            out.v = v;
            vertices_.push_back(out);
            loops_.push_back({q.loop, first});
        };
        at(q.corners[0], q.u0, q.v0);
        at(q.corners[1], q.u1, q.v0);
        at(q.corners[2], q.u1, q.v1);
        at(q.corners[0], q.u0, q.v0);
        at(q.corners[2], q.u1, q.v1);
        at(q.corners[3], q.u0, q.v1);
    }

    void Fan(const std::vector<Vec2>& points, Color color) override {
        if (points.size() < 3 || color.a <= 0) return;
        Use(white_);
        Vertex c = Tinted(color);
        c.u = c.v = 0.5f;
        const size_t ring = points.size() - 1;
        Piece(white_, static_cast<uint32_t>(3 * ring));
        for (size_t i = 0; i < ring; ++i)
            for (const Vec2& p : {points[0], points[1 + i], points[1 + (i + 1) % ring]}) {
                Vertex v = c;
                v.x = p.x;
                v.y = p.y;
                vertices_.push_back(v);
                loops_.push_back({});
            }
    }

    FrameChange Compare(float pixelsPerLogical) const override {
        if (changed_ || batches_ != shownBatches_ || vertices_.size() != shown_.size())
            return FrameChange::Visible;
        FrameChange worst = FrameChange::None;
        for (size_t i = 0; i < vertices_.size(); ++i) {
            const Vertex &a = vertices_[i], &b = shown_[i];
            // A picture in an idle loop is slow drift whatever it does (see IdleLoop).
            const Loop now = loops_[i], was = shownLoops_[i];
            const IdleLoop loop = now.loop == was.loop ? now.loop : IdleLoop::None;
            const bool samePart = a.u == b.u && a.v == b.v;
            if (!samePart && loop != IdleLoop::Whole) return FrameChange::Visible;
            const float moved = std::max(std::fabs(a.x - b.x), std::fabs(a.y - b.y));
            const int tint = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g),
                                       std::abs(a.b - b.b), std::abs(a.a - b.a)});
            FrameChange c = samePart
                                ? ClassifyChange(moved * pixelsPerLogical, tint, pixelsPerLogical)
                                : FrameChange::Visible;
            if (c == FrameChange::Visible && loop != IdleLoop::None)
                c = ClassifyLoopChange(c, loop, Shifted(now.first, was.first) * pixelsPerLogical,
                                       pixelsPerLogical);
            if (c == FrameChange::Visible) return c;
            worst = std::max(worst, c);
        }
        return worst;
    }

    void End(bool show, bool whole) override {
        if (show) {
            DamageBox damage;
            const bool part = !whole && !whole_ && Damage(damage);
            Submit(part ? &damage : nullptr);
            changed_ = whole_ = false;
            std::swap(vertices_, shown_);
            std::swap(loops_, shownLoops_);
            std::swap(batches_, shownBatches_);
            std::swap(pieces_, shownPieces_);
        }
        for (GLuint t : doomed_) {
            glDeleteTextures(1, &t);
            if (bound_ == static_cast<int>(t)) bound_ = 0;
        }
        doomed_.clear();
    }
    const char* name() const override { return "WebGL 2"; }

  private:
    struct Batch {
        int texture = 0;
        uint32_t first = 0;                    // its first vertex
        bool clipped = true;                   // to the box
        bool object = false;                   // and to an object's clip (a ClipArea):
        float cx = 0, cy = 0, cw = 0, ch = 0;  // in logical pixels, y down
        bool operator==(const Batch&) const = default;
    };

    // One picture or shape of a frame: its vertices, its texture as it was then, its clip.
    struct Drawn {
        uint32_t first = 0, count = 0;
        int texture = 0;
        uint64_t serial = 0;
        Batch clip;  // clipped, object and the clip's rectangle
    };
    void Piece(int texture, uint32_t count) {
        Drawn d;
        d.first = static_cast<uint32_t>(vertices_.size());
        d.count = count;
        d.texture = texture;
        d.serial = static_cast<size_t>(texture) < serials_.size() ? serials_[texture] : 0;
        d.clip = clip_;
        d.clip.clipped = clipped_;
        pieces_.push_back(d);
    }
    // Where a piece shows on the logical screen, cut to its clip.
    static DamageBox Bounds(const std::vector<Vertex>& v, const Drawn& d) {
        DamageBox b{1e9f, 1e9f, -1e9f, -1e9f};
        for (uint32_t i = d.first; i < d.first + d.count; ++i)
            b = {std::min(b.x0, v[i].x), std::min(b.y0, v[i].y), std::max(b.x1, v[i].x),
                 std::max(b.y1, v[i].y)};
        const Batch& c = d.clip;
        if (c.clipped || c.object) b = Cut(b, {0, 0, 720, 1280});
        if (c.object) b = Cut(b, {c.cx, c.cy, c.cx + c.cw, c.cy + c.ch});
        return b;
    }
    static DamageBox Cut(const DamageBox& a, const DamageBox& b) {
        DamageBox c{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
                    std::min(a.y1, b.y1)};
        c.x1 = std::max(c.x1, c.x0);
        c.y1 = std::max(c.y1, c.y0);
        return c;
    }
    static bool SameVertex(const Vertex& a, const Vertex& b) {
        return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.r == b.r && a.g == b.g &&
               a.b == b.b && a.a == b.a;
    }
    // The part of the canvas (logical pixels) that differs from the picture kept in the
    // drawing buffer; false: draw it whole.
    bool Damage(DamageBox& out) {
        if (pieces_.size() != shownPieces_.size()) return false;
        damage_.resize(pieces_.size());
        for (size_t i = 0; i < pieces_.size(); ++i) {
            const Drawn &a = pieces_[i], &b = shownPieces_[i];
            DamagePiece& p = damage_[i];
            p.now = Bounds(vertices_, a);
            p.was = Bounds(shown_, b);
            p.changed = a.count != b.count || a.texture != b.texture || a.serial != b.serial ||
                        !SameClip(a.clip, b.clip);
            for (uint32_t k = 0; k < a.count && !p.changed; ++k)
                p.changed = !SameVertex(vertices_[a.first + k], shown_[b.first + k]);
            // A scissor keeps or drops whole fragments: what it lets through is what the whole
            // picture would have put there.
            p.resampled = false;
        }
        // The whole canvas, in logical pixels: the backdrop reaches past the logical screen.
        const float kx = static_cast<float>(view_.w) / 720.f;
        const float ky = static_cast<float>(view_.h) / 1280.f;
        const float top = static_cast<float>(view_.pixelH - view_.y - view_.h);
        const DamageBox canvas{-static_cast<float>(view_.x) / kx, -top / ky,
                               static_cast<float>(view_.pixelW - view_.x) / kx,
                               (static_cast<float>(view_.pixelH) - top) / ky};
        return DamagedRect(damage_, canvas, out);
    }

    // Of each vertex: the idle loop of its picture and the picture's first vertex (corners 0,
    // 1, 2, 0, 2, 3 follow), so its middle can be found.
    struct Loop {
        IdleLoop loop = IdleLoop::None;
        uint32_t first = 0;
    };
    // How far a picture's middle went, in logical pixels, from the one on screen.
    float Shifted(uint32_t now, uint32_t was) const {
        auto mid = [](const std::vector<Vertex>& v, uint32_t first) {
            return Vec2{(v[first].x + v[first + 2].x) / 2, (v[first].y + v[first + 2].y) / 2};
        };
        if (now + 2 >= vertices_.size() || was + 2 >= shown_.size()) return 1e9f;
        const Vec2 a = mid(vertices_, now), b = mid(shown_, was);
        return std::max(std::fabs(a.x - b.x), std::fabs(a.y - b.y));
    }

    // Colour is multiplied by the limited alpha to match the premultiplied textures; position and
    // texture coordinates are left for the caller to fill in.
    static Vertex Tinted(Color t) {
        const float a = Clamp01(t.a);
        const uint8_t r = ColorByte(t.r * a), g = ColorByte(t.g * a), b = ColorByte(t.b * a);
        return {0, 0, 0, 0, r, g, b, ColorByte(a)};
    }

    static bool SameClip(const Batch& a, const Batch& b) {
        return a.clipped == b.clipped && a.object == b.object && a.cx == b.cx && a.cy == b.cy &&
               a.cw == b.cw && a.ch == b.ch;
    }

    void Use(int texture) {
        const auto first = static_cast<uint32_t>(vertices_.size());
        Batch b = clip_;
        b.clipped = clipped_;
        if (!batches_.empty() && batches_.back().texture == texture && SameClip(batches_.back(), b))
            return;
        if (!batches_.empty() && batches_.back().first == first) batches_.pop_back();
        b.texture = texture;
        b.first = first;
        batches_.push_back(b);
    }

    // A scissor box in device pixels, from below.
    struct Cutout {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        Cutout operator&(const Cutout& o) const {
            Cutout c{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1),
                     std::min(y1, o.y1)};
            c.x1 = std::max(c.x1, c.x0);
            c.y1 = std::max(c.y1, c.y0);
            return c;
        }
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        void Set() const { glScissor(x0, y0, x1 - x0, y1 - y0); }
    };
    // A rectangle of the logical screen (y down) as a scissor box, outward to whole pixels.
    Cutout Device(float x0, float y0, float x1, float y1) const {
        const float kx = static_cast<float>(view_.w) / 720.f;
        const float ky = static_cast<float>(view_.h) / 1280.f;
        const int top = view_.y + view_.h;  // the logical screen's upper edge, from below
        return {view_.x + static_cast<int>(std::floor(x0 * kx)),
                top - static_cast<int>(std::ceil(y1 * ky)),
                view_.x + static_cast<int>(std::ceil(x1 * kx)),
                top - static_cast<int>(std::floor(y0 * ky))};
    }

    // The scissor box of a batch in device pixels (GL counts from below): the box, cut to the
    // object's clip where it has one.
    Cutout Scissor(const Batch& b) const {
        const Cutout box{view_.x, view_.y, view_.x + view_.w, view_.y + view_.h};
        if (!b.object) return box;
        return Device(b.cx, b.cy, b.cx + b.cw, b.cy + b.ch) & box;
    }

    // Draws the recorded frame: whole, or only inside `damage` (logical pixels) over the
    // picture kept in the drawing buffer.
    void Submit(const DamageBox* damage) {
        ++drawn_;
        const View& v = view_;
        const Cutout canvas{0, 0, v.pixelW, v.pixelH}, box{v.x, v.y, v.x + v.w, v.y + v.h};
        const Cutout cut =
            damage ? Device(damage->x0, damage->y0, damage->x1, damage->y1) & canvas : canvas;
        if (cut.empty()) return;  // nothing on screen changed: the picture stands
        glViewport(0, 0, v.pixelW, v.pixelH);
        glEnable(GL_SCISSOR_TEST);
        cut.Set();
        glClearColor(0, 0, 0, 1);  // the letterbox bars, where no backdrop covers them
        glClear(GL_COLOR_BUFFER_BIT);
        if (const Cutout inBox = cut & box; !inBox.empty()) {
            inBox.Set();
            glClearColor(v.bg[0] / 255.f, v.bg[1] / 255.f, v.bg[2] / 255.f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        const float w = static_cast<float>(v.pixelW), h = static_cast<float>(v.pixelH);
        const float top = h - static_cast<float>(v.y + v.h);  // the box's top, counted from above
        glUniform4f(boxUniform_, 2 * static_cast<float>(v.w) / (720 * w),
                    2 * static_cast<float>(v.h) / (1280 * h), 2 * static_cast<float>(v.x) / w - 1,
                    1 - 2 * top / h);
        if (vertices_.empty()) return;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        for (size_t i = 0; i < batches_.size(); ++i) {
            const uint32_t end = i + 1 < batches_.size() ? batches_[i + 1].first
                                                         : static_cast<uint32_t>(vertices_.size());
            const Batch& b = batches_[i];
            if (end <= b.first || b.texture <= 0) continue;
            // A backdrop drawn past the box has no object clip: the board's clip is inside it.
            const Cutout scissor = (b.clipped || b.object ? Scissor(b) : canvas) & cut;
            if (scissor.empty()) continue;
            scissor.Set();
            if (bound_ != b.texture) {
                glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(b.texture));
                bound_ = b.texture;
            }
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first),
                         static_cast<GLsizei>(end - b.first));
        }
    }

    static GLuint Compile(GLenum kind, const char* source, std::string& problem) {
        const GLuint s = glCreateShader(kind);
        glShaderSource(s, 1, &source, nullptr);
        glCompileShader(s);
        GLint ok = 0;
        glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[512] = {};
            glGetShaderInfoLog(s, sizeof log, nullptr, log);
            problem = std::string("a shader did not compile (") + log + ")";
            glDeleteShader(s);
            return 0;
        }
        return s;
    }

    GLuint Link(std::string& problem) {
        const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, problem);
        // The second shader is compiled only if the first succeeded, so `problem` keeps the first
        // error.
        const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, kFragmentShader, problem) : 0;
        if (!fs) return 0;
        const GLuint p = glCreateProgram();
        glAttachShader(p, vs);
        glAttachShader(p, fs);
        glLinkProgram(p);
        // An attached shader is only marked for deletion here and goes away with the program.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            problem = "the shader program did not link";
            return 0;
        }
        return p;
    }

    // Holds whole numbers only, so the equality test is exact.
    struct View {
        int pixelW = 0, pixelH = 0, x = 0, y = 0, w = 0, h = 0;
        std::array<uint8_t, 3> bg{};
        bool operator==(const View&) const = default;
    };

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    GLuint program_ = 0, vao_ = 0, buffer_ = 0;
    GLint boxUniform_ = -1;
    bool clipped_ = true;
    Batch clip_;  // the object clip of what is drawn next (its other fields unused)
    int white_ = 0, bound_ = 0;
    std::vector<Vertex> vertices_, shown_;
    std::vector<Loop> loops_, shownLoops_;
    std::vector<Batch> batches_, shownBatches_;
    std::vector<Drawn> pieces_, shownPieces_;
    std::vector<DamagePiece> damage_;
    std::vector<uint64_t> serials_;  // of each texture id, the upload it holds
    uint64_t uploads_ = 0;
    bool whole_ = true;  // the next frame is drawn whole (a new view)
    std::vector<GLuint> doomed_;
    View view_;
    bool changed_ = true;
    std::vector<uint8_t> staging_;
};

}  // namespace

// On failure the half-opened surface is destroyed here, and its context with it, leaving the
// caller only the reason.
std::unique_ptr<Surface> MakeWebGlSurface(const char* canvas, std::string& problem) {
    auto s = std::make_unique<WebGlSurface>();
    if (!s->Open(canvas, problem)) return nullptr;
    return s;
}

}  // namespace vo
