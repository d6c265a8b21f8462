#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Particles.h"
#include "platform/Ui.h"

namespace vo {

namespace {

constexpr float kDegrees = 180.f / 3.14159265358979f;

uint8_t Channel(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255));
}

Affine LocalMatrix(const GameObject* obj) {
    const Transform& t = obj->transform;
    return Affine::TRS(t.localPosition.xy(), t.localRotation, t.localScale.xy());
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(renderer), text_(renderer) {}

void SdlRenderer::Render(World& world) {
    const Vec2 screen = world.screenSize;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    pixelScale_ = std::max(0.25f, std::min(sx, sy));

    const Camera* camera = world.mainCamera;
    if (camera && !camera->isActiveAndEnabled()) camera = nullptr;
    const Color bg = camera ? camera->backgroundColor : Color(0.05f, 0.05f, 0.05f);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the letterbox bars
    sprites_.BeginFrame();
    SDL_SetRenderDrawColor(renderer_, Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
    SDL_RenderFillRect(renderer_, nullptr);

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

    text_.EndFrame();
}

void SdlRenderer::CollectWorld(GameObject* obj, const Affine& parent, float parentZ) {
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

void SdlRenderer::DrawSprite(World& world, const Item& item, const Affine& view) {
    const auto& sr = *static_cast<const SpriteRenderer*>(item.component);
    const SpriteInfo* info = world.sprites.Info(sr.sprite);
    if (!info || info->pixelsPerUnit <= 0) return;
    const float w = info->width / info->pixelsPerUnit, h = info->height / info->pixelsPerUnit;
    const Affine m = view * item.matrix;
    const float k = pixelScale_;
    const SpriteTextures::Texture* t =
        sprites_.Get(world.sprites, sr.sprite, w * m.ApplyVector({1, 0}).Length() * k,
                     h * m.ApplyVector({0, 1}).Length() * k);
    if (!t) return;
    DrawQuad(t->texture, {0, 0, t->width, t->height}, {-w / 2, -h / 2, w, h}, m, sr.color, sr.flipX,
             sr.flipY);
}

void SdlRenderer::DrawParticles(World& world, const ParticleSystem& ps, const Affine& view) {
    const SpriteTextures::Texture* spark = sprites_.Get(world.sprites, world.sprites.Find("spark"));
    SDL_Texture* texture = spark ? spark->texture : sprites_.SoftDot();
    if (!texture) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Particle positions are already in world space (they do not follow the emitter once thrown).
    for (const auto& p : ps.particles()) {
        const float s = p.size;
        DrawQuad(texture, {0, 0, tw, th}, {p.pos.x - s / 2, p.pos.y - s / 2, s, s}, view, p.color);
    }
}

void SdlRenderer::DrawCanvasTree(World& world, GameObject* obj, const Affine& parent, bool isRoot) {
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

void SdlRenderer::DrawImage(World& world, const Image& image, const Affine& m) {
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
    const SpriteTextures::Texture* t = sprites_.Get(
        world.sprites, image.sprite, local.w * m.ApplyVector({1, 0}).Length() * pixelScale_,
        local.h * m.ApplyVector({0, 1}).Length() * pixelScale_);
    if (!t) return;
    SDL_Rect src{0, 0, t->width, t->height};
    if (fill < 1) {
        local.w *= fill;
        src.w = std::max(1, static_cast<int>(std::lround(t->width * fill)));
    }
    DrawQuad(t->texture, src, local, m, image.color);
}

void SdlRenderer::DrawLabel(const Label& label, const Affine& m) {
    if (label.text.empty() || label.color.a <= 0 || label.fontSize <= 0) return;
    // The texture is made at the size it will cover on the real screen, so text stays sharp.
    const int pixels = std::max(1, static_cast<int>(std::lround(label.fontSize * pixelScale_)));
    const TextCache::Text* t =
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
    DrawQuad(t->texture, {0, 0, t->width, t->height}, {x, -h / 2, w, h}, m,
             Color(1, 1, 1, label.color.a));
}

void SdlRenderer::DrawQuad(SDL_Texture* texture, const SDL_Rect& src, const Rect& local,
                           const Affine& m, Color tint, bool flipX, bool flipY) {
    if (!rasterize) return;
    const Vec2 ex = m.ApplyVector({1, 0}), ey = m.ApplyVector({0, 1});
    const float w = local.w * ex.Length(), h = local.h * ey.Length();
    if (w < 0.01f || h < 0.01f || tint.a <= 0) return;
    const Vec2 centre = m.Apply({local.x + local.w / 2, local.y + local.h / 2});
    // The screen is y-down, so an unmirrored object has a negative determinant here; a positive
    // one means an odd number of negative scales, which is a vertical flip after the rotation.
    const bool mirrored = ex.x * ey.y - ex.y * ey.x > 0;
    int flip = SDL_FLIP_NONE;
    if (flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (flipY != mirrored) flip |= SDL_FLIP_VERTICAL;
    const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
    // An opaque picture that is being faded needs blending for that draw.
    if (sprites_.IsOpaque(texture))
        SDL_SetTextureBlendMode(texture, tint.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const double angle = std::atan2(ex.y, ex.x) * kDegrees;
    // Upright and unflipped is nearly everything on screen; the plain copy skips the software
    // renderer's rotation path (a temporary surface per draw) and is several times faster.
    if (flip == SDL_FLIP_NONE && std::fabs(angle) < 0.01) {
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return;
    }
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::FillRounded(const Rect& local, float radius, const Affine& m, Color color) {
    if (!rasterize || local.w <= 0 || local.h <= 0) return;
    const float r = std::clamp(radius, 0.f, std::min(local.w, local.h) / 2);
    const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    vertices_.clear();
    indices_.clear();
    auto add = [&](Vec2 p) {
        const Vec2 s = m.Apply(p);
        vertices_.push_back({{s.x, s.y}, c, {0, 0}});
    };
    add({local.x + local.w / 2, local.y + local.h / 2});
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
            add({corners[k].x + r * std::cos(a), corners[k].y + r * std::sin(a)});
        }
    const int ring = static_cast<int>(vertices_.size()) - 1;
    for (int i = 0; i < ring; ++i) {
        indices_.push_back(0);
        indices_.push_back(1 + i);
        indices_.push_back(1 + (i + 1) % ring);
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace vo
