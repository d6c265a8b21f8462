#include "platform/sdl/SpriteTextures.h"

#include <algorithm>

#include <cmath>

namespace vo {

SpriteTextures::~SpriteTextures() {
    for (auto& s : slots_)
        for (Fit& f : s.fits)
            SDL_DestroyTexture(f.t.texture);
    SDL_DestroyTexture(dot_);
    for (SDL_Texture* t : retired_)
        SDL_DestroyTexture(t);
}

void SpriteTextures::BeginFrame() {
    fittedThisFrame_ = false;
    for (SDL_Texture* t : retired_)
        SDL_DestroyTexture(t);
    retired_.clear();
}

SDL_Texture* SpriteTextures::Upload(const Bitmap& bitmap) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    // A picture without a single see-through pixel (the backdrops) is copied, not blended: in the
    // software renderer that is several times cheaper for the largest pictures on screen.
    const bool opaque = std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(),
                                    [](uint32_t px) { return (px >> 24) == 0xFF; });
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (opaque) opaque_.push_back(t);
    if (!bitmap.pixels.empty() &&
        std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(),
                    [&](uint32_t px) { return px == bitmap.pixels.front(); }))
        uniform_.emplace_back(t, bitmap.pixels.front());
    return t;
}

SpriteTextures::Texture SpriteTextures::Paint(const SpriteInfo& info, int w, int h) {
    Bitmap bitmap(w, h);
    info.painter(bitmap);
    ++paints_;
    // A painter that resized its bitmap inconsistently gets nothing drawn rather than a bad read.
    const bool sane = bitmap.width > 0 && bitmap.height > 0 &&
                      bitmap.pixels.size() == size_t(bitmap.width) * size_t(bitmap.height);
    if (!sane) return {};
    return {Upload(bitmap), bitmap.width, bitmap.height, paints_};
}

void SpriteTextures::Drop(Texture& t) {
    if (t.texture) {
        std::erase(opaque_, t.texture);
        std::erase_if(uniform_, [&](const auto& u) { return u.first == t.texture; });
        retired_.push_back(t.texture);
    }
    t = {};
}

const SpriteTextures::Texture* SpriteTextures::Get(const SpriteStore& store, Sprite sprite,
                                                   float drawnW, float drawnH) {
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
        // First at its own size: a sprite first seen while it pops in from nothing or stretched
        // over the whole screen gets its fitted picture only once it keeps that size.
        Fit& first = slot.fits[0];
        first.keyW = info->width;
        first.keyH = info->height;
        first.t = Paint(*info, first.keyW, first.keyH);
        first.lastUse = uses_;
        if (!first.t.texture) return nullptr;
    }
    // A picture within a sixth of the asked size serves as it is (a fruit that breathes, a
    // button pressed in); the nearest one stands in for any other size.
    auto within = [](int have, int want) {
        return std::abs(have - want) <= std::max(1, have * kNearPercent / 100);
    };
    Fit* best = nullptr;
    for (Fit& f : slot.fits) {
        if (!f.t.texture) continue;
        if (within(f.keyW, w) && within(f.keyH, h)) {
            f.lastUse = uses_;
            return &f.t;
        }
        if (!best || std::abs(f.keyW * f.keyH - w * h) < std::abs(best->keyW * best->keyH - w * h))
            best = &f;
    }
    // A picture stretched far beyond its own size (a dimmed backdrop) is meant to be: it keeps
    // its small texture rather than a screenful of paint.
    if (static_cast<int64_t>(w) * h > 4 * static_cast<int64_t>(info->width) * info->height) {
        if (best) best->lastUse = uses_;
        return best ? &best->t : nullptr;
    }
    auto near = [](int a, int b) { return std::abs(a - b) <= 4; };
    // A size drawn often enough gets its own picture, in place of the one used least lately.
    Tally* tally = nullptr;
    for (Tally& t : slot.tally)
        if (t.draws > 0 && near(t.w, w) && near(t.h, h)) tally = &t;
    if (!tally) {
        tally =
            &*std::min_element(slot.tally.begin(), slot.tally.end(),
                               [](const Tally& a, const Tally& b) { return a.draws < b.draws; });
        *tally = {w, h, 0};
    }
    // One new picture a frame at most, so a screenful of sprites settling together costs no stall.
    if (++tally->draws >= kSettleDraws && !fittedThisFrame_) {
        fittedThisFrame_ = true;
        slot.tally = {};
        Fit& old =
            *std::min_element(slot.fits.begin(), slot.fits.end(), [](const Fit& a, const Fit& b) {
                if (!a.t.texture || !b.t.texture) return !a.t.texture;
                return a.lastUse < b.lastUse;
            });
        Drop(old.t);
        old.keyW = w;
        old.keyH = h;
        old.t = Paint(*info, w, h);
        old.lastUse = uses_;
        if (old.t.texture) return &old.t;
        best = nullptr;
        for (Fit& f : slot.fits)
            if (f.t.texture) best = &f;
    }
    if (!best) return nullptr;
    best->lastUse = uses_;
    return &best->t;
}

SDL_Texture* SpriteTextures::SoftDot() {
    if (dot_) return dot_;
    Bitmap b(32, 32);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16) / 16;
            const float t = Clamp01(1 - d);
            const float a = t * t * (3 - 2 * t);  // bright middle, soft edge
            b.At(x, y) = (static_cast<uint32_t>(std::lround(a * 255)) << 24) | 0xFFFFFF;
        }
    dot_ = Upload(b);
    return dot_;
}

}  // namespace vo
