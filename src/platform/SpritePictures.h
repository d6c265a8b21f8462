// When a sprite's picture is painted and at what size, the same on every back end. A sprite is
// painted (the game's painter fills a bitmap of any size) when it is first drawn, at its own size,
// and again when it is replaced in the store. It is painted at the size it is drawn at on screen
// once it keeps being drawn there (fruits at rest, the panels of the head-up display), so it is
// copied without scaling: sharper, and in a software renderer several times cheaper. Two such
// sizes are kept per sprite (a fruit on the board and in a goal panel); a size drawn only in
// passing (a pop, a shrink) uses the nearest picture, scaled. One new picture a frame at most, so
// a screenful of sprites settling together costs no stall.
//
// A sprite not drawn for a few seconds lets its pictures go (a screen not shown, a part of the
// map scrolled away) and is painted again when it is next drawn. A large picture (a map section)
// can be painted ahead, while it is still just off the screen, on the back end's painting thread:
// it is taken in a fixed number of frames after it was asked for (waited for if need be), so what
// is drawn in which frame never depends on how fast that thread ran.
//
// A back end derives from SpritePictures<itself, its texture record> and supplies
//   Texture Upload(const Bitmap&);  // a record with `width` and `height`; valid() false if none
//   void Drop(Texture&);            // lets the texture go and empties the record
// and, where it keeps more than the fitted pictures or paints off the frame thread, may hide the
// hooks below that do nothing.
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
    // Frames a sprite may go undrawn before its pictures are let go: three seconds at 60 a
    // second, so a window closed and opened again or a fruit that leaves for a moment keeps them.
    static constexpr uint64_t kForgetFrames = 180;
    // A large picture (a map section scrolled away) goes sooner: a fling across the map would
    // otherwise hold every section it passed for those three seconds.
    static constexpr uint64_t kForgetLargeFrames = 30;
    // Pictures of at least this many pixels are painted ahead off the frame thread, where the
    // back end can, and taken this many frames after they were asked for.
    static constexpr int64_t kAheadPixels = 512 * 1024;
    static constexpr uint64_t kAheadFrames = 4;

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
    // A sprite about to come into view (just off the screen), to be drawn at `drawnW` x `drawnH`:
    // it counts as drawn, and a large picture it lacks is painted ahead, at that size (or the
    // size it was drawn at before it was let go). Nothing is drawn.
    void Prefetch(const SpriteStore& store, Sprite sprite, float drawnW, float drawnH);
    // Starts a frame: another sprite may be painted at its drawn size, pictures painted ahead are
    // taken, and those of sprites not drawn lately are let go.
    void BeginFrame();
    size_t paintCount() const { return paints_; }
    // Sprites holding at least one picture now.
    size_t heldCount() const;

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
    // Its picture at its own size was painted as `whole` (on the frame thread, or ahead).
    void PaintedWhole(size_t, const Bitmap&) {}
    void PaintedWholeAhead(size_t index, const Bitmap& whole) { self().PaintedWhole(index, whole); }
    // What is drawn for a size no fitted picture serves, when the nearest is the sprite's own
    // size `whole`.
    const Texture* OwnSizeStandIn(size_t, const Texture& whole, int, int) const { return &whole; }
    // Painting off the frame thread: start painting `info` at `w` x `h` under `ticket` (false:
    // this back end paints only when drawing), and take the bitmap of a ticket, waiting for it
    // if need be (false: nothing was painted).
    bool PaintAhead(uint64_t, const SpriteInfo&, int, int) { return false; }
    bool TakeAhead(uint64_t, Bitmap&) { return false; }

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
    // A picture being painted ahead.
    struct Ahead {
        uint64_t ticket = 0;  // 0: none
        uint64_t version = 0, dueFrame = 0;
        int w = 0, h = 0;
        bool first = false;  // the sprite's first picture (else one at a size it keeps)
    };
    struct Slot {
        std::array<Fit, 2> fits;
        std::array<Tally, 3> tally;
        uint64_t version = 0;  // 0: to be painted (store versions start at 1)
        uint64_t lastFrame = 0;
        int lastFit = -1;  // the fitted picture it last gave (keepLastFit_)
        Ahead ahead;
        // A large sprite let go remembers the size it was last drawn at, and is painted ahead at
        // that size when it comes near again, as it was before it went.
        int againW = 0, againH = 0;
    };
    Backend& self() { return static_cast<Backend&>(*this); }
    bool Better(const Fit& a, const Fit& b, int w, int h) const;
    static bool Large(int w, int h) { return int64_t(w) * h >= kAheadPixels; }
    // Puts a bitmap painted ahead in its place, if the sprite still wants it.
    void TakeAheadInto(const SpriteStore* store, size_t index);
    // The first picture of a sprite at its own size, from `ready` when it was painted ahead.
    bool PaintFirst(Slot& slot, size_t index, const SpriteInfo& info, uint64_t version,
                    Bitmap* ready);
    void Forget(Slot& slot, size_t index);

    int largest_;
    StandIn standIn_;
    std::vector<Slot> slots_;
    size_t paints_ = 0;
    uint64_t uses_ = 0;
    uint64_t frame_ = 1;
    uint64_t tickets_ = 0;
    bool fittedThisFrame_ = false;
    const SpriteStore* store_ = nullptr;  // the store last drawn from, for pictures painted ahead
};

