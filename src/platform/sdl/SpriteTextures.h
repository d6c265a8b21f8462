// Textures of the world's sprites, painted the first time a sprite is drawn (the game's painter
// fills a bitmap) and painted again when the sprite is replaced in the store.
#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Graphics.h"

namespace vo {

class SpriteTextures {
  public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture of a sprite, or null when it has no picture (unknown, or no painter).
    SDL_Texture* Get(const SpriteStore& store, Sprite sprite);
    // A small soft white dot, for particles when the game has no "spark" picture.
    SDL_Texture* SoftDot();
    size_t paintCount() const { return paints_; }
    // Whether a texture of ours has no see-through pixel (it is drawn without blending).
    bool IsOpaque(const SDL_Texture* texture) const {
        return std::find(opaque_.begin(), opaque_.end(), texture) != opaque_.end();
    }

  private:
    struct Slot {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };
    SDL_Texture* Upload(const Bitmap& bitmap);

    SDL_Renderer* renderer_;
    std::vector<Slot> slots_;
    std::vector<SDL_Texture*> opaque_;  // a handful: the backdrops
    SDL_Texture* dot_ = nullptr;
    size_t paints_ = 0;
};

}  // namespace vo
