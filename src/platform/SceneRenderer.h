// What every renderer of a world does the same way, whatever it draws with: the order of a frame
// and where each thing in it lands. First the world-space sprites and particles through the main
// camera, ordered by sorting layer, order, depth (farther first) and hierarchy; then every active
// canvas by its sorting order, each in hierarchy order. Everything lands on the 720 x 1280
// logical screen (y down), and each picture is asked for at the size it covers in output pixels,
// so it can be painted sharp at any pixel ratio.
//
// A back end derives from SceneRenderer<itself> and supplies the pictures and the drawing, in
// its own API's terms:
//   const P* SpritePicture(const SpriteStore&, Sprite, float outputW, float outputH);
//   void SpriteAhead(const SpriteStore&, Sprite, bool near, float outputW, float outputH);
//       // a large one off the display; near: within half a display of it
//   const P* ParticlePicture(World&);              // once per particle system drawn
//   const T* TextPicture(const Label&, int pixelSize);
//   void DrawPicture(const P& or const T&, int texelsW, const Rect& local, const Affine& m,
//                    Color tint, bool flipX, bool flipY);
//   void FillRounded(const Rect& local, float radius, const Affine& m, Color color);
//   void SetClip(const Rect* screen);  // what follows draws only inside `screen`; null: anywhere
//   void Unclipped(bool on);  // what follows may reach past the logical screen (a backdrop)
// P and T are its own texture records, with `width` and `height` in texels. DrawPicture draws
// the left `texelsW` columns of the picture over the local rectangle `local` (y up) placed on the
// logical screen by `m`; FillRounded a flat, rounded rectangle the same way.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/Particles.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace vo {

// The draw order of a frame. Nothing is allocated per frame once the lists have grown.
class SceneOrder {
  public:
    struct Item {
        const Component* component;
        bool particles;
        int layer, order;
        float z;
        uint32_t sequence;  // hierarchy order breaks ties
        Affine matrix;      // object to world
        bool clipped;
        Rect clip;  // world space, when clipped
    };
    // The world's sprites and particle systems that show, back to front.
    const std::vector<Item>& WorldItems(World& world);
    // The active canvases by sorting order; equal orders keep their creation order.
    const std::vector<Canvas*>& Canvases(World& world);
    static Affine LocalMatrix(const GameObject* obj);
    // The object's ClipArea placed by `m`, as an upright box, cut by `outer` when there is one;
    // false when the object has none (the outer one holds).
    static bool ClipOf(const GameObject* obj, const Affine& m, const Rect* outer, Rect& out);

  private:
    void Collect(GameObject* obj, const Affine& parent, float parentZ, const Rect* clip);
    std::vector<Item> items_;
    std::vector<Canvas*> canvases_;
    uint32_t sequence_ = 0;
};

// The camera the world is seen through this frame; null when there is none or it is off (then
// only the canvases draw).
const Camera* ActiveCamera(const World& world);
// What the logical screen is cleared to.
Color SceneBackground(const Camera* camera);
// The upright box around `r` placed by `m`.
Rect BoxAround(const Rect& r, const Affine& m);
// The part two boxes share; an empty box (w or h 0) when none.
Rect Overlap(const Rect& a, const Rect& b);

// The outline of a rounded rectangle as a fan: its middle, then the ring around it, each point
// placed by `m`. `radius` is already no more than half the shorter side.
void RoundedOutline(const Rect& local, float radius, const Affine& m, std::vector<Vec2>& out);

template <class Backend>
class SceneRenderer : public RenderBackend {
  protected:
    // Walks the world in draw order and hands each picture to the back end, asked for at
    // pixelScale_ output pixels a logical pixel.
    void DrawScene(World& world, const Camera* camera);

    float pixelScale_ = 1;  // output pixels per logical pixel
    // The whole display in logical pixels (y down): a backdrop is drawn to fill it. The logical
    // screen itself unless the back end shows more around it.
    Rect display_{0, 0, 720, 1280};
    // Sprites of at least this many pixels are left out when they are off the display.
    static constexpr int64_t kCullPixels = 512 * 1024;
    // Whether the picture being handed over now moves in an idle loop (its SpriteRenderer's or
    // Image's word): the back end keeps it with what it writes down, for comparing frames.
    IdleLoop loop_ = IdleLoop::None;

  private:
    void DrawSprite(World& world, const SceneOrder::Item& item, const Affine& view);
    // `m` (a w x h picture on the logical screen) grown to fill display_.
    Affine CoverDisplay(const Affine& m, float w, float h, Vec2 screen) const;
    void DrawParticles(World& world, const ParticleSystem& ps, const Affine& view);
    void DrawCanvasTree(World& world, GameObject* obj, const Affine& parent, bool isRoot,
                        const Rect* clip);
    // Hands the back end a clip only when it changes (null: none).
    void Clip(const Rect* screen);
    void DrawImage(World& world, const Image& image, const Affine& m);
    void DrawLabel(const Label& label, const Affine& m);
    Backend& self() { return static_cast<Backend&>(*this); }

