// Draws a world with SDL_Renderer onto the 720 x 1280 logical screen, in the order and at the
// places SceneRenderer gives. Nothing is allocated per frame once the textures of what is on
// screen exist.
//
// A frame is first written down as a list of draw commands and compared with the last frame that
// was drawn; only a visible change is drawn (and then presented by the platform). A still screen
// thus costs a walk of its objects a frame and no pixels. Changes too small to see wait until
// they add up; slow drifts (a breathing fruit, a glow pulsing) are drawn at a lower rate, unless
// the player has just pressed something or a tween is moving the interface, which are drawn at
// once (FramePacer holds those rules, shared with the browser's back end).
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "platform/FrameDamage.h"
#include "platform/FramePacing.h"
#include "platform/SceneRenderer.h"
#include "platform/World.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextCache.h"

namespace vo {

class SdlRenderer : public SceneRenderer<SdlRenderer> {
  public:
    explicit SdlRenderer(SDL_Renderer* renderer);  // not owned
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Writes the world down and draws it if that is visibly different from the last frame drawn
    // (the caller presents when drewLastFrame()).
    void Render(World& world) override;
    // Draws the frame on screen again, whole and from nothing, from the commands it was written
    // down as (a test compares it with the same frame drawn only in part).
    void DrawLastFrameWhole() { Execute(drawn_, nullptr); }
    // Whether the last Render drew a new picture.
    bool drewLastFrame() const { return drew_; }
    // The next Render draws whatever it finds: the picture on screen was lost or is elsewhere
    // (window exposed or resized, render target changed, a screenshot).
    void Invalidate() {
        invalid_ = true;
        keptChecks_ = 0;  // the window may now swap its buffers otherwise: asked again
        probing_ = false;
    }
    // Input came in at `realTime` (the world's realtimeSinceStartup): for a while every change is
    // drawn at once, so a press is answered on the next frame.
    void NoteInput(double realTime) { pacer_.NoteInput(realTime); }
    // Whether the world on screen may be stepped at the calm rate (see FramePacer::Calm).
    bool Calm(const World& world) const {
        return !invalid_ && pacer_.Calm(world.time.realtimeSinceStartup, world.tweens.count() > 0);
    }
    // How many frames Render has drawn and passed over since the renderer was made.
    uint64_t drawnFrames() const { return drawnFrames_; }
    uint64_t skippedFrames() const { return skippedFrames_; }
    // Of the frames drawn, those where only the changed part of the screen was drawn again.
    uint64_t partialFrames() const { return partialFrames_; }

    TextCache& text() { return text_; }

    // False: a frame is walked and written down and every texture it needs is made as usual,
    // but no pixel is drawn (offscreen runs of many frames that look at only a few of them).
    bool rasterize = true;
    SpriteTextures& sprites() { return sprites_; }

  private:
    // One draw call of a frame, with what it would put on screen, in logical pixels.
    struct Command {
        enum class Kind : uint8_t { Copy, CopyEx, Fill, Rounded };
        Kind kind = Kind::Copy;
        uint8_t flip = 0;
        IdleLoop loop = IdleLoop::None;
        SDL_Color color{};  // texture modulation, or the fill's colour
        SDL_Texture* texture = nullptr;
        uint64_t serial = 0;  // which picture the texture holds
        SDL_Rect src{};
        SDL_FRect dst{};  // Rounded: three corners on screen (x, y), (w, h) and in `angle`, `extra`
        float angle = 0;
        float extra = 0;
        Rect local;  // Rounded: the shape in its object's space, and `m` puts it on screen
        float radius = 0;
        Affine m;
        bool clipped = false;
        SDL_Rect clip{};  // logical pixels, when clipped
    };
    struct Frame {
        std::vector<Command> commands;
        int outputW = 0, outputH = 0;
        float scaleX = 0, scaleY = 0;
        SDL_Color background{};
    };
    FrameChange Compare(const Frame& now, const Frame& drawn) const;
    FrameChange Compare(const Command& a, const Command& b) const;
    // How far a picture's middle went between two frames, in output pixels.
    float Shifted(const Command& a, const Command& b) const;
    struct Box {
        float x0, y0, x1, y1;
    };
    static Box Bounds(const Command& c);
    static bool Same(const Command& a, const Command& b);
    // The part of the screen that differs between two frames, when only that part needs drawing
    // again; false when the whole frame must be drawn.
    bool Damage(const Frame& now, const Frame& drawn, SDL_Rect& out);
    // Draws a frame, all of it or only what falls in `clip`.
    void Execute(const Frame& frame, const SDL_Rect* clip);
    // The software renderer's picture of the screen as it stood after the frame's first command,
    // a scaled backdrop over all of the screen: a frame drawn in part copies its damage from
    // there, pixel for pixel what the whole copy drew, where a clipped copy of the small picture
    // would sample it differently.
    bool BackdropCandidate(const Frame& frame) const;
    bool BackdropKept(const Frame& frame) const;
    void KeepBackdrop(const Frame& frame);
    void CopyBackdrop();
    // A GPU renderer's back buffer is undefined after presenting, unless the driver copies it to
    // the window and keeps it (Mesa's software rasteriser on X does). That is asked of the
    // driver itself: a whole frame leaves one pixel a colour step off, and the next frame reads
    // it back before drawing; after two such answers frames are drawn in part there too.
    void MarkProbe();
    void ReadProbe();
    bool softwareRenderer() const;
    // Where a turned copy must be asked for to land where it belongs (see the .cpp).
    SDL_FPoint TurnedCopyShift() const;
    void ExecuteRounded(const Command& c);

