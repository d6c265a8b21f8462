// When a sprite's picture is painted and at what size, the same on every back end. A sprite is
// painted (the game's painter fills a bitmap of any size) when it is first drawn, at its own size,
// and again when it is replaced in the store. It is painted at the size it is drawn at on screen
// once it keeps being drawn there (fruits at rest, the panels of the head-up display), so it is
// copied without scaling: sharper, and in a software renderer several times cheaper. Two such
// sizes are kept per sprite (a fruit on the board and in a goal panel); a size drawn only in
// passing (a pop, a shrink) uses the nearest picture, scaled. One new picture a frame at most, so
// a screenful of sprites settling together costs no stall.
//
// A back end derives from SpritePictures<itself, its texture record> and supplies
//   Texture Upload(const Bitmap&);  // a record with `width` and `height`; valid() false if none
//   void Drop(Texture&);            // lets the texture go and empties the record
// and, where it keeps more than the fitted pictures, may hide the hooks below that do nothing.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/Graphics.h"

namespace vo {

// A small soft white dot, for particles when the game has no "spark" picture.
Bitmap SoftDotBitmap();

template <class Backend, class Texture>
class SpritePictures {
  public:
    // Draws at one size before the sprite is painted at it.
    static constexpr int kSettleDraws = 90;
    static constexpr int kNearPercent = 16;  // a picture this close to the drawn size serves

    // Which picture stands in for a size none was painted at.
    enum class StandIn {
        // The one scaled by the smallest factor along its worse axis, a picture blown up
        // counting double (it blurs), so a small square badge of a button's picture never
        // stands in for the whole button.
        LeastScaled,
        // The one whose area is nearest.
        NearestArea,
    };

    // The texture of a sprite for covering `drawnW` x `drawnH` output pixels, or null when it
    // has no picture (unknown, or no painter). Sizes of 0 ask for the sprite's own size.
    const Texture* Get(const SpriteStore& store, Sprite sprite, float drawnW = 0, float drawnH = 0);
    // Starts a frame: another sprite may be painted at its drawn size.
    void BeginFrame() { fittedThisFrame_ = false; }
    size_t paintCount() const { return paints_; }

  protected:
    // `largest`: never painted larger, whatever the screen asks.
    SpritePictures(int largest, StandIn standIn) : largest_(largest), standIn_(standIn) {}
    ~SpritePictures() = default;
    // True: a size two fitted pictures serve gets the one the sprite last gave while it still
    // serves, so a fruit breathing at the edge of one picture's tolerance is not handed the two
    // in turn, frame after frame (each a new picture for a back end that draws only changes).
    bool keepLastFit_ = false;
    // Lets every fitted picture go (for the back end's destructor, while it can still drop).
    void DropAll();
    // Paints a sprite at `w` x `h` and uploads it; an empty record when the painter left no
    // usable bitmap. `keep` receives the bitmap.
    Texture Paint(const SpriteInfo& info, int w, int h, Bitmap* keep = nullptr);

    // Hooks a back end may hide. The sprite in slot `index` was replaced in the store: its
    // fitted pictures are gone, and it is painted again at its own size.
    void Replaced(size_t) {}
    // Its picture at its own size was painted as `whole`.
    void PaintedWhole(size_t, const Bitmap&) {}
    // What is drawn for a size no fitted picture serves, when the nearest is the sprite's own
    // size `whole`.
    const Texture* OwnSizeStandIn(size_t, const Texture& whole, int, int) const { return &whole; }

    // Output pixels of the sprite's own size: a sprite stretched over more than four times its
    // area at this scale keeps its picture (a dimmed backdrop) rather than a screenful of paint.
    float ownScale_ = 1;

  private:
    struct Fit {
        Texture t;
        int keyW = 0, keyH = 0;  // the drawn size it was painted for
        uint64_t lastUse = 0;
    };
    struct Tally {
        int w = 0, h = 0, draws = 0;
    };
    struct Slot {
        std::array<Fit, 2> fits;
        std::array<Tally, 3> tally;
        uint64_t version = 0;
        int lastFit = -1;  // the fitted picture it last gave (keepLastFit_)
    };
    Backend& self() { return static_cast<Backend&>(*this); }
    bool Better(const Fit& a, const Fit& b, int w, int h) const;

