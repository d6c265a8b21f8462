// Walks the interface of a built screen the way the renderer draws it (each canvas in hierarchy
// order, parents before children), windows that are closed included, and works out what a
// player would see: how big each button is and what colour lies behind each label.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace vo::test {

struct Drawn {
    const Widget* widget = nullptr;
    GameObject* object = nullptr;
    Rect rect;  // canvas pixels, at rest
    std::string path;
};

// The relative luminance of a colour (sRGB components 0..1) and the contrast of two colours.
inline float RelativeLuminance(Color c) {
    auto lin = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
inline float ContrastRatio(Color a, Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
inline Color Over(Color top, float alpha, Color below) {
    return {top.r * alpha + below.r * (1 - alpha), top.g * alpha + below.g * (1 - alpha),
            top.b * alpha + below.b * (1 - alpha), 1};
}

class WidgetWalk {
  public:
    explicit WidgetWalk(World& world) : world_(world) {
        for (Canvas* c : world.canvases)
            Visit(c->gameObject(), Affine{}, "", true);
    }

    std::vector<const Button*> Buttons() const { return Of<Button>(); }
    std::vector<const Label*> Labels() const { return Of<Label>(); }
    const Drawn& Info(const Widget* w) const { return drawn_[index_.at(w)]; }

    // The colours that can lie behind a canvas point just below the drawn item `before`: one
    // colour where an opaque panel or picture is, a range where something shows through, and
    // anything from black to white where only the scene of the world is behind.
    struct Backdrop {
        Color dark{0, 0, 0, 1}, light{1, 1, 1, 1};
    };
    Backdrop Behind(Vec2 p, size_t before) const {
        const GameObject* owner = drawn_[before].object;
        for (size_t i = before; i-- > 0;) {
            const Drawn& d = drawn_[i];
            const auto* image = dynamic_cast<const Image*>(d.widget);
            if (!image || !image->enabled() || image->color.a <= 0 || !d.rect.Contains(p)) continue;
            if (!SeenFrom(d.object, owner)) continue;
            Color c = image->color;
            float alpha = c.a;
            if (image->sprite.valid()) {
                const Bitmap* b = Painted(image->sprite);
                if (!b) continue;
                const float u = (p.x - d.rect.x) / d.rect.w, v = 1 - (p.y - d.rect.y) / d.rect.h;
                const int x =
                    std::clamp(static_cast<int>(u * static_cast<float>(b->width)), 0, b->width - 1);
                const int y = std::clamp(static_cast<int>(v * static_cast<float>(b->height)), 0,
                                         b->height - 1);
                const uint32_t px = b->At(x, y);
                const Color s = Color::Rgb(px & 0xFFFFFF, static_cast<float>(px >> 24) / 255.f);
                alpha *= s.a;
                c = {s.r * c.r, s.g * c.g, s.b * c.b, 1};
            }
            if (alpha <= 0.01f) continue;
            if (alpha >= 0.99f) return {c, c};
            const Backdrop below = Behind(p, i);
            return {Over(c, alpha, below.dark), Over(c, alpha, below.light)};
        }
        return {};
    }
    size_t IndexOf(const Widget* w) const { return index_.at(w); }

  private:
    template <class T>
    std::vector<const T*> Of() const {
        std::vector<const T*> out;
        for (const Drawn& d : drawn_)
            if (auto* t = dynamic_cast<const T*>(d.widget)) out.push_back(t);
        return out;
    }

    // Whether `image` is drawn on screen at the same time as `label`: everything on the way from
    // where their branches meet down to the picture is shown (a closed window hides its panels
    // from the labels of other windows, but a window's labels sit on its own panel).
    static bool SeenFrom(const GameObject* image, const GameObject* label) {
        std::vector<const GameObject*> mine;
        for (const GameObject* o = label; o; o = o->parent())
            mine.push_back(o);
        for (const GameObject* o = image; o; o = o->parent()) {
            if (std::find(mine.begin(), mine.end(), o) != mine.end()) return true;
            if (!o->activeSelf()) return false;
        }
        return true;
    }

    void Visit(GameObject* obj, const Affine& parent, const std::string& path, bool root) {
        if (obj->isDestroying()) return;
        if (!root && obj->GetComponent<Canvas>()) return;
        const Transform& t = obj->transform;
        // A window's opening animation drives its scale; at rest it is 1.
        const Vec2 scale = obj->GetComponent<Animator>() ? Vec2{1, 1} : t.localScale.xy();
        const Affine m = parent * Affine::TRS(t.localPosition.xy(), t.localRotation, scale);
        const std::string here = path.empty() ? obj->name : path + "/" + obj->name;
        for (const auto& c : obj->components())
            if (auto* w = dynamic_cast<const Widget*>(c.get())) {
                const Vec2 a = m.Apply({-w->size.x / 2, -w->size.y / 2});
                const Vec2 b = m.Apply({w->size.x / 2, w->size.y / 2});
                const Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                             std::fabs(b.y - a.y)};
                index_[w] = drawn_.size();
                drawn_.push_back({w, obj, r, here});
            }
        for (GameObject* ch : obj->children())
            Visit(ch, m, here, false);
    }

    const Bitmap* Painted(Sprite s) const {
        auto it = painted_.find(s.id);
        if (it != painted_.end()) return &it->second;
        const SpriteInfo* info = world_.sprites.Info(s);
        if (!info || !info->painter) return nullptr;
        Bitmap b(info->width, info->height);
        info->painter(b);
        return &painted_.emplace(s.id, std::move(b)).first->second;
    }

    World& world_;
    std::vector<Drawn> drawn_;
    std::map<const Widget*, size_t> index_;
    mutable std::map<int, Bitmap> painted_;
};

}  // namespace vo::test