template <class Backend, class Texture>
size_t SpritePictures<Backend, Texture>::heldCount() const {
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) {
        return std::any_of(s.fits.begin(), s.fits.end(), [](const Fit& f) { return f.t.valid(); });
    }));
}

template <class Backend, class Texture>
void SpritePictures<Backend, Texture>::Forget(Slot& slot, size_t index) {
    const Fit* last = nullptr;
    for (const Fit& f : slot.fits)
        if (f.t.valid() && (!last || f.lastUse > last->lastUse)) last = &f;
    slot.againW = last ? last->keyW : 0;
    slot.againH = last ? last->keyH : 0;
    for (Fit& f : slot.fits) {
        self().Drop(f.t);
        f = {};
    }
    self().Replaced(index);
    slot.tally = {};
    slot.version = 0;
    slot.lastFit = -1;
}

template <class Backend, class Texture>
void SpritePictures<Backend, Texture>::BeginFrame() {
    fittedThisFrame_ = false;
    ++frame_;
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].ahead.ticket && slots_[i].ahead.dueFrame <= frame_) TakeAheadInto(store_, i);
    // Twice a second is soon enough to notice what is no longer drawn.
    if (frame_ % 30 != 0) return;
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        const SpriteInfo* info = store_ ? store_->Info(Sprite{static_cast<int>(i)}) : nullptr;
        const uint64_t after =
            info && Large(info->width, info->height) ? kForgetLargeFrames : kForgetFrames;
        if (s.version == 0 || s.ahead.ticket || frame_ - s.lastFrame <= after) continue;
        Forget(s, i);
    }
}

template <class Backend, class Texture>
bool SpritePictures<Backend, Texture>::PaintFirst(Slot& slot, size_t index, const SpriteInfo& info,
                                                  uint64_t version, Bitmap* ready) {
    for (Fit& f : slot.fits)
        self().Drop(f.t);
    self().Replaced(index);
    slot.tally = {};
    slot.version = version;
    slot.lastFit = -1;
    // First at its own size: a sprite first seen while it pops in from nothing or stretched
    // over the whole screen gets its fitted picture only once it keeps that size.
    Fit& first = slot.fits[0];
    // Painted ahead, it may be at the size it was drawn at before it was let go.
    first.keyW = ready ? ready->width : info.width;
    first.keyH = ready ? ready->height : info.height;
    first.lastUse = uses_;
    Bitmap whole;
    if (ready) {
        first.t = self().Upload(*ready);
        whole = std::move(*ready);
    } else {
        first.t = Paint(info, first.keyW, first.keyH, &whole);
    }
    if (!first.t.valid()) return false;
    if (ready)
        self().PaintedWholeAhead(index, whole);
    else
        self().PaintedWhole(index, whole);
    return true;
}

