// Draws a world on a web surface onto the 720 x 1280 logical screen, in the order and at the
// places SceneRenderer gives, as the desktop does; nothing outside the logical screen shows.
// Pictures and text are made at the size they cover in device pixels, so the screen is sharp at
// any pixel ratio. A frame is drawn by the same rules as on the desktop (FramePacer): what
// changed since the picture on screen decides whether and when it is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/FramePacing.h"
#include "platform/SceneRenderer.h"
#include "platform/World.h"
#include "platform/web/Surface.h"
#include "platform/web/WebText.h"
#include "platform/web/WebTextures.h"

namespace vo {

class WebRenderer : public SceneRenderer<WebRenderer> {
  public:
    explicit WebRenderer(std::unique_ptr<Surface> surface);
    // The canvas in device pixels and the letterbox of the logical screen inside it.
    void SetView(int pixelW, int pixelH, float boxX, float boxY, float boxW, float boxH);
    void Render(World& world) override;
    // Input came in: changes are drawn at once for a while (see FramePacer).
    void NoteInput(double realTime) { pacer_.NoteInput(realTime); }
    // Whether the world on screen may be stepped at the calm rate (see FramePacer::Calm).
    bool Calm(const World& world) const {
        return !invalid_ && pacer_.Calm(world.time.realtimeSinceStartup, world.tweens.count() > 0);
    }
    // The next frame is drawn whatever it holds (the canvas was resized or lost).
    void Invalidate() { invalid_ = true; }

    WebText& text() { return text_; }
    // Frames drawn for slow drift alone (at most FramePacer::kDriftRate a second), and for
    // everything else: motion, a new picture, input, a tween, a resized canvas.
    long drawnForDrift() const { return drawnForDrift_; }
    long drawnForChange() const { return drawnForChange_; }
    Surface& surface() { return *surface_; }

  private:
    // What SceneRenderer asks of this back end (see there).
    friend class SceneRenderer<WebRenderer>;
    const WebTextures::Texture* SpritePicture(const SpriteStore& store, Sprite sprite,
                                              float outputW, float outputH) {
        return sprites_.Get(store, sprite, outputW, outputH);
    }
    // The page paints on its only thread: a large picture off the screen keeps its picture (and
    // is painted when the map opens, as ever) rather than stall a frame when scrolled back to.
    void SpriteAhead(const SpriteStore& store, Sprite sprite, bool, float, float) {
        sprites_.Get(store, sprite);
    }
    const WebTextures::Texture* ParticlePicture(World& world);
    const WebText::Text* TextPicture(const Label& label, int pixelSize) {
        return text_.Get(label.text, pixelSize, label.color, label.bold, label.outlineColor,
                         label.align);
    }
    void DrawPicture(const WebTextures::Texture& t, int texelsW, const Rect& local, const Affine& m,
                     Color tint, bool flipX, bool flipY) {
        DrawQuad(t.id, static_cast<float>(texelsW) / static_cast<float>(t.width), local, m, tint,
                 flipX, flipY);
    }
    void DrawPicture(const WebText::Text& t, int texelsW, const Rect& local, const Affine& m,
                     Color tint, bool flipX, bool flipY) {
        DrawQuad(t.texture, static_cast<float>(texelsW) / static_cast<float>(t.width), local, m,
                 tint, flipX, flipY);
    }
    // Draws the part (u0..u1, v0..v1) of `texture` over the local rectangle `local` (y up)
    // placed on the logical screen (y down) by `m`.
    void DrawQuad(int texture, float u1, const Rect& local, const Affine& m, Color tint,
                  bool flipX = false, bool flipY = false);
    void FillRounded(const Rect& local, float radius, const Affine& m, Color color);
    void SetClip(const Rect* screen) { surface_->SetClip(screen); }
    void Unclipped(bool on) { surface_->Clip(!on); }

    std::unique_ptr<Surface> surface_;
    WebTextures sprites_;
    WebText text_;
    std::vector<Vec2> fan_;
    FramePacer pacer_;
    bool invalid_ = true;
    long drawnForDrift_ = 0, drawnForChange_ = 0;
    int pixelW_ = 720, pixelH_ = 1280;
    float boxX_ = 0, boxY_ = 0, boxW_ = 720, boxH_ = 1280;
};

}  // namespace vo
