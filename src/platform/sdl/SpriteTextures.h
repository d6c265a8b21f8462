// Textures of the world's sprites, painted when a sprite is first drawn (the game's painter fills
// a bitmap of any size) and again when the sprite is replaced in the store. A sprite is painted at
// the size it is drawn at on screen once it keeps being drawn there (fruits at rest, the panels of
// the head-up display), so the renderer copies it without scaling: sharper, and in the software
// renderer several times cheaper. Two such sizes are kept per sprite (a fruit on the board and in
// a goal panel); a size drawn only in passing (a pop, a shrink) uses the nearest texture, scaled.
#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Graphics.h"

namespace vo {

class SpriteTextures {
  public:
    // Draws at one size before the sprite is painted at it.
    static constexpr int kSettleDraws = 30;  // half a second at 60 frames a second
    static constexpr int kLargest = 1536;    // never painted larger, whatever the screen asks
    static constexpr int kNearPercent = 16;  // a picture this close to the drawn size serves

    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // of the texture
    };

    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture of a sprite for covering `drawnW` x `drawnH` output pixels, or null when it
    // has no picture (unknown, or no painter). Sizes of 0 ask for the sprite's own size.
    const Texture* Get(const SpriteStore& store, Sprite sprite, float drawnW = 0, float drawnH = 0);
    // Starts a frame: another sprite may be painted at its drawn size.
    void BeginFrame() { fittedThisFrame_ = false; }
    // A small soft white dot, for particles when the game has no "spark" picture.
    SDL_Texture* SoftDot();
    size_t paintCount() const { return paints_; }
    // Whether a texture of ours has no see-through pixel (it is drawn without blending).
    bool IsOpaque(const SDL_Texture* texture) const {
        return std::find(opaque_.begin(), opaque_.end(), texture) != opaque_.end();
    }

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
    };
    Texture Paint(const SpriteInfo& info, int w, int h);
    void Drop(Texture& t);
    SDL_Texture* Upload(const Bitmap& bitmap);

    SDL_Renderer* renderer_;
    std::vector<Slot> slots_;
    std::vector<SDL_Texture*> opaque_;  // a handful: the backdrops
    SDL_Texture* dot_ = nullptr;
    size_t paints_ = 0;
    uint64_t uses_ = 0;
    bool fittedThisFrame_ = false;
};

}  // namespace vo