    int largest_;
    StandIn standIn_;
    std::vector<Slot> slots_;
    size_t paints_ = 0;
    uint64_t uses_ = 0;
    bool fittedThisFrame_ = false;
};

template <class Backend, class Texture>
void SpritePictures<Backend, Texture>::DropAll() {
    for (Slot& s : slots_)
        for (Fit& f : s.fits)
            self().Drop(f.t);
}

template <class Backend, class Texture>
Texture SpritePictures<Backend, Texture>::Paint(const SpriteInfo& info, int w, int h,
                                                Bitmap* keep) {
    Bitmap bitmap(w, h);
    info.painter(bitmap);
    ++paints_;
    // A painter that resized its bitmap inconsistently gets nothing drawn rather than a bad read.
    const bool sane = bitmap.width > 0 && bitmap.height > 0 &&
                      bitmap.pixels.size() == size_t(bitmap.width) * size_t(bitmap.height);
    if (!sane) return {};
    const Texture t = self().Upload(bitmap);
    if (keep) *keep = std::move(bitmap);
    return t;
}

template <class Backend, class Texture>
bool SpritePictures<Backend, Texture>::Better(const Fit& a, const Fit& b, int w, int h) const {
    if (standIn_ == StandIn::NearestArea)
        return std::abs(a.keyW * a.keyH - w * h) < std::abs(b.keyW * b.keyH - w * h);
    auto misfit = [w, h](const Fit& f) {
        auto axis = [](int have, int want) {
            const float k = std::log(static_cast<float>(have) / static_cast<float>(want));
            return k < 0 ? -2 * k : k;
        };
        return std::max(axis(f.keyW, w), axis(f.keyH, h));
    };
    return misfit(a) < misfit(b);
}

template <class Backend, class Texture>
const Texture* SpritePictures<Backend, Texture>::Get(const SpriteStore& store, Sprite sprite,
                                                     float drawnW, float drawnH) {
    const SpriteInfo* info = store.Info(sprite);
    if (!info || !info->painter) return nullptr;
    const auto index = static_cast<size_t>(sprite.id);
    if (index >= slots_.size()) slots_.resize(store.size());
    Slot& slot = slots_[index];
    ++uses_;
    int w = info->width, h = info->height;
    if (drawnW > 0 && drawnH > 0) {
        w = std::clamp(static_cast<int>(std::lround(drawnW)), 1, largest_);
        h = std::clamp(static_cast<int>(std::lround(drawnH)), 1, largest_);
    }
    const uint64_t version = store.version(sprite);
    if (slot.version != version) {
        for (Fit& f : slot.fits)
            self().Drop(f.t);
        self().Replaced(index);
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
        if (!first.t.valid()) return nullptr;
        self().PaintedWhole(index, whole);
    }
    // A picture within a sixth of the asked size serves as it is (a fruit that breathes, a
    // button pressed in); the nearest one stands in for any other size.
    auto within = [](int have, int want) {
        return std::abs(have - want) <= std::max(1, have * kNearPercent / 100);
    };
    if (keepLastFit_ && slot.lastFit >= 0) {
        Fit& f = slot.fits[static_cast<size_t>(slot.lastFit)];
        if (f.t.valid() && within(f.keyW, w) && within(f.keyH, h)) {
            f.lastUse = uses_;
            return &f.t;
        }
    }
    Fit* best = nullptr;
    for (Fit& f : slot.fits) {
        if (!f.t.valid()) continue;
        if (within(f.keyW, w) && within(f.keyH, h)) {
            f.lastUse = uses_;
            slot.lastFit = static_cast<int>(&f - slot.fits.data());
            return &f.t;
        }
        if (!best || Better(f, *best, w, h)) best = &f;
    }
    const double own = double(info->width) * info->height * ownScale_ * ownScale_;
    if (double(w) * h > 4 * own) {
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
    if (++tally->draws >= kSettleDraws && !fittedThisFrame_) {
        fittedThisFrame_ = true;
        slot.tally = {};
        Fit& old =
            *std::min_element(slot.fits.begin(), slot.fits.end(), [](const Fit& a, const Fit& b) {
                if (!a.t.valid() || !b.t.valid()) return !a.t.valid();
                return a.lastUse < b.lastUse;
            });
        self().Drop(old.t);
        old.keyW = w;
        old.keyH = h;
        old.t = Paint(*info, w, h);
        old.lastUse = uses_;
        if (old.t.valid()) return &old.t;
        best = nullptr;
        for (Fit& f : slot.fits)
            if (f.t.valid()) best = &f;
    }
    if (!best) return nullptr;
    best->lastUse = uses_;
    return ownSize ? self().OwnSizeStandIn(index, best->t, w, h) : &best->t;
}

}  // namespace vo
