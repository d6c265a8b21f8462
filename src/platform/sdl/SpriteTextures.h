// Textures of the world's sprites for SDL_Renderer, painted and kept by the rules of
// SpritePictures, at most kLargest pixels a side. A sprite drawn smaller than its own size before
// it has a picture of that size is scaled down from the nearest of its halves; a picture without
// a see-through pixel is copied without blending, and one of a single colour is drawn as a filled
// rectangle. Large pictures asked for ahead (a map section about to scroll in) are painted, and
// their halves made, on a thread of their own.
#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Graphics.h"
#include "platform/SpritePictures.h"

namespace vo {

struct SdlSpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // of the texture
    uint64_t serial = 0;        // which painting: an address may be reused, this is not
    bool valid() const { return texture != nullptr; }
};

class SpriteTextures : public SpritePictures<SpriteTextures, SdlSpriteTexture> {
  public:
    using Texture = SdlSpriteTexture;
    static constexpr int kLargest = 1536;  // never painted larger, whatever the screen asks

    explicit SpriteTextures(SDL_Renderer* renderer)
        : SpritePictures(kLargest, StandIn::LeastScaled), renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // Starts a frame: another sprite may be painted at its drawn size. Textures replaced during
    // the last frame go now (that frame's draw list may still have named them).
    void BeginFrame();
    // A small soft white dot, for particles when the game has no "spark" picture.
    SDL_Texture* SoftDot();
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
    friend class SpritePictures<SpriteTextures, SdlSpriteTexture>;
    Texture Upload(const Bitmap& bitmap);
    void Drop(Texture& t);
    // The picture at its own size halved, and halved again: until a sprite drawn smaller has its
    // own picture, it is scaled down from the nearest of these, which keeps its thin edges
    // (scaling the whole picture down in one step drops pixels).
    void Replaced(size_t index);
    void PaintedWhole(size_t index, const Bitmap& whole);
    void PaintedWholeAhead(size_t index, const Bitmap& whole);
    const Texture* OwnSizeStandIn(size_t index, const Texture& whole, int w, int h) const;
    SDL_Texture* UploadTexture(const Bitmap& bitmap);
    bool PaintAhead(uint64_t ticket, const SpriteInfo& info, int w, int h);
    bool TakeAhead(uint64_t ticket, Bitmap& out);
    void PaintWork();

    struct AheadJob {
        uint64_t ticket = 0;
        std::function<void(Bitmap&)> painter;  // a copy: the store may replace the sprite
        int w = 0, h = 0;
        bool halves = false;  // its own size: the halves are made too
        bool done = false;
        Bitmap bitmap;
        std::vector<Bitmap> halved;
    };
    std::mutex aheadMutex_;  // guards ahead_ and stopAhead_
    std::condition_variable aheadWake_, aheadDone_;
    std::deque<AheadJob> ahead_;
    bool stopAhead_ = false;
    std::thread painter_;
    // The halves made with the bitmap last taken, for PaintedWholeAhead to upload.
    std::vector<Bitmap> takenHalves_;

    SDL_Renderer* renderer_;
    std::vector<std::vector<Texture>> halves_;                // by sprite
    std::vector<SDL_Texture*> opaque_;                        // a handful: the backdrops
    std::vector<std::pair<SDL_Texture*, uint32_t>> uniform_;  // fewer still
    std::vector<SDL_Texture*> retired_;
    SDL_Texture* dot_ = nullptr;
    uint64_t serials_ = 0;
};

}  // namespace vo
