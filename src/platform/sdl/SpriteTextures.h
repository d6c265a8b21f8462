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
#include <utility>
#include <vector>

#include "platform/Graphics.h"

namespace vo {

class SpriteTextures {
  public:
    // Draws at one size before the sprite is painted at it.
    static constexpr int kSettleDraws = 90;
    static constexpr int kLargest = 1536;    // never painted larger, whatever the screen asks
    static constexpr int kNearPercent = 16;  // a picture this close to the drawn size serves

    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // of the texture
        uint64_t serial = 0;        // which painting: an address may be reused, this is not
    };

    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture of a sprite for covering `drawnW` x `drawnH` output pixels, or null when it
    // has no picture (unknown, or no painter). Sizes of 0 ask for the sprite's own size.
    const Texture* Get(const SpriteStore& store, Sprite sprite, float drawnW = 0, float drawnH = 0);
    // Starts a frame: another sprite may be painted at its drawn size. Textures replaced during
    // the last frame go now (that frame's draw list may still have named them).
    void BeginFrame();
    // A small soft white dot, for particles when the game has no "spark" picture.
    SDL_Texture* SoftDot();
    size_t paintCount() const { return paints_; }
    // Whether a texture of ours has no see-through pixel (it is drawn without blending).
    bool IsOpaque(const SDL_Texture* texture) const {
        return std::find(opaque_.begin(), opaque_.end(), texture) != opaque_.end();
    }
    // Whether every pixel of a texture of ours has one colour (a dimmer's square): such a picture
    // is drawn as a filled rectangle, which costs nothing to stretch over the screen.
    bool IsUniform(const SDL_Texture* texture, uint32_t& argb) const {
        for (const auto& [t, colour] : uniform_)
            if (t == texture) {
                argb = colour;
                return true;
            }
        return false;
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
        // The picture at its own size halved, and halved again: until a sprite drawn smaller has
        // its own picture, it is scaled down from the nearest of these, which keeps its thin
        // edges (scaling the whole picture down in one step drops pixels).
        std::vector<Texture> halves;
        std::array<Tally, 3> tally;
        uint64_t version = 0;
    };
    Texture Paint(const SpriteInfo& info, int w, int h, Bitmap* keep = nullptr);
    const Texture* Smaller(const Slot& slot, const Texture& whole, int w, int h) const;
    void Drop(Texture& t);
    SDL_Texture* Upload(const Bitmap& bitmap);

    SDL_Renderer* renderer_;
    std::vector<Slot> slots_;
    std::vector<SDL_Texture*> opaque_;                        // a handful: the backdrops
    std::vector<std::pair<SDL_Texture*, uint32_t>> uniform_;  // fewer still
    std::vector<SDL_Texture*> retired_;
    SDL_Texture* dot_ = nullptr;
    size_t paints_ = 0;
    uint64_t serials_ = 0;
    uint64_t uses_ = 0;
    bool fittedThisFrame_ = false;
};

}  // namespace vo