    SceneOrder order_;
    bool clipping_ = false;
    Rect clip_;
};

template <class Backend>
void SceneRenderer<Backend>::DrawScene(World& world, const Camera* camera) {
    const Vec2 screen = world.screenSize;
    if (camera) {
        const std::vector<SceneOrder::Item>& items = order_.WorldItems(world);
        const float k = camera->UnitsPerPixel();
        const Vec3 eye = camera->transform().position();
        const Affine view{1 / k, 0, 0, -1 / k, screen.x / 2 - eye.x / k, screen.y / 2 + eye.y / k};
        for (const SceneOrder::Item& item : items) {
            if (item.clipped) {
                const Rect r = BoxAround(item.clip, view);
                Clip(&r);
            } else {
                Clip(nullptr);
            }
            if (item.particles)
                DrawParticles(world, *static_cast<const ParticleSystem*>(item.component), view);
            else
                DrawSprite(world, item, view);
        }
    }
    Clip(nullptr);
    const Affine canvasToScreen{1, 0, 0, -1, screen.x / 2, screen.y / 2};
    for (Canvas* c : order_.Canvases(world)) {
        Clip(nullptr);
        DrawCanvasTree(world, c->gameObject(), canvasToScreen, true, nullptr);
    }
    Clip(nullptr);
}

template <class Backend>
void SceneRenderer<Backend>::Clip(const Rect* screen) {
    if (!screen && !clipping_) return;
    if (screen && clipping_ && screen->x == clip_.x && screen->y == clip_.y &&
        screen->w == clip_.w && screen->h == clip_.h)
        return;
    clipping_ = screen != nullptr;
    if (screen) clip_ = *screen;
    self().SetClip(screen);
}

template <class Backend>
void SceneRenderer<Backend>::DrawSprite(World& world, const SceneOrder::Item& item,
                                        const Affine& view) {
    const auto& sr = *static_cast<const SpriteRenderer*>(item.component);
    const SpriteInfo* info = world.sprites.Info(sr.sprite);
    if (!info || info->pixelsPerUnit <= 0) return;
    const float w = info->width / info->pixelsPerUnit, h = info->height / info->pixelsPerUnit;
    Affine m = view * item.matrix;
    if (sr.coverDisplay) m = CoverDisplay(m, w, h, world.screenSize);
    // A large picture wholly off the display (a map section scrolled away) is not drawn, so it
    // can let its texture go; within half a display of it, it is made ready ahead. (A back end
    // that cannot paint off the frame thread keeps it as before.)
    if (!sr.coverDisplay && int64_t(info->width) * info->height >= kCullPixels) {
        const Rect box = BoxAround({-w / 2, -h / 2, w, h}, m);
        const Rect& d = display_;
        auto apart = [&box](const Rect& r) {
            return box.x > r.x + r.w || box.x + box.w < r.x || box.y > r.y + r.h ||
                   box.y + box.h < r.y;
        };
        if (apart(d)) {
            const bool near = !apart({d.x - d.w / 2, d.y - d.h / 2, 2 * d.w, 2 * d.h});
            self().SpriteAhead(world.sprites, sr.sprite, near,
                               w * m.ApplyVector({1, 0}).Length() * pixelScale_,
                               h * m.ApplyVector({0, 1}).Length() * pixelScale_);
            return;
        }
    }
    const float k = pixelScale_;
    const auto* t =
        self().SpritePicture(world.sprites, sr.sprite, w * m.ApplyVector({1, 0}).Length() * k,
                             h * m.ApplyVector({0, 1}).Length() * k);
    if (!t) return;
    if (sr.coverDisplay) self().Unclipped(true);
    loop_ = sr.idleLoop;
    self().DrawPicture(*t, t->width, {-w / 2, -h / 2, w, h}, m, sr.color, sr.flipX, sr.flipY);
    loop_ = IdleLoop::None;
    if (sr.coverDisplay) self().Unclipped(false);
}

