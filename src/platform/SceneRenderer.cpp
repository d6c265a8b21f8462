/*
 * Turns a world's object trees into sorted draw lists and supplies the geometry that goes with
 * them. WorldItems walks both roots through Collect, which hands matrix, depth and clip box down
 * from parent to child, then sorts what was gathered. Canvases are listed apart, by their own
 * order. Both lists are members that are refilled on each call, so a returned reference shows the
 * new contents after the next one.
 */
#include "platform/SceneRenderer.h"

#include <utility>

namespace vo {

Affine SceneOrder::LocalMatrix(const GameObject* obj) {
    const Transform& t = obj->transform;
    return Affine::TRS(t.localPosition.xy(), t.localRotation, t.localScale.xy());
}

const std::vector<SceneOrder::Item>& SceneOrder::WorldItems(World& world) {
    items_.clear();
    sequence_ = 0;
    // The persistent tree is walked first, so its items get the lower sequence numbers and come
    // first when layer, order and depth are equal.
    for (GameObject* root : {world.persistentRoot(), world.sceneRoot()})
        for (GameObject* ch : root->children())
            Collect(ch, Affine{}, 0, nullptr);
    // std::sort is not stable; the unique sequence number settles full ties, so equal items cannot
    // swap places between frames.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        return a.sequence < b.sequence;
    });
    return items_;
}

bool SceneOrder::ClipOf(const GameObject* obj, const Affine& m, const Rect* outer, Rect& out) {
    const auto* area = obj->GetComponent<ClipArea>();
    if (!area || !area->isActiveAndEnabled()) return false;
    // A rotated area clips to the upright box around it, which is larger than the area itself.
    out = BoxAround(area->rect, m);
    if (outer) out = Overlap(out, *outer);
    return true;
}

void SceneOrder::Collect(GameObject* obj, const Affine& parent, float parentZ, const Rect* clip) {
    if (!obj->activeSelf() || obj->isDestroying()) return;
    if (obj->GetComponent<Canvas>()) return;  // screen space: drawn with the canvases
    const Affine m = parent * LocalMatrix(obj);
    const float z = parentZ + obj->transform.localPosition.z;
    Rect own;
    // The pointer aims at a local of this call, which outlives the recursion into the children
    // below. Items outlive it, so they store the copy in cut.
    if (ClipOf(obj, m, clip, own)) clip = &own;
    const Rect cut = clip ? *clip : Rect{};
    for (const auto& c : obj->components()) {
        const Component* comp = c.get();
        if (auto* sr = dynamic_cast<const SpriteRenderer*>(comp)) {
            if (sr->isActiveAndEnabled() && sr->sprite.valid())
                items_.push_back({sr, false, obj->sortingLayer, obj->sortingOrder, z, sequence_++,
                                  m, clip != nullptr, cut});
        } else if (auto* ps = dynamic_cast<const ParticleSystem*>(comp)) {
            if (ps->isActiveAndEnabled() && !ps->particles().empty())
                items_.push_back({ps, true, obj->sortingLayer, ps->sortingOrder, z, sequence_++, m,
                                  clip != nullptr, cut});
        }
    }
    for (GameObject* ch : obj->children())
        Collect(ch, m, z, clip);
}

// All four corners are needed because rotation can make any of them the extreme one: a unit square
// turned by 45 degrees gets a box about 1.414 wide.
Rect BoxAround(const Rect& r, const Affine& m) {
    const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}),
                             m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h})};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Boxes that do not meet give size zero, not a negative one: spans 0..1 and 3..4 yield x0 = 3,
    // x1 = 1 and width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

const std::vector<Canvas*>& SceneOrder::Canvases(World& world) {
    canvases_.clear();
    for (Canvas* c : world.canvases)
        if (c->isActiveAndEnabled() && !c->gameObject()->isDestroying()) canvases_.push_back(c);
    // Insertion sort: stable (equal orders keep their creation order) and allocation-free.
    for (size_t i = 1; i < canvases_.size(); ++i)
        for (size_t j = i; j > 0 && canvases_[j - 1]->sortingOrder > canvases_[j]->sortingOrder;
             --j)
            std::swap(canvases_[j - 1], canvases_[j]);
    return canvases_;
}

const Camera* ActiveCamera(const World& world) {
    const Camera* camera = world.mainCamera;
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

Color SceneBackground(const Camera* camera) {
    return camera ? camera->backgroundColor : Color(0.05f, 0.05f, 0.05f);
}

// Writes the centre first, then the edge points corner by corner, all through m. That makes 1 + 4
// * 9 = 37 points with rounded corners and 5 without; the first edge point is not repeated at the
// end.
void RoundedOutline(const Rect& local, float radius, const Affine& m, std::vector<Vec2>& out) {
    const float r = radius;
    out.clear();
    out.push_back(m.Apply({local.x + local.w / 2, local.y + local.h / 2}));
    const int segments = r > 0.5f ? 8 : 0;
    const Vec2 corners[4] = {{local.x + local.w - r, local.y + r},
                             {local.x + local.w - r, local.y + local.h - r},
                             {local.x + r, local.y + local.h - r},
                             {local.x + r, local.y + r}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= segments; ++i) {
            // Each corner sweeps a quarter turn starting at (k - 1) * 90 degrees: k = 0 runs from
            // -90 to 0, and k = 1 with i = 4 of 8 gives 45. The max avoids dividing by zero when
            // there are no segments.
            const float a =
                (static_cast<float>(k) - 1 + static_cast<float>(i) / std::max(segments, 1)) *
                1.5707963f;
            out.push_back(
                m.Apply({corners[k].x + r * std::cos(a), corners[k].y + r * std::sin(a)}));
        }
}

}  // namespace vo
