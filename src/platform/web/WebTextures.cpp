#include "platform/web/WebTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vo {

WebTextures::~WebTextures() {
    for (auto& s : slots_)
        for (Fit& f : s.fits)
            Drop(f.t);
    Drop(dot_);
}

WebTextures::Texture WebTextures::Paint(const SpriteInfo& info, int w, int h) {
    Bitmap bitmap(w, h);
    info.painter(bitmap);
    ++paints_;
    // A painter that resized its bitmap inconsistently gets nothing drawn rather than a bad read.
    const bool sane = bitmap.width > 0 && bitmap.height > 0 &&
                      bitmap.pixels.size() == size_t(bitmap.width) * size_t(bitmap.height);
    if (!sane) return {};
    return {surface_.Upload(bitmap), bitmap.width, bitmap.height};
}

void WebTextures::Drop(Texture& t) {
    if (t.id) surface_.Destroy(t.id);
    t = {};
}

const WebTextures::Texture* WebTextures::Get(const SpriteStore& store, Sprite sprite, float drawnW,
                                             float drawnH) {
    const SpriteInfo* info = store.Info(sprite);
    if (!info || !info->painter) return nullptr;
    const auto index = static_cast<size_t>(sprite.id);
    if (index >= slots_.size()) slots_.resize(store.size());
    Slot& slot = slots_[index];
    ++uses_;
    int w = info->width, h = info->height;
    if (drawnW > 0 && drawnH > 0) {
        w = std::clamp(static_cast<int>(std::lround(drawnW)), 1, kLargest);
        h = std::clamp(static_cast<int>(std::lround(drawnH)), 1, kLargest);
    }
    const uint64_t version = store.version(sprite);
    if (slot.version != version) {
        for (Fit& f : slot.fits)
            Drop(f.t);
        slot.tally = {};
        slot.version = version;
        // First at its own size; the fitted picture comes once the sprite keeps a size.
        Fit& first = slot.fits[0];
        first.keyW = info->width;
        first.keyH = info->height;
        first.t = Paint(*info, first.keyW, first.keyH);
        first.lastUse = uses_;
        if (!first.t.id) return nullptr;
    }
    auto within = [](int have, int want) {
        return std::abs(have - want) <= std::max(1, have * kNearPercent / 100);
    };
    Fit* best = nullptr;
    for (Fit& f : slot.fits) {
        if (!f.t.id) continue;
        if (within(f.keyW, w) && within(f.keyH, h)) {
            f.lastUse = uses_;
            return &f.t;
        }
        if (!best || std::abs(f.keyW * f.keyH - w * h) < std::abs(best->keyW * best->keyH - w * h))
            best = &f;
    }
    // Stretched far beyond the size it has on this screen (a dimmed backdrop) on purpose: no
    // screenful of paint. The desktop's rule, measured in device pixels.
    const double own = double(info->width) * info->height * pixelScale_ * pixelScale_;
    if (double(w) * h > 4 * own) {
        if (best) best->lastUse = uses_;
        return best ? &best->t : nullptr;
    }
    auto near = [](int a, int b) { return std::abs(a - b) <= 4; };
    Tally* tally = nullptr;
    for (Tally& t : slot.tally)
        if (t.draws > 0 && near(t.w, w) && near(t.h, h)) tally = &t;
    if (!tally) {
        tally =
            &*std::min_element(slot.tally.begin(), slot.tally.end(),
                               [](const Tally& a, const Tally& b) { return a.draws < b.draws; });
        *tally = {w, h, 0};
    }
    if (++tally->draws >= kSettleDraws && !fittedThisFrame_) {
        fittedThisFrame_ = true;
        slot.tally = {};
        Fit& old =
            *std::min_element(slot.fits.begin(), slot.fits.end(), [](const Fit& a, const Fit& b) {
                if (!a.t.id || !b.t.id) return !a.t.id;
                return a.lastUse < b.lastUse;
            });
        Drop(old.t);
        old.keyW = w;
        old.keyH = h;
        old.t = Paint(*info, w, h);
        old.lastUse = uses_;
        if (old.t.id) return &old.t;
        best = nullptr;
        for (Fit& f : slot.fits)
            if (f.t.id) best = &f;
    }
    if (!best) return nullptr;
    best->lastUse = uses_;
    return &best->t;
}

const WebTextures::Texture* WebTextures::SoftDot() {
    if (dot_.id) return &dot_;
    Bitmap b(32, 32);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16) / 16;
            const float t = Clamp01(1 - d);
            const float a = t * t * (3 - 2 * t);
            b.At(x, y) = (static_cast<uint32_t>(std::lround(a * 255)) << 24) | 0xFFFFFF;
        }
    dot_ = {surface_.Upload(b), b.width, b.height};
    return dot_.id ? &dot_ : nullptr;
}

}  // namespace vo
