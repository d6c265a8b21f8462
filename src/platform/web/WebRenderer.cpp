/*
 * Draws a world's frame onto a Surface and decides whether that frame is worth showing. Render
 * opens the surface, has the scene drawn, then lets the comparison with earlier content and the
 * pacer choose between showing and dropping the result. DrawQuad and FillRounded turn local
 * rectangles into transformed corners or outlines for the same surface. SetView must supply the
 * box before Render, which derives its pixel scale from it.
 */
#include "platform/web/WebRenderer.h"

#include <algorithm>
#include <cmath>

namespace vo {

// The surface must not be null, and surface_ must be declared before sprites_ and text_, which are
// built from it.
WebRenderer::WebRenderer(std::unique_ptr<Surface> surface)
    : surface_(std::move(surface)), sprites_(*surface_), text_(*surface_) {}

void WebRenderer::SetView(int pixelW, int pixelH, float boxX, float boxY, float boxW, float boxH) {
    pixelW_ = pixelW;
    pixelH_ = pixelH;
    boxX_ = boxX;
    boxY_ = boxY;
    boxW_ = boxW;
    boxH_ = boxH;
    // The canvas in logical pixels: a backdrop fills it past the safe area and the letterbox.
    const float kx = boxW / 720, ky = boxH / 1280;
    // An empty box keeps the former display_ and avoids dividing by zero. For a 1200 x 1920 canvas
    // with a 1080 x 1920 box at x 60, both factors are 1.5 and display_ becomes {-40, 0, 800,
    // 1280}.
    if (kx > 0 && ky > 0)
        display_ = {-boxX / kx, -boxY / ky, static_cast<float>(pixelW) / kx,
                    static_cast<float>(pixelH) / ky};
}

void WebRenderer::Render(World& world) {
    const Vec2 screen = world.screenSize;
    pixelScale_ = std::max(0.25f, std::min(boxW_ / screen.x, boxH_ / screen.y));

    const Camera* camera = ActiveCamera(world);
    surface_->Begin(pixelW_, pixelH_, boxX_, boxY_, boxW_, boxH_, SceneBackground(camera));
    sprites_.SetPixelScale(pixelScale_);
    sprites_.BeginFrame();
    DrawScene(world, camera);

    const double now = world.time.realtimeSinceStartup;
    // After an invalidation there is nothing worth comparing with: the frame counts as visible and
    // is shown whatever the pacer would say.
    const FrameChange change = invalid_ ? FrameChange::Visible : surface_->Compare(pixelScale_);
    pacer_.Saw(change);
    const bool show = invalid_ || pacer_.ShouldDraw(change, now, world.tweens.count() > 0);
    if (show) ++(change == FrameChange::Drift ? drawnForDrift_ : drawnForChange_);
    surface_->End(show, invalid_);
    if (show) {
        pacer_.Drew(now);
        // Cleared only after End, which needs the flag too.
        invalid_ = false;
    }
    text_.EndFrame();
}

const WebTextures::Texture* WebRenderer::ParticlePicture(World& world) {
    const WebTextures::Texture* spark = sprites_.Get(world.sprites, world.sprites.Find("spark"));
    return spark ? spark : sprites_.SoftDot();
}

void WebRenderer::DrawQuad(int texture, float u1, const Rect& local, const Affine& m, Color tint,
                           bool flipX, bool flipY) {
    // The transformed unit axes give the scale along each side, so quads thinner than a hundredth
    // of a unit are dropped, as are fully transparent ones.
    const Vec2 ex = m.ApplyVector({1, 0}), ey = m.ApplyVector({0, 1});
    if (local.w * ex.Length() < 0.01f || local.h * ey.Length() < 0.01f || tint.a <= 0) return;
    // The picture's top edge is the rectangle's upper one (y up locally); a mirroring transform
    // mirrors the corners, and so the picture, by itself.
    Quad q;
    q.corners[0] = m.Apply({local.x, local.y + local.h});
    q.corners[1] = m.Apply({local.x + local.w, local.y + local.h});
    q.corners[2] = m.Apply({local.x + local.w, local.y});
    q.corners[3] = m.Apply({local.x, local.y});
    q.u0 = 0;
    q.u1 = u1;
    q.loop = loop_;
    // Flips swap texture coordinates and leave the corners alone, so the quad covers the same
    // area.
    if (flipX) std::swap(q.u0, q.u1);
    if (flipY) std::swap(q.v0, q.v1);
    surface_->Draw(texture, q, tint);
}

void WebRenderer::FillRounded(const Rect& local, float radius, const Affine& m, Color color) {
    if (local.w <= 0 || local.h <= 0) return;
    // The radius is held to half the shorter side: 50 on a 100 x 40 rectangle becomes 20.
    RoundedOutline(local, std::clamp(radius, 0.f, std::min(local.w, local.h) / 2), m, fan_);
    surface_->Fan(fan_, color);
}

}  // namespace vo
