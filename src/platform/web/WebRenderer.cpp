#include "platform/web/WebRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Particles.h"
#include "platform/Ui.h"

namespace vo {

namespace {

Affine LocalMatrix(const GameObject* obj) {
    const Transform& t = obj->transform;
    return Affine::TRS(t.localPosition.xy(), t.localRotation, t.localScale.xy());
}

}  // namespace

WebRenderer::WebRenderer(std::unique_ptr<Surface> surface)
    : surface_(std::move(surface)), sprites_(*surface_), text_(*surface_) {}

void WebRenderer::SetView(int pixelW, int pixelH, float boxX, float boxY, float boxW, float boxH) {
    pixelW_ = pixelW;
    pixelH_ = pixelH;
    boxX_ = boxX;
    boxY_ = boxY;
    boxW_ = boxW;
    boxH_ = boxH;
}

void WebRenderer::Render(World& world) {
    const Vec2 screen = world.screenSize;
    pixelScale_ = std::max(0.25f, std::min(boxW_ / screen.x, boxH_ / screen.y));

    const Camera* camera = world.mainCamera;
    if (camera && !camera->isActiveAndEnabled()) camera = nullptr;
    const Color bg = camera ? camera->backgroundColor : Color(0.05f, 0.05f, 0.05f);
    surface_->Begin(pixelW_, pixelH_, boxX_, boxY_, boxW_, boxH_, bg);
    sprites_.SetPixelScale(pixelScale_);
    sprites_.BeginFrame();

    if (camera) {
        items_.clear();
        sequence_ = 0;
        for (GameObject* root : {world.persistentRoot(), world.sceneRoot()})
            for (GameObject* ch : root->children())
                CollectWorld(ch, Affine{}, 0);
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.z != b.z) return a.z > b.z;  // farther first
            return a.sequence < b.sequence;
        });
        const float k = camera->UnitsPerPixel();
        const Vec3 eye = camera->transform().position();
        const Affine view{1 / k, 0, 0, -1 / k, screen.x / 2 - eye.x / k, screen.y / 2 + eye.y / k};
        for (const Item& item : items_) {
            if (item.particles)
                DrawParticles(world, *static_cast<const ParticleSystem*>(item.component), view);
            else
                DrawSprite(world, item, view);
        }
    }

    canvases_.clear();
    for (Canvas* c : world.canvases)
        if (c->isActiveAndEnabled() && !c->gameObject()->isDestroying()) canvases_.push_back(c);
    // Insertion sort: stable (equal orders keep their creation order) and allocation-free.
    for (size_t i = 1; i < canvases_.size(); ++i)
        for (size_t j = i; j > 0 && canvases_[j - 1]->sortingOrder > canvases_[j]->sortingOrder;
             --j)
            std::swap(canvases_[j - 1], canvases_[j]);
    const Affine canvasToScreen{1, 0, 0, -1, screen.x / 2, screen.y / 2};
    for (Canvas* c : canvases_)
        DrawCanvasTree(world, c->gameObject(), canvasToScreen, true);

    surface_->End();
    text_.EndFrame();
}

void WebRenderer::CollectWorld(GameObject* obj, const Affine& parent, float parentZ) {
    if (!obj->activeSelf() || obj->isDestroying()) return;
    if (obj->GetComponent<Canvas>()) return;  // screen space: drawn with the canvases
    const Affine m = parent * LocalMatrix(obj);
    const float z = parentZ + obj->transform.localPosition.z;
    for (const auto& c : obj->components()) {
        const Component* comp = c.get();
        if (auto* sr = dynamic_cast<const SpriteRenderer*>(comp)) {
            if (sr->isActiveAndEnabled() && sr->sprite.valid())
                items_.push_back(
                    {sr, false, obj->sortingLayer, obj->sortingOrder, z, sequence_++, m});
        } else if (auto* ps = dynamic_cast<const ParticleSystem*>(comp)) {
            if (ps->isActiveAndEnabled() && !ps->particles().empty())
                items_.push_back(
                    {ps, true, obj->sortingLayer, ps->sortingOrder, z, sequence_++, m});
        }
    }
    for (GameObject* ch : obj->children())
        CollectWorld(ch, m, z);
}

void WebRenderer::DrawSprite(World& world, const Item& item, const Affine& view) {
    const auto& sr = *static_cast<const SpriteRenderer*>(item.component);
    const SpriteInfo* info = world.sprites.Info(sr.sprite);
    if (!info || info->pixelsPerUnit <= 0) return;
    const float w = info->width / info->pixelsPerUnit, h = info->height / info->pixelsPerUnit;
    const Affine m = view * item.matrix;
    const float k = pixelScale_;
    const WebTextures::Texture* t =
        sprites_.Get(world.sprites, sr.sprite, w * m.ApplyVector({1, 0}).Length() * k,
                     h * m.ApplyVector({0, 1}).Length() * k);
    if (!t) return;
    DrawQuad(t->id, 1, {-w / 2, -h / 2, w, h}, m, sr.color, sr.flipX, sr.flipY);
}

