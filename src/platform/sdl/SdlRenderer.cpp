#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vo {

namespace {

constexpr float kDegrees = 180.f / 3.14159265358979f;

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(renderer), text_(renderer) {}

SdlRenderer::~SdlRenderer() {
    if (backdrop_) SDL_FreeSurface(backdrop_);
}

void SdlRenderer::Render(World& world) {
    const Vec2 screen = world.screenSize;
    screen_ = screen;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    pixelScale_ = std::max(0.25f, std::min(sx, sy));

    frame_.commands.clear();
    clipping_ = false;
    frame_.scaleX = sx;
    frame_.scaleY = sy;
    SDL_GetRendererOutputSize(renderer_, &frame_.outputW, &frame_.outputH);
    const Camera* camera = ActiveCamera(world);
    const Color bg = SceneBackground(camera);
    frame_.background = {ColorByte(bg.r), ColorByte(bg.g), ColorByte(bg.b), 255};
    sprites_.BeginFrame();
    DrawScene(world, camera);

    const double now = world.time.realtimeSinceStartup;
    const FrameChange change = invalid_ ? FrameChange::Visible : Compare(frame_, drawn_);
    pacer_.Saw(change);
    bool draw = invalid_ || pacer_.ShouldDraw(change, now, world.tweens.count() > 0);
    if (!rasterize) draw = false;  // the frame is written down, its textures made; no pixel
    drew_ = draw;
    if (draw) {
        const bool gpu = !softwareRenderer() && SDL_GetRenderTarget(renderer_) == nullptr;
        // The frame after a probe is drawn whole, over the pixel the probe left.
        const bool probed = gpu && probing_;
        if (probed) ReadProbe();
        SDL_Rect damage{};
        const bool part = !invalid_ && !probed && Damage(frame_, drawn_, damage);
        Execute(frame_, part ? &damage : nullptr);
        if (gpu && !part && keptChecks_ < 2 && !lost_) MarkProbe();
        partialFrames_ += part;
        std::swap(frame_, drawn_);
        invalid_ = false;
        pacer_.Drew(now);
        ++drawnFrames_;
    } else {
        ++skippedFrames_;
    }
    text_.EndFrame();
}

FrameChange SdlRenderer::Compare(const Frame& now, const Frame& drawn) const {
    if (now.commands.size() != drawn.commands.size() || now.outputW != drawn.outputW ||
        now.outputH != drawn.outputH || now.scaleX != drawn.scaleX || now.scaleY != drawn.scaleY ||
        std::memcmp(&now.background, &drawn.background, sizeof(SDL_Color)) != 0)
        return FrameChange::Visible;
    FrameChange worst = FrameChange::None;
    for (size_t i = 0; i < now.commands.size(); ++i) {
        const FrameChange c = Compare(now.commands[i], drawn.commands[i]);
        if (c == FrameChange::Visible) return c;
        worst = std::max(worst, c);
    }
    return worst;
}

FrameChange SdlRenderer::Compare(const Command& a, const Command& b) const {
    // A picture in an idle loop is slow drift whatever it does (see IdleLoop): another of its
    // fitted pictures as it breathes included, while it stays where it is.
    const IdleLoop loop = a.loop == b.loop ? a.loop : IdleLoop::None;
    if (a.kind != b.kind || a.texture != b.texture || a.serial != b.serial || a.flip != b.flip ||
        a.src.x != b.src.x || a.src.y != b.src.y || a.src.w != b.src.w || a.src.h != b.src.h ||
        (a.kind == Command::Kind::Rounded && a.radius != b.radius) || !SameClip(a, b)) {
        if (loop == IdleLoop::None || !SameClip(a, b)) return FrameChange::Visible;
        return ClassifyLoopChange(FrameChange::Visible, loop, Shifted(a, b), pixelScale_);
    }
    // How far the picture's edges moved, in output pixels (a fruit breathing about its middle
    // moves each by half its change of size); a turn counts by how far its corners went.
    float moved = std::max({std::fabs(a.dst.x - b.dst.x), std::fabs(a.dst.y - b.dst.y),
                            std::fabs(a.dst.x + a.dst.w - b.dst.x - b.dst.w),
                            std::fabs(a.dst.y + a.dst.h - b.dst.y - b.dst.h)});
    if (a.kind == Command::Kind::Rounded)  // three corners, each on its own
        moved = std::max({std::fabs(a.dst.x - b.dst.x), std::fabs(a.dst.y - b.dst.y),
                          std::fabs(a.dst.w - b.dst.w), std::fabs(a.dst.h - b.dst.h),
                          std::fabs(a.angle - b.angle), std::fabs(a.extra - b.extra)});
    else if (a.kind == Command::Kind::CopyEx)
        moved = std::max(moved,
                         std::fabs(a.angle - b.angle) / kDegrees * std::max(a.dst.w, a.dst.h) / 2);
    moved *= pixelScale_;
    const int tint = std::max({std::abs(a.color.r - b.color.r), std::abs(a.color.g - b.color.g),
                               std::abs(a.color.b - b.color.b), std::abs(a.color.a - b.color.a)});
    const FrameChange change = ClassifyChange(moved, tint, pixelScale_);
    if (loop == IdleLoop::None) return change;
    return ClassifyLoopChange(change, loop, Shifted(a, b), pixelScale_);
}

float SdlRenderer::Shifted(const Command& a, const Command& b) const {
    const Box na = Bounds(a), nb = Bounds(b);
    return std::max(std::fabs(na.x0 + na.x1 - nb.x0 - nb.x1),
                    std::fabs(na.y0 + na.y1 - nb.y0 - nb.y1)) /
           2 * pixelScale_;
}

SdlRenderer::Box SdlRenderer::Bounds(const Command& c) {
    if (c.kind == Command::Kind::Rounded) {
        // Three corners (x, y), (w, h), (angle, extra); the fourth makes the parallelogram.
        const float xs[4] = {c.dst.x, c.dst.w, c.angle, c.dst.w + c.angle - c.dst.x};
        const float ys[4] = {c.dst.y, c.dst.h, c.extra, c.dst.h + c.extra - c.dst.y};
        return {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4),
                *std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4)};
    }
    const float cx = c.dst.x + c.dst.w / 2, cy = c.dst.y + c.dst.h / 2;
    // A turned picture stays within the circle around its middle.
    const bool turned = c.kind == Command::Kind::CopyEx;
    const float hw = turned ? std::hypot(c.dst.w, c.dst.h) / 2 : c.dst.w / 2;
    const float hh = turned ? hw : c.dst.h / 2;
    Box box{cx - hw, cy - hh, cx + hw, cy + hh};
    if (c.clipped) {
        // Nothing of it shows outside its clip; an empty cut is an empty box.
        box = {std::max(box.x0, static_cast<float>(c.clip.x)),
               std::max(box.y0, static_cast<float>(c.clip.y)),
               std::min(box.x1, static_cast<float>(c.clip.x + c.clip.w)),
               std::min(box.y1, static_cast<float>(c.clip.y + c.clip.h))};
        box.x1 = std::max(box.x1, box.x0);
        box.y1 = std::max(box.y1, box.y0);
    }
    return box;
}

