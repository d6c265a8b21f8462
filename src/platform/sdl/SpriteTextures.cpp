#include "platform/sdl/SpriteTextures.h"

#include <algorithm>

#include <cmath>

namespace vo {

SpriteTextures::~SpriteTextures() {
    {
        std::lock_guard<std::mutex> lock(aheadMutex_);
        stopAhead_ = true;
    }
    aheadWake_.notify_all();
    if (painter_.joinable()) painter_.join();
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

std::vector<Bitmap> Halves(const Bitmap& whole) {
    std::vector<Bitmap> halves;
    // A large picture (a backdrop, a map section) is drawn near its own size; in a small window
    // it soon gets a picture at the size it is drawn at, and its halves would only hold memory.
    if (whole.width < 16 || int64_t(whole.width) * whole.height >= SpriteTextures::kAheadPixels)
        return halves;
    for (Bitmap half = Halved(whole); halves.size() < 3 && half.width >= 8 && half.height >= 8;
         half = Halved(half))
        halves.push_back(half);
    return halves;
}

}  // namespace

bool SpriteTextures::PaintAhead(uint64_t ticket, const SpriteInfo& info, int w, int h) {
    std::lock_guard<std::mutex> lock(aheadMutex_);
    if (stopAhead_) return false;
    if (!painter_.joinable()) painter_ = std::thread([this] { PaintWork(); });
    AheadJob job;
    job.ticket = ticket;
    job.painter = info.painter;
    job.w = w;
    job.h = h;
    job.halves = w == info.width && h == info.height;
    ahead_.push_back(std::move(job));
    aheadWake_.notify_one();
    return true;
}

void SpriteTextures::PaintWork() {
    std::unique_lock<std::mutex> lock(aheadMutex_);
    for (;;) {
        aheadWake_.wait(lock, [this] {
            return stopAhead_ || std::any_of(ahead_.begin(), ahead_.end(),
                                             [](const AheadJob& j) { return !j.done; });
        });
        if (stopAhead_) return;
        auto it =
            std::find_if(ahead_.begin(), ahead_.end(), [](const AheadJob& j) { return !j.done; });
        // Painted outside the lock: a copy of the painter into a bitmap of our own.
        const uint64_t ticket = it->ticket;
        std::function<void(Bitmap&)> painter = it->painter;
        const int w = it->w, h = it->h;
        const bool wantHalves = it->halves;
        lock.unlock();
        Bitmap bitmap(w, h);
        painter(bitmap);
        std::vector<Bitmap> halved;
        const bool sane = bitmap.width > 0 && bitmap.height > 0 &&
                          bitmap.pixels.size() == size_t(bitmap.width) * size_t(bitmap.height);
        if (wantHalves && sane) halved = Halves(bitmap);
        lock.lock();
        for (AheadJob& j : ahead_)
            if (j.ticket == ticket) {
                j.bitmap = std::move(bitmap);
                j.halved = std::move(halved);
                j.done = true;
                break;  // tickets are unique
            }
        aheadDone_.notify_all();
    }
}

bool SpriteTextures::TakeAhead(uint64_t ticket, Bitmap& out) {
    std::unique_lock<std::mutex> lock(aheadMutex_);
    auto find = [this, ticket] {
        return std::find_if(ahead_.begin(), ahead_.end(),
                            [ticket](const AheadJob& j) { return j.ticket == ticket; });
    };
    if (find() == ahead_.end()) return false;
    aheadDone_.wait(lock, [&] { return stopAhead_ || find()->done; });
    auto it = find();
    if (!it->done) return false;
    out = std::move(it->bitmap);
    takenHalves_ = std::move(it->halved);
    ahead_.erase(it);
    return true;
}

void SpriteTextures::Replaced(size_t index) {
    if (index >= halves_.size()) return;
    for (Texture& t : halves_[index])
        Drop(t);
    halves_[index].clear();
}

void SpriteTextures::PaintedWhole(size_t index, const Bitmap& whole) {
    if (index >= halves_.size()) halves_.resize(index + 1);
    for (const Bitmap& half : Halves(whole))
        halves_[index].push_back(Upload(half));
}

void SpriteTextures::PaintedWholeAhead(size_t index, const Bitmap& whole) {
    // Made with the bitmap on the painting thread.
    if (index >= halves_.size()) halves_.resize(index + 1);
    const std::vector<Bitmap> made = std::move(takenHalves_);
    takenHalves_.clear();
    for (const Bitmap& half : made)
        halves_[index].push_back(Upload(half));
    (void)whole;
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