    // What SceneRenderer asks of this back end (see there).
    friend class SceneRenderer<SdlRenderer>;
    const SpriteTextures::Texture* SpritePicture(const SpriteStore& store, Sprite sprite,
                                                 float outputW, float outputH) {
        return sprites_.Get(store, sprite, outputW, outputH);
    }
    void SpriteAhead(const SpriteStore& store, Sprite sprite, bool near, float outputW,
                     float outputH) {
        if (near) sprites_.Prefetch(store, sprite, outputW, outputH);
    }
    const SpriteTextures::Texture* ParticlePicture(World& world);
    const TextCache::Text* TextPicture(const Label& label, int pixelSize) {
        return text_.Get(label.text, pixelSize, label.color, label.bold, label.outlineColor,
                         label.align);
    }
    void DrawPicture(const SpriteTextures::Texture& t, int texelsW, const Rect& local,
                     const Affine& m, Color tint, bool flipX, bool flipY) {
        DrawQuad(t.texture, t.serial, {0, 0, texelsW, t.height}, local, m, tint, flipX, flipY);
    }
    void DrawPicture(const TextCache::Text& t, int texelsW, const Rect& local, const Affine& m,
                     Color tint, bool flipX, bool flipY) {
        DrawQuad(t.texture, t.serial, {0, 0, texelsW, t.height}, local, m, tint, flipX, flipY);
    }
    // Draws `src` of `texture` over the local rectangle `local` (y up) placed on screen by `m`.
    void DrawQuad(SDL_Texture* texture, uint64_t serial, const SDL_Rect& src, const Rect& local,
                  const Affine& m, Color tint, bool flipX = false, bool flipY = false);
    void FillRounded(const Rect& local, float radius, const Affine& m, Color color);
    void SetClip(const Rect* screen);
    void Push(Command c);
    static bool SameClip(const Command& a, const Command& b);
    void Unclipped(bool) {}  // the window letterboxes in black: nothing shows past the screen

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextCache text_;
    SpriteTextures::Texture dot_;  // the soft dot, when particles have no picture of their own
    std::vector<Vec2> fan_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    Vec2 screen_{720, 1280};
    bool clipping_ = false;
    SDL_Rect clip_{};  // what the commands pushed now are cut to
    Frame frame_, drawn_;
    SDL_Surface* backdrop_ = nullptr;  // see BackdropKept
    Command backdropOf_{};
    Frame backdropFrame_;              // the frame's size and scale when it was kept (no commands)
    std::vector<DamagePiece> pieces_;  // of the frame being drawn, for Damage
    bool invalid_ = true, drew_ = false;
    int keptChecks_ = 0;                   // frames that found the back buffer as it was left
    bool probing_ = false, lost_ = false;  // lost: once found changed, never trusted again
    SDL_Rect probeAt_{};
    uint32_t probeValue_ = 0;
    FramePacer pacer_;
    uint64_t drawnFrames_ = 0, skippedFrames_ = 0, partialFrames_ = 0;
};

}  // namespace vo
