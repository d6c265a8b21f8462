#include "platform/sdl/SpriteTextures.h"

#include <algorithm>

#include <cmath>

namespace vo {

SpriteTextures::~SpriteTextures() {
    for (auto& s : slots_) {
        for (Fit& f : s.fits)
            SDL_DestroyTexture(f.t.texture);
        for (Texture& t : s.halves)
            SDL_DestroyTexture(t.texture);
    }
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

namespace {

// Half the size, each pixel the mean of four (in premultiplied colour, so edges keep their hue).
Bitmap Halved(const Bitmap& in) {
    Bitmap out(std::max(1, in.width / 2), std::max(1, in.height / 2));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    const uint32_t px = in.At(std::min(in.width - 1, 2 * x + i),
                                              std::min(in.height - 1, 2 * y + j));
                    const uint32_t a = px >> 24;
                    sum[3] += a;
                    for (int k = 0; k < 3; ++k)
                        sum[k] += ((px >> (16 - 8 * k)) & 0xFF) * a;
                }
            const uint32_t a = sum[3];
            uint32_t px = ((a + 2) / 4) << 24;
            for (int k = 0; k < 3; ++k)
                px |= (a ? std::min<uint32_t>(255, (sum[k] + a / 2) / a) : 0) << (16 - 8 * k);
            out.At(x, y) = px;
        }
    return out;
}

}  // namespace

SpriteTextures::Texture SpriteTextures::Paint(const SpriteInfo& info, int w, int h, Bitmap* keep) {
    Bitmap bitmap(w, h);
    info.painter(bitmap);
    ++paints_;
    // A painter that resized its bitmap inconsistently gets nothing drawn rather than a bad read.
    const bool sane = bitmap.width > 0 && bitmap.height > 0 &&
                      bitmap.pixels.size() == size_t(bitmap.width) * size_t(bitmap.height);
    if (!sane) return {};
    const Texture t{Upload(bitmap), bitmap.width, bitmap.height, ++serials_};
    if (keep) *keep = std::move(bitmap);
    return t;
}

const SpriteTextures::Texture* SpriteTextures::Smaller(const Slot& slot, const Texture& whole,
                                                       int w, int h) const {
    // The smallest picture no more than a tenth smaller than asked: scaled down by less than
    // half, or up a little, never thinned by a large step.
    const Texture* pick = &whole;
    for (const Texture& t : slot.halves)
        if (t.texture && t.width * 10 >= w * 9 && t.height * 10 >= h * 9) pick = &t;
    return pick;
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
        for (Texture& t : slot.halves)
            Drop(t);
        slot.halves.clear();
        slot.tally = {};
        slot.version = version;
        // First at its own size: a sprite first seen while it pops in from nothing or stretched
        // over the whole screen gets its fitted picture only once it keeps that size.
        Fit& first = slot.fits[0];
        first.keyW = info->width;
        first.keyH = info->height;
        Bitmap whole;
        first.t = Paint(*info, first.keyW, first.keyH, &whole);
        first.lastUse = uses_;
        if (!first.t.texture) return nullptr;
        for (Bitmap half = Halved(whole);
             slot.halves.size() < 3 && half.width >= 8 && half.height >= 8 && whole.width >= 16;
             half = Halved(half))
            slot.halves.push_back({Upload(half), half.width, half.height, ++serials_});
    }
    // A picture within a sixth of the asked size serves as it is (a fruit that breathes, a
    // button pressed in); the nearest one stands in for any other size.
    auto within = [](int have, int want) {
        return std::abs(have - want) <= std::max(1, have * kNearPercent / 100);
    };
    // Otherwise the picture that stands in best: the one scaled by the smallest factor along its
    // worse axis, a picture blown up counting double (it blurs), so a small square badge of a
    // button's picture never stands in for the whole button.
    auto misfit = [w, h](const Fit& f) {
        auto axis = [](int have, int want) {
            const float k = std::log(static_cast<float>(have) / static_cast<float>(want));
            return k < 0 ? -2 * k : k;
        };
        return std::max(axis(f.keyW, w), axis(f.keyH, h));
    };
    Fit* best = nullptr;
    for (Fit& f : slot.fits) {
        if (!f.t.texture) continue;
        if (within(f.keyW, w) && within(f.keyH, h)) {
            f.lastUse = uses_;
            return &f.t;
        }
        if (!best || misfit(f) < misfit(*best)) best = &f;
    }
    // A picture stretched far beyond its own size (a dimmed backdrop) is meant to be: it keeps
    // its small texture rather than a screenful of paint.
    if (static_cast<int64_t>(w) * h > 4 * static_cast<int64_t>(info->width) * info->height) {
        if (best) best->lastUse = uses_;
        return best ? &best->t : nullptr;
    }
    const bool ownSize = best && best->keyW == info->width && best->keyH == info->height;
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
    return ownSize ? Smaller(slot, best->t, w, h) : &best->t;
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