bool SdlRenderer::SameClip(const Command& a, const Command& b) {
    return a.clipped == b.clipped && (!a.clipped || (a.clip.x == b.clip.x && a.clip.y == b.clip.y &&
                                                     a.clip.w == b.clip.w && a.clip.h == b.clip.h));
}

void SdlRenderer::SetClip(const Rect* screen) {
    clipping_ = screen != nullptr;
    if (!screen) return;
    // Whole logical pixels, outward: a clip never eats into the edge of what it holds.
    const int x0 = static_cast<int>(std::floor(screen->x));
    const int y0 = static_cast<int>(std::floor(screen->y));
    const int x1 = static_cast<int>(std::ceil(screen->x + screen->w));
    const int y1 = static_cast<int>(std::ceil(screen->y + screen->h));
    clip_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SdlRenderer::Push(Command c) {
    c.loop = loop_;
    c.clipped = clipping_;
    if (clipping_) {
        if (clip_.w <= 0 || clip_.h <= 0) return;  // cut away whole
        c.clip = clip_;
    }
    frame_.commands.push_back(c);
}

bool SdlRenderer::Same(const Command& a, const Command& b) {
    return a.kind == b.kind && a.texture == b.texture && a.serial == b.serial && a.flip == b.flip &&
           a.src.x == b.src.x && a.src.y == b.src.y && a.src.w == b.src.w && a.src.h == b.src.h &&
           a.dst.x == b.dst.x && a.dst.y == b.dst.y && a.dst.w == b.dst.w && a.dst.h == b.dst.h &&
           a.angle == b.angle && a.extra == b.extra && a.radius == b.radius && SameClip(a, b) &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a;
}

bool SdlRenderer::Damage(const Frame& now, const Frame& drawn, SDL_Rect& out) {
    // Only the software renderer keeps the last picture in the window between frames; a GPU
    // renderer's back buffer is undefined after presenting, so it always draws it all.
    const bool software = softwareRenderer();
    if ((!software && (lost_ || keptChecks_ < 2)) || SDL_GetRenderTarget(renderer_) != nullptr)
        return false;
    if (now.commands.size() != drawn.commands.size() || now.outputW != drawn.outputW ||
        now.outputH != drawn.outputH || now.scaleX != drawn.scaleX || now.scaleY != drawn.scaleY ||
        std::memcmp(&now.background, &drawn.background, sizeof(SDL_Color)) != 0)
        return false;
    // The backdrop kept whole is copied back into the cut, not drawn cut: it samples nothing
    // anew. A GPU samples each pixel of a copy alike whatever the scissor.
    const bool kept = BackdropKept(now);
    pieces_.resize(now.commands.size());
    for (size_t i = 0; i < now.commands.size(); ++i) {
        const Command &c = now.commands[i], &was = drawn.commands[i];
        const Box b = Bounds(c), w = Bounds(was);
        DamagePiece& p = pieces_[i];
        p.now = {b.x0, b.y0, b.x1, b.y1};
        p.was = {w.x0, w.y0, w.x1, w.y1};
        p.changed = !Same(c, was);
        // The software renderer samples a scaled copy cut by the clip from where the cut starts.
        p.resampled = software && !(kept && i == 0) && c.kind == Command::Kind::Copy &&
                      (std::fabs(c.dst.w * pixelScale_ - static_cast<float>(c.src.w)) > 0.01f ||
                       std::fabs(c.dst.h * pixelScale_ - static_cast<float>(c.src.h)) > 0.01f);
    }
    DamageBox cut;
    if (!DamagedRect(pieces_, {0, 0, screen_.x, screen_.y}, cut)) return false;
    out = {static_cast<int>(cut.x0), static_cast<int>(cut.y0), static_cast<int>(cut.x1 - cut.x0),
           static_cast<int>(cut.y1 - cut.y0)};
    return true;
}

bool SdlRenderer::BackdropCandidate(const Frame& frame) const {
    if (frame.commands.empty()) return false;
    const Command& c = frame.commands.front();
    if (c.kind != Command::Kind::Copy || c.clipped) return false;
    const bool scaled = std::fabs(c.dst.w * pixelScale_ - static_cast<float>(c.src.w)) > 0.01f ||
                        std::fabs(c.dst.h * pixelScale_ - static_cast<float>(c.src.h)) > 0.01f;
    const Box b = Bounds(c);
    if (!scaled || b.x0 > 0 || b.y0 > 0 || b.x1 < screen_.x || b.y1 < screen_.y) return false;
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
           SDL_GetRenderTarget(renderer_) == nullptr;
}

bool SdlRenderer::BackdropKept(const Frame& frame) const {
    if (!backdrop_ || !BackdropCandidate(frame) || !Same(frame.commands.front(), backdropOf_) ||
        frame.outputW != backdropFrame_.outputW || frame.outputH != backdropFrame_.outputH ||
        frame.scaleX != backdropFrame_.scaleX || frame.scaleY != backdropFrame_.scaleY ||
        std::memcmp(&frame.background, &backdropFrame_.background, sizeof(SDL_Color)) != 0)
        return false;
    const SDL_Surface* shown = SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
    return shown && shown->w == backdrop_->w && shown->h == backdrop_->h &&
           shown->format->format == backdrop_->format->format;
}

void SdlRenderer::KeepBackdrop(const Frame& frame) {
    if (!BackdropCandidate(frame) || BackdropKept(frame)) return;
    SDL_RenderFlush(renderer_);
    SDL_Surface* shown = SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
    if (!shown) return;
    if (backdrop_ && (backdrop_->w != shown->w || backdrop_->h != shown->h ||
                      backdrop_->format->format != shown->format->format)) {
        SDL_FreeSurface(backdrop_);
        backdrop_ = nullptr;
    }
    if (!backdrop_)
        backdrop_ = SDL_CreateRGBSurfaceWithFormat(
            0, shown->w, shown->h, shown->format->BitsPerPixel, shown->format->format);
    if (!backdrop_) return;
    // Taken as the window holds it, after the backdrop and before anything over it.
    if (SDL_LockSurface(shown) != 0) {
        SDL_FreeSurface(backdrop_);
        backdrop_ = nullptr;
        return;
    }
    const size_t row = static_cast<size_t>(shown->w) * shown->format->BytesPerPixel;
    for (int y = 0; y < shown->h; ++y)
        std::memcpy(static_cast<uint8_t*>(backdrop_->pixels) + y * backdrop_->pitch,
                    static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch, row);
    SDL_UnlockSurface(shown);
    backdropOf_ = frame.commands.front();
    backdropFrame_.outputW = frame.outputW;
    backdropFrame_.outputH = frame.outputH;
    backdropFrame_.scaleX = frame.scaleX;
    backdropFrame_.scaleY = frame.scaleY;
    backdropFrame_.background = frame.background;
}

void SdlRenderer::CopyBackdrop() {
    // The window's clip is the damage as the software renderer cut it for the fill just drawn.
    SDL_RenderFlush(renderer_);
    SDL_Surface* shown = SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
    if (!shown || SDL_LockSurface(shown) != 0) return;
    SDL_Rect cut{};
    SDL_GetClipRect(shown, &cut);
    const int bytes = shown->format->BytesPerPixel;
    for (int y = cut.y; y < cut.y + cut.h; ++y)
        std::memcpy(
            static_cast<uint8_t*>(shown->pixels) + y * shown->pitch + cut.x * bytes,
            static_cast<const uint8_t*>(backdrop_->pixels) + y * backdrop_->pitch + cut.x * bytes,
            static_cast<size_t>(cut.w) * bytes);
    SDL_UnlockSurface(shown);
}

bool SdlRenderer::softwareRenderer() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void SdlRenderer::MarkProbe() {
    // The middle of the screen, in the window's pixels; read and written as they are.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    probeAt_ = {w / 2, h / 2, 1, 1};
    uint32_t was = 0;
    if (SDL_RenderReadPixels(renderer_, &probeAt_, SDL_PIXELFORMAT_ARGB8888, &was, 4) != 0) return;
    probeValue_ = (was ^ 1u) & 0xFFFFFFu;  // one step of blue; alpha as the buffer has it
    SDL_Rect viewport{};
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // One output pixel: unscaled, placed from the viewport's corner (kept in output pixels).
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderGetViewport(renderer_, &viewport);
    const SDL_Rect dot{probeAt_.x - viewport.x, probeAt_.y - viewport.y, 1, 1};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, (probeValue_ >> 16) & 0xFF, (probeValue_ >> 8) & 0xFF,
                           probeValue_ & 0xFF, 255);
    SDL_RenderFillRect(renderer_, &dot);
    SDL_RenderSetScale(renderer_, sx, sy);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    uint32_t now = 0;
    probing_ = SDL_RenderReadPixels(renderer_, &probeAt_, SDL_PIXELFORMAT_ARGB8888, &now, 4) == 0 &&
               (now & 0xFFFFFFu) == probeValue_;
}