template <class Backend>
Affine SceneRenderer<Backend>::CoverDisplay(const Affine& m, float w, float h, Vec2 screen) const {
    // Grown about the screen's middle, so that the backdrop keeps its place behind the game, by
    // as much as the farthest edge of the display needs.
    const Vec2 mid{screen.x / 2, screen.y / 2};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec2 corner :
         {Vec2{-w / 2, -h / 2}, Vec2{w / 2, -h / 2}, Vec2{w / 2, h / 2}, Vec2{-w / 2, h / 2}}) {
        const Vec2 p = m.Apply(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    const Rect& d = display_;
    auto need = [](float reach, float has) { return has > 0.01f ? reach / has : 1.f; };
    const float s =
        std::max({1.f, need(mid.x - d.x, mid.x - x0), need(d.x + d.w - mid.x, x1 - mid.x),
                  need(mid.y - d.y, mid.y - y0), need(d.y + d.h - mid.y, y1 - mid.y)});
    if (s <= 1.0001f) return m;  // already fills it (the logical screen itself, say)
    const Affine grow{s, 0, 0, s, mid.x * (1 - s), mid.y * (1 - s)};
    return grow * m;
}

template <class Backend>
void SceneRenderer<Backend>::DrawParticles(World& world, const ParticleSystem& ps,
                                           const Affine& view) {
    const auto* dot = self().ParticlePicture(world);
    if (!dot) return;
    // Particle positions are already in world space (they do not follow the emitter once thrown).
    for (const auto& p : ps.particles()) {
        const float s = p.size;
        self().DrawPicture(*dot, dot->width, {p.pos.x - s / 2, p.pos.y - s / 2, s, s}, view,
                           p.color, false, false);
    }
}

template <class Backend>
void SceneRenderer<Backend>::DrawCanvasTree(World& world, GameObject* obj, const Affine& parent,
                                            bool isRoot, const Rect* clip) {
    if (!obj->activeSelf() || obj->isDestroying()) return;
    if (!isRoot && obj->GetComponent<Canvas>()) return;  // a nested canvas draws in its own turn
    const Affine m = parent * SceneOrder::LocalMatrix(obj);
    Rect own;
    if (SceneOrder::ClipOf(obj, m, clip, own)) {
        clip = &own;
        Clip(clip);
    }
    for (const auto& c : obj->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* image = dynamic_cast<const Image*>(c.get()))
            DrawImage(world, *image, m);
        else if (auto* label = dynamic_cast<const Label*>(c.get()))
            DrawLabel(*label, m);
    }
    for (GameObject* ch : obj->children()) {
        DrawCanvasTree(world, ch, m, false, clip);
        Clip(clip);  // a child's own area ends with it
    }
}

template <class Backend>
void SceneRenderer<Backend>::DrawImage(World& world, const Image& image, const Affine& m) {
    const float fill = Clamp01(image.fillAmount);
    if (fill <= 0 || image.color.a <= 0) return;
    Rect local{-image.size.x / 2, -image.size.y / 2, image.size.x, image.size.y};
    loop_ = image.idleLoop;
    struct Done {
        IdleLoop& loop;
        ~Done() { loop = IdleLoop::None; }
    } done{loop_};
    if (!image.sprite.valid()) {
        local.w *= fill;
        self().FillRounded(local, image.cornerRadius, m, image.color);
        return;
    }
    const SpriteInfo* info = world.sprites.Info(image.sprite);
    if (!info) return;  // a picture the game does not have draws nothing
    if (image.preserveAspect && info->width > 0 && info->height > 0) {
        const float k = std::min(local.w / info->width, local.h / info->height);
        const float w = info->width * k, h = info->height * k;
        local = {-w / 2, -h / 2, w, h};
    }
    const auto* t = self().SpritePicture(world.sprites, image.sprite,
                                         local.w * m.ApplyVector({1, 0}).Length() * pixelScale_,
                                         local.h * m.ApplyVector({0, 1}).Length() * pixelScale_);
    if (!t) return;
    int texels = t->width;
    if (fill < 1) {
        local.w *= fill;
        // Whole texels: a part of a texel would be sampled differently by every back end.
        texels = std::max(1, static_cast<int>(std::lround(t->width * fill)));
    }
    self().DrawPicture(*t, texels, local, m, image.color, false, false);
}

template <class Backend>
void SceneRenderer<Backend>::DrawLabel(const Label& label, const Affine& m) {
    if (label.text.empty() || label.color.a <= 0 || label.fontSize <= 0) return;
    // The texture is made at the size it will cover on the real screen, so text stays sharp.
    const int pixels = std::max(1, static_cast<int>(std::lround(label.fontSize * pixelScale_)));
    const auto* t = self().TextPicture(label, pixels);
    if (!t) return;
    float w = t->width / pixelScale_, h = t->height / pixelScale_;
    if (label.shrinkToFit && w > 0 && h > 0) {
        const float k = std::min({1.f, label.size.x / w, label.size.y / h});
        w *= k;
        h *= k;
    }
    float x = -w / 2;
    if (label.align == TextAlign::Left) x = -label.size.x / 2;
    if (label.align == TextAlign::Right) x = label.size.x / 2 - w;
    // The text's colour is in its picture; only the fade is left to the tint.
    self().DrawPicture(*t, t->width, {x, -h / 2, w, h}, m, Color(1, 1, 1, label.color.a), false,
                       false);
}

}  // namespace vo
