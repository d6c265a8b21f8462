#include "platform/sdl/SpriteTextures.h"

#include <algorithm>

#include <cmath>

namespace vo {

// Drop only queues textures, so the loop over retired_ has to come last. The dot never passes
// through Drop and is destroyed by itself.
SpriteTextures::~SpriteTextures() {
    DropAll();
    for (auto& halves : halves_)
        for (Texture& t : halves)
            Drop(t);
    SDL_DestroyTexture(dot_);
    for (SDL_Texture* t : retired_)
        SDL_DestroyTexture(t);
}

void SpriteTextures::BeginFrame() {
    SpritePictures::BeginFrame();
    for (SDL_Texture* t : retired_)
        SDL_DestroyTexture(t);
    retired_.clear();
}

SDL_Texture* SpriteTextures::UploadTexture(const Bitmap& bitmap) {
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
    // all_of is true for an empty range, so the emptiness test keeps front() from being read
    // there.
    if (!bitmap.pixels.empty() &&
        std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(),
                    [&](uint32_t px) { return px == bitmap.pixels.front(); }))
        uniform_.emplace_back(t, bitmap.pixels.front());
    return t;
}

SpriteTextures::Texture SpriteTextures::Upload(const Bitmap& bitmap) {
    SDL_Texture* t = UploadTexture(bitmap);
    return {t, bitmap.width, bitmap.height, ++serials_};
}

void SpriteTextures::Drop(Texture& t) {
    if (t.texture) {
        // SDL may hand the same address to a later texture, which would inherit these marks if
        // they stayed.
        std::erase(opaque_, t.texture);
        std::erase_if(uniform_, [&](const auto& u) { return u.first == t.texture; });
        retired_.push_back(t.texture);
    }
    t = {};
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
            // Dividing by the summed alpha weights each colour by its opacity: one opaque red
            // pixel among three clear ones gives alpha 64 and red still 255.
            for (int k = 0; k < 3; ++k)
                px |= (a ? std::min<uint32_t>(255, (sum[k] + a / 2) / a) : 0) << (16 - 8 * k);
            out.At(x, y) = px;
        }
    return out;
}

}  // namespace

void SpriteTextures::Replaced(size_t index) {
    if (index >= halves_.size()) return;
    for (Texture& t : halves_[index])
        Drop(t);
    halves_[index].clear();
}

void SpriteTextures::PaintedWhole(size_t index, const Bitmap& whole) {
    if (index >= halves_.size()) halves_.resize(index + 1);
    std::vector<Texture>& halves = halves_[index];
    // A 100 x 40 picture yields 50 x 20 and 25 x 10, then stops as 12 x 5 is too low. New halves
    // are appended, so Replaced must have emptied the list first.
    for (Bitmap half = Halved(whole);
         halves.size() < 3 && half.width >= 8 && half.height >= 8 && whole.width >= 16;
         half = Halved(half))
        halves.push_back(Upload(half));
}

const SpriteTextures::Texture* SpriteTextures::OwnSizeStandIn(size_t index, const Texture& whole,
                                                              int w, int h) const {
    // The smallest picture no more than a tenth smaller than asked: scaled down by less than
    // half, or up a little, never thinned by a large step.
    const Texture* pick = &whole;
    // Halves run from large to small, so the last match is the smallest: for 105 x 105 out of 200,
    // 100 and 50 squares, 100 is picked.
    if (index < halves_.size())
        for (const Texture& t : halves_[index])
            if (t.texture && t.width * 10 >= w * 9 && t.height * 10 >= h * 9) pick = &t;
    return pick;
}

SDL_Texture* SpriteTextures::SoftDot() {
    if (!dot_) dot_ = UploadTexture(SoftDotBitmap());
    return dot_;
}

}  // namespace vo