void SdlRenderer::ReadProbe() {
    if (!probing_) return;
    probing_ = false;
    uint32_t found = 0;
    if (SDL_RenderReadPixels(renderer_, &probeAt_, SDL_PIXELFORMAT_ARGB8888, &found, 4) == 0 &&
        (found & 0xFFFFFFu) == probeValue_)
        ++keptChecks_;
    else
        lost_ = true;
}

SDL_FPoint SdlRenderer::TurnedCopyShift() const {
    // SDL's software renderer (up to 2.26 at least) places a turned or flipped copy as if the
    // letterbox margin were scaled with the screen: in a window wider or taller than the portrait
    // screen such a copy (the board frame's corners and edges) lands short of its place by the
    // margin times (1 - scale), partly outside the screen. It is asked for that much further on.
    SDL_version v{};
    SDL_GetVersion(&v);
    SDL_RendererInfo info{};
    if (SDL_VERSIONNUM(v.major, v.minor, v.patch) > SDL_VERSIONNUM(2, 26, 5) ||
        SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE) ||
        SDL_GetRenderTarget(renderer_) != nullptr)
        return {0, 0};
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    return {static_cast<float>(viewport.x) * (1 - sx), static_cast<float>(viewport.y) * (1 - sy)};
}

void SdlRenderer::Execute(const Frame& frame, const SDL_Rect* clip) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const SDL_Color bg = frame.background;
    Box area{0, 0, screen_.x, screen_.y};
    if (clip) {
        if (clip->w <= 0 || clip->h <= 0) return;
        // The rest of the window still shows the same picture: only the damage is drawn again.
        SDL_RenderSetClipRect(renderer_, clip);
        area = {static_cast<float>(clip->x), static_cast<float>(clip->y),
                static_cast<float>(clip->x + clip->w), static_cast<float>(clip->y + clip->h)};
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(renderer_, clip);
    } else {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);  // the letterbox bars
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(renderer_, nullptr);
    }
    const SDL_FPoint turnedShift = TurnedCopyShift();
    // The clip set on the renderer now: the damage, cut further by a command's own clip.
    const Command* cutBy = nullptr;
    const bool fromBackdrop = clip && BackdropKept(frame);
    for (const Command& c : frame.commands) {
        const bool first = &c == &frame.commands.front();
        if (first && fromBackdrop) {
            CopyBackdrop();
            continue;
        }
        if (clip) {
            const Box b = Bounds(c);
            if (b.x1 <= area.x0 || b.x0 >= area.x1 || b.y1 <= area.y0 || b.y0 >= area.y1) continue;
        }
        if (c.clipped != (cutBy != nullptr) || (cutBy && !SameClip(c, *cutBy))) {
            if (c.clipped) {
                SDL_Rect cut = c.clip;
                if (clip && !SDL_IntersectRect(&c.clip, clip, &cut)) continue;
                SDL_RenderSetClipRect(renderer_, &cut);
                cutBy = &c;
            } else {
                SDL_RenderSetClipRect(renderer_, clip);
                cutBy = nullptr;
            }
        }
        switch (c.kind) {
            case Command::Kind::Fill:
                SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(renderer_, &c.dst);
                break;
            case Command::Kind::Rounded:
                ExecuteRounded(c);
                break;
            case Command::Kind::Copy:
            case Command::Kind::CopyEx: {
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                // An opaque picture that is being faded needs blending for that draw.
                if (sprites_.IsOpaque(c.texture))
                    SDL_SetTextureBlendMode(
                        c.texture, c.color.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                if (c.kind == Command::Kind::Copy)
                    SDL_RenderCopyF(renderer_, c.texture, &c.src, &c.dst);
                else {
                    const SDL_FRect dst{c.dst.x + turnedShift.x, c.dst.y + turnedShift.y, c.dst.w,
                                        c.dst.h};
                    SDL_RenderCopyExF(renderer_, c.texture, &c.src, &dst, c.angle, nullptr,
                                      static_cast<SDL_RendererFlip>(c.flip));
                }
                break;
            }
        }
        if (first && !clip) KeepBackdrop(frame);
    }
    if (clip || cutBy) SDL_RenderSetClipRect(renderer_, nullptr);
}