void WebRenderer::DrawParticles(World& world, const ParticleSystem& ps, const Affine& view) {
    const WebTextures::Texture* spark = sprites_.Get(world.sprites, world.sprites.Find("spark"));
    if (!spark) spark = sprites_.SoftDot();
    if (!spark) return;
    // Particle positions are already in world space (they do not follow the emitter once thrown).
    for (const auto& p : ps.particles()) {
        const float s = p.size;
        DrawQuad(spark->id, 1, {p.pos.x - s / 2, p.pos.y - s / 2, s, s}, view, p.color);
    }
}

void WebRenderer::DrawCanvasTree(World& world, GameObject* obj, const Affine& parent, bool isRoot) {
    if (!obj->activeSelf() || obj->isDestroying()) return;
    if (!isRoot && obj->GetComponent<Canvas>()) return;  // a nested canvas draws in its own turn
    const Affine m = parent * LocalMatrix(obj);
    for (const auto& c : obj->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* image = dynamic_cast<const Image*>(c.get()))
            DrawImage(world, *image, m);
        else if (auto* label = dynamic_cast<const Label*>(c.get()))
            DrawLabel(*label, m);
    }
    for (GameObject* ch : obj->children())
        DrawCanvasTree(world, ch, m, false);
}

void WebRenderer::DrawImage(World& world, const Image& image, const Affine& m) {
    const float fill = Clamp01(image.fillAmount);
    if (fill <= 0 || image.color.a <= 0) return;
    Rect local{-image.size.x / 2, -image.size.y / 2, image.size.x, image.size.y};
    if (!image.sprite.valid()) {
        local.w *= fill;
        FillRounded(local, image.cornerRadius, m, image.color);
        return;
    }
    const SpriteInfo* info = world.sprites.Info(image.sprite);
    if (!info) return;  // a picture the game does not have draws nothing
    if (image.preserveAspect && info->width > 0 && info->height > 0) {
        const float k = std::min(local.w / info->width, local.h / info->height);
        const float w = info->width * k, h = info->height * k;
        local = {-w / 2, -h / 2, w, h};
    }
    const WebTextures::Texture* t = sprites_.Get(
        world.sprites, image.sprite, local.w * m.ApplyVector({1, 0}).Length() * pixelScale_,
        local.h * m.ApplyVector({0, 1}).Length() * pixelScale_);
    if (!t) return;
    float u1 = 1;
    if (fill < 1) {
        local.w *= fill;
        // Whole texels, as the desktop cuts its source rectangle.
        u1 = static_cast<float>(std::max(1L, std::lround(t->width * fill))) /
             static_cast<float>(t->width);
    }
    DrawQuad(t->id, u1, local, m, image.color);
}

void WebRenderer::DrawLabel(const Label& label, const Affine& m) {
    if (label.text.empty() || label.color.a <= 0 || label.fontSize <= 0) return;
    // The texture is made at the size it will cover on the real screen, so text stays sharp.
    const int pixels = std::max(1, static_cast<int>(std::lround(label.fontSize * pixelScale_)));
    const WebText::Text* t =
        text_.Get(label.text, pixels, label.color, label.bold, label.outlineColor, label.align);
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
    DrawQuad(t->texture, 1, {x, -h / 2, w, h}, m, Color(1, 1, 1, label.color.a));
}

void WebRenderer::DrawQuad(int texture, float u1, const Rect& local, const Affine& m, Color tint,
                           bool flipX, bool flipY) {
    const Vec2 ex = m.ApplyVector({1, 0}), ey = m.ApplyVector({0, 1});
    if (local.w * ex.Length() < 0.01f || local.h * ey.Length() < 0.01f || tint.a <= 0) return;
    // The picture's top edge is the rectangle's upper one (y up locally); a mirroring transform
    // mirrors the corners, and so the picture, by itself.
    Quad q;
    q.corners[0] = m.Apply({local.x, local.y + local.h});
    q.corners[1] = m.Apply({local.x + local.w, local.y + local.h});
    q.corners[2] = m.Apply({local.x + local.w, local.y});
    q.corners[3] = m.Apply({local.x, local.y});
    q.u0 = 0;
    q.u1 = u1;
    if (flipX) std::swap(q.u0, q.u1);
    if (flipY) std::swap(q.v0, q.v1);
    surface_->Draw(texture, q, tint);
}

void WebRenderer::FillRounded(const Rect& local, float radius, const Affine& m, Color color) {
    if (local.w <= 0 || local.h <= 0) return;
    const float r = std::clamp(radius, 0.f, std::min(local.w, local.h) / 2);
    fan_.clear();
    fan_.push_back(m.Apply({local.x + local.w / 2, local.y + local.h / 2}));
    const int segments = r > 0.5f ? 8 : 0;
    const Vec2 corners[4] = {{local.x + local.w - r, local.y + r},
                             {local.x + local.w - r, local.y + local.h - r},
                             {local.x + r, local.y + local.h - r},
                             {local.x + r, local.y + r}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= segments; ++i) {
            const float a =
                (static_cast<float>(k) - 1 + static_cast<float>(i) / std::max(segments, 1)) *
                1.5707963f;
            fan_.push_back(
                m.Apply({corners[k].x + r * std::cos(a), corners[k].y + r * std::sin(a)}));
        }
    surface_->Fan(fan_, color);
}

}  // namespace vo