template <class Backend, class Texture>
void SpritePictures<Backend, Texture>::TakeAheadInto(const SpriteStore* store, size_t index) {
    Slot& slot = slots_[index];
    const Ahead job = slot.ahead;
    slot.ahead = {};
    Bitmap bitmap;
    const bool painted = self().TakeAhead(job.ticket, bitmap);
    paints_ += painted;
    const SpriteInfo* info = store ? store->Info(Sprite{static_cast<int>(index)}) : nullptr;
    const bool sane = painted && bitmap.width > 0 && bitmap.height > 0 &&
                      bitmap.pixels.size() == size_t(bitmap.width) * size_t(bitmap.height);
    // A sprite replaced in the store meanwhile is painted afresh when it is drawn.
    if (!sane || !info || store->version(Sprite{static_cast<int>(index)}) != job.version) return;
    if (job.first) {
        if (slot.version == 0) PaintFirst(slot, index, *info, job.version, &bitmap);
        return;
    }
    if (slot.version != job.version) return;
    Fit& old =
        *std::min_element(slot.fits.begin(), slot.fits.end(), [](const Fit& a, const Fit& b) {
            if (!a.t.valid() || !b.t.valid()) return !a.t.valid();
            return a.lastUse < b.lastUse;
        });
    // A large sprite keeps one picture: the size it keeps being drawn at.
    for (Fit& f : slot.fits)
        if (&f != &old) {
            self().Drop(f.t);
            f = {};
        }
    slot.lastFit = -1;
    self().Drop(old.t);
    old.keyW = job.w;
    old.keyH = job.h;
    old.t = self().Upload(bitmap);
    old.lastUse = uses_;
}

template <class Backend, class Texture>
void SpritePictures<Backend, Texture>::Prefetch(const SpriteStore& store, Sprite sprite,
                                                float drawnW, float drawnH) {
    const SpriteInfo* info = store.Info(sprite);
    if (!info || !info->painter) return;
    const auto index = static_cast<size_t>(sprite.id);
    if (index >= slots_.size()) slots_.resize(store.size());
    Slot& slot = slots_[index];
    store_ = &store;
    slot.lastFrame = frame_;
    const uint64_t version = store.version(sprite);
    if (slot.version == version || slot.ahead.ticket || !Large(info->width, info->height)) return;
    int w = info->width, h = info->height;
    const double own = double(info->width) * info->height * ownScale_ * ownScale_;
    if (slot.againW > 0 && slot.againH > 0) {
        w = slot.againW;
        h = slot.againH;
    } else if (drawnW > 0 && drawnH > 0 && drawnW <= 2.f * float(largest_) &&
               drawnH <= 2.f * float(largest_) && double(drawnW) * drawnH <= 4 * own) {
        // Not seen yet: at the size it will be drawn at, as it would have been after a while.
        w = std::clamp(static_cast<int>(std::lround(drawnW)), 1, largest_);
        h = std::clamp(static_cast<int>(std::lround(drawnH)), 1, largest_);
    }
    const uint64_t ticket = ++tickets_;
    if (!self().PaintAhead(ticket, *info, w, h)) return;
    slot.ahead = {ticket, version, frame_ + kAheadFrames, w, h, true};
}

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
    store_ = &store;
    slot.lastFrame = frame_;
    const uint64_t version = store.version(sprite);
    // Drawn now: a picture being painted ahead is waited for rather than painted twice.
    if (slot.ahead.ticket && slot.version != version) TakeAheadInto(&store, index);
    if (slot.version != version) {
        if (!PaintFirst(slot, index, *info, version, nullptr)) return nullptr;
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
    // Stretched past four times its area (a dimmed backdrop), or far past the largest picture
    // (a backdrop grown to cover the display from far away, where the map hides it), it keeps
    // the picture it has rather than a screenful of paint.
    if (double(w) * h > 4 * own || drawnW > 2.f * float(largest_) ||
        drawnH > 2.f * float(largest_)) {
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
    if (++tally->draws >= kSettleDraws && !fittedThisFrame_ && !slot.ahead.ticket) {
        fittedThisFrame_ = true;
        slot.tally = {};
        // A large picture is painted off the frame thread where it can be; the nearest one
        // stands in meanwhile.
        if (Large(w, h)) {
            const uint64_t ticket = ++tickets_;
            if (self().PaintAhead(ticket, *info, w, h)) {
                slot.ahead = {ticket, version, frame_ + kAheadFrames, w, h, false};
                if (!best) return nullptr;
                best->lastUse = uses_;
                return ownSize ? self().OwnSizeStandIn(index, best->t, w, h) : &best->t;
            }
        }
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
