#include "platform/sdl/SpriteTextures.h"

#include <algorithm>

#include <cmath>

namespace vo {

SpriteTextures::~SpriteTextures() {
    for (auto& s : slots_)
        SDL_DestroyTexture(s.texture);
    SDL_DestroyTexture(dot_);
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
    return t;
}

SDL_Texture* SpriteTextures::Get(const SpriteStore& store, Sprite sprite) {
    const SpriteInfo* info = store.Info(sprite);
    if (!info || !info->painter) return nullptr;
    const auto index = static_cast<size_t>(sprite.id);
    if (index >= slots_.size()) slots_.resize(store.size());
    Slot& slot = slots_[index];
    const uint64_t version = store.version(sprite);
    if (slot.version == version) return slot.texture;
    if (slot.texture) std::erase(opaque_, slot.texture);
    SDL_DestroyTexture(slot.texture);
    Bitmap bitmap(info->width, info->height);
    info->painter(bitmap);
    ++paints_;
    // A painter that resized its bitmap inconsistently gets nothing drawn rather than a bad read.
    const bool sane = bitmap.width > 0 && bitmap.height > 0 &&
                      bitmap.pixels.size() == size_t(bitmap.width) * size_t(bitmap.height);
    slot.texture = sane ? Upload(bitmap) : nullptr;
    slot.version = version;
    return slot.texture;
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
