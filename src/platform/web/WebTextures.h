// Textures of the world's sprites on a web surface, painted and kept by the desktop's rules
// (SpritePictures), at most kLargest pixels a side, and measured in device pixels.
#pragma once

#include <cstdint>

#include "platform/Graphics.h"
#include "platform/SpritePictures.h"
#include "platform/web/Surface.h"

namespace vo {

struct WebSpriteTexture {
    int id = 0;
    int width = 0, height = 0;
    bool valid() const { return id != 0; }
};

class WebTextures : public SpritePictures<WebTextures, WebSpriteTexture> {
  public:
    using Texture = WebSpriteTexture;
    static constexpr int kLargest = 2048;  // a phone at three device pixels a logical one

    // A picture that stays put is a frame not drawn again: the last fitted one is kept.
    explicit WebTextures(Surface& surface)
        : SpritePictures(kLargest, StandIn::NearestArea), surface_(surface) {
        keepLastFit_ = true;
    }
    ~WebTextures();
    WebTextures(const WebTextures&) = delete;
    WebTextures& operator=(const WebTextures&) = delete;

    // Device pixels a logical one: a sprite drawn at its own size times this is drawn as meant,
    // and is painted at that size once it keeps it.
    void SetPixelScale(float scale) { ownScale_ = scale > 0 ? scale : 1; }
    const Texture* SoftDot();

  private:
    friend class SpritePictures<WebTextures, WebSpriteTexture>;
    Texture Upload(const Bitmap& bitmap) {
        return {surface_.Upload(bitmap), bitmap.width, bitmap.height};
    }
    void Drop(Texture& t);

    Surface& surface_;
    Texture dot_;
};

}  // namespace vo