const SpriteTextures::Texture* SdlRenderer::ParticlePicture(World& world) {
    if (const SpriteTextures::Texture* spark =
            sprites_.Get(world.sprites, world.sprites.Find("spark")))
        return spark;
    SDL_Texture* texture = sprites_.SoftDot();
    if (!texture) return nullptr;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    dot_ = {texture, tw, th, ~uint64_t{0}};
    return &dot_;
}

void SdlRenderer::DrawQuad(SDL_Texture* texture, uint64_t serial, const SDL_Rect& src,
                           const Rect& local, const Affine& m, Color tint, bool flipX, bool flipY) {
    const Vec2 ex = m.ApplyVector({1, 0}), ey = m.ApplyVector({0, 1});
    const float w = local.w * ex.Length(), h = local.h * ey.Length();
    if (w < 0.01f || h < 0.01f || tint.a <= 0) return;
    const Vec2 centre = m.Apply({local.x + local.w / 2, local.y + local.h / 2});
    // The screen is y-down, so an unmirrored object has a negative determinant here; a positive
    // one means an odd number of negative scales, which is a vertical flip after the rotation.
    const bool mirrored = ex.x * ey.y - ex.y * ey.x > 0;
    int flip = SDL_FLIP_NONE;
    if (flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (flipY != mirrored) flip |= SDL_FLIP_VERTICAL;
    Command c;
    c.texture = texture;
    c.serial = serial;
    c.src = src;
    c.dst = {centre.x - w / 2, centre.y - h / 2, w, h};
    c.color = {ColorByte(tint.r), ColorByte(tint.g), ColorByte(tint.b), ColorByte(tint.a)};
    c.angle = static_cast<float>(std::atan2(ex.y, ex.x) * kDegrees);
    c.flip = static_cast<uint8_t>(flip);
    // Upright and unflipped is nearly everything on screen; the plain copy skips the software
    // renderer's rotation path (a temporary surface per draw) and is several times faster.
    if (flip != SDL_FLIP_NONE || std::fabs(c.angle) >= 0.01f) {
        c.kind = Command::Kind::CopyEx;
        Push(c);
        return;
    }
    c.angle = 0;
    const SDL_FRect screen{0, 0, screen_.x, screen_.y};
    if (c.dst.x >= screen.w || c.dst.y >= screen.h || c.dst.x + c.dst.w <= 0 ||
        c.dst.y + c.dst.h <= 0)
        return;  // wholly off the screen
    // A picture of one colour is a filled rectangle: a dimmer stretched over the screen from a
    // few pixels costs no scaling at all.
    if (uint32_t argb = 0; sprites_.IsUniform(texture, argb)) {
        auto mix = [](uint32_t px, int shift, uint8_t by) {
            return static_cast<uint8_t>((((px >> shift) & 0xFF) * by + 127) / 255);
        };
        c.kind = Command::Kind::Fill;
        c.texture = nullptr;
        c.src = {};
        c.color = {mix(argb, 16, c.color.r), mix(argb, 8, c.color.g), mix(argb, 0, c.color.b),
                   mix(argb, 24, c.color.a)};
        if (c.color.a > 0) Push(c);
        return;
    }
    // A large scaled picture that reaches past the screen is cut to the part on it: SDL's
    // software renderer would otherwise scale the whole picture into a temporary surface first
    // (a 60 MB one for a backdrop stretched four screens wide). The source keeps whole pixels, so
    // the cut is widened to the next source pixel and the scale stays exact. Small pieces over
    // the edge cost little as they are, and keep their pixels exactly.
    const bool scaled = std::fabs(c.dst.w * pixelScale_ - static_cast<float>(src.w)) > 0.5f ||
                        std::fabs(c.dst.h * pixelScale_ - static_cast<float>(src.h)) > 0.5f;
    const bool past =
        c.dst.x < 0 || c.dst.y < 0 || c.dst.x + c.dst.w > screen.w || c.dst.y + c.dst.h > screen.h;
    const bool large = c.dst.w * c.dst.h > screen.w * screen.h / 4;
    if (scaled && past && large) {
        auto cut = [](float& pos, float& size, int& from, int& count, float limit) {
            const float perPixel = size / static_cast<float>(count);  // logical px per src px
            const float lo = std::max(0.f, -pos / perPixel);
            const float hi = std::min(static_cast<float>(count), (limit - pos) / perPixel);
            const int first = std::clamp(static_cast<int>(std::floor(lo)), 0, count - 1);
            const int last = std::clamp(static_cast<int>(std::ceil(hi)), first + 1, count);
            pos += static_cast<float>(first) * perPixel;
            size = static_cast<float>(last - first) * perPixel;
            from += first;
            count = last - first;
        };
        cut(c.dst.x, c.dst.w, c.src.x, c.src.w, screen.w);
        cut(c.dst.y, c.dst.h, c.src.y, c.src.h, screen.h);
    }
    c.kind = Command::Kind::Copy;
    Push(c);
}

void SdlRenderer::FillRounded(const Rect& local, float radius, const Affine& m, Color color) {
    if (local.w <= 0 || local.h <= 0 || color.a <= 0) return;
    Command c;
    c.kind = Command::Kind::Rounded;
    c.color = {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)};
    c.local = local;
    c.radius = std::clamp(radius, 0.f, std::min(local.w, local.h) / 2);
    c.m = m;
    // Three corners tell where the shape is, how large and how turned.
    const Vec2 p0 = m.Apply({local.x, local.y}), p1 = m.Apply({local.x + local.w, local.y}),
               p2 = m.Apply({local.x, local.y + local.h});
    c.dst = {p0.x, p0.y, p1.x, p1.y};
    c.angle = p2.x;
    c.extra = p2.y;
    Push(c);
}

void SdlRenderer::ExecuteRounded(const Command& cmd) {
    const SDL_Color c = cmd.color;
    RoundedOutline(cmd.local, cmd.radius, cmd.m, fan_);
    vertices_.clear();
    indices_.clear();
    for (const Vec2& p : fan_)
        vertices_.push_back({{p.x, p.y}, c, {0, 0}});
    const int ring = static_cast<int>(vertices_.size()) - 1;
    for (int i = 0; i < ring; ++i) {
        indices_.push_back(0);
        indices_.push_back(1 + i);
        indices_.push_back(1 + (i + 1) % ring);
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace vo
