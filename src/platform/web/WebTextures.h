// Textures of the world's sprites on a web surface, kept by the same rules as the desktop's:
// painted at the sprite's own size when first drawn, painted again at the size it keeps being
// drawn at (two such sizes a sprite), one new picture a frame at most, dropped when the sprite is
// replaced in the store.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Graphics.h"
#include "platform/web/Surface.h"

namespace vo {

class WebTextures {
  public:
    static constexpr int kSettleDraws = 90;
    static constexpr int kLargest = 2048;  // a phone at three device pixels a logical one
    static constexpr int kNearPercent = 16;

    struct Texture {
        int id = 0;
        int width = 0, height = 0;
    };

    explicit WebTextures(Surface& surface) : surface_(surface) {}
    ~WebTextures();
    WebTextures(const WebTextures&) = delete;
    WebTextures& operator=(const WebTextures&) = delete;

    // The texture for covering `drawnW` x `drawnH` device pixels (0: the sprite's own size), or
    // null when the sprite has no picture.
    const Texture* Get(const SpriteStore& store, Sprite sprite, float drawnW = 0, float drawnH = 0);
    void BeginFrame() { fittedThisFrame_ = false; }
    // Device pixels a logical one: a sprite drawn at its own size times this is drawn as meant,
    // and is painted at that size once it keeps it.
    void SetPixelScale(float scale) { pixelScale_ = scale > 0 ? scale : 1; }
    const Texture* SoftDot();
    size_t paintCount() const { return paints_; }

  private:
    struct Fit {
        Texture t;
        int keyW = 0, keyH = 0;
        uint64_t lastUse = 0;
    };
    struct Tally {
        int w = 0, h = 0, draws = 0;
    };
    struct Slot {
        std::array<Fit, 2> fits;
        std::array<Tally, 3> tally;
        uint64_t version = 0;
    };
    Texture Paint(const SpriteInfo& info, int w, int h);
    void Drop(Texture& t);

    Surface& surface_;
    std::vector<Slot> slots_;
    Texture dot_;
    size_t paints_ = 0;
    uint64_t uses_ = 0;
    bool fittedThisFrame_ = false;
    float pixelScale_ = 1;
};

}  // namespace vo
