// Draws a world on a web surface onto the 720 x 1280 logical screen, in the desktop renderer's
// order: the world-space sprites and particles through the main camera, sorted by sorting layer,
// order, depth and hierarchy, then every active canvas by its sorting order, each in hierarchy
// order; nothing outside the logical screen shows. Pictures and text are made at the size they
// cover in device pixels, so the screen is sharp at any pixel ratio.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/World.h"
#include "platform/web/Surface.h"
#include "platform/web/WebText.h"
#include "platform/web/WebTextures.h"

namespace vo {

class Image;
class Label;
class ParticleSystem;

class WebRenderer : public RenderBackend {
  public:
    explicit WebRenderer(std::unique_ptr<Surface> surface);
    // The canvas in device pixels and the letterbox of the logical screen inside it.
    void SetView(int pixelW, int pixelH, float boxX, float boxY, float boxW, float boxH);
    void Render(World& world) override;

    WebText& text() { return text_; }
    Surface& surface() { return *surface_; }

  private:
    struct Item {
        const Component* component;
        bool particles;
        int layer, order;
        float z;
        uint32_t sequence;
        Affine matrix;
    };
    void CollectWorld(GameObject* obj, const Affine& parent, float parentZ);
    void DrawSprite(World& world, const Item& item, const Affine& view);
    void DrawParticles(World& world, const ParticleSystem& ps, const Affine& view);
    void DrawCanvasTree(World& world, GameObject* obj, const Affine& parent, bool isRoot);
    void DrawImage(World& world, const Image& image, const Affine& m);
    void DrawLabel(const Label& label, const Affine& m);
    // Draws the part (u0..u1, v0..v1) of `texture` over the local rectangle `local` (y up)
    // placed on the logical screen (y down) by `m`.
    void DrawQuad(int texture, float u1, const Rect& local, const Affine& m, Color tint,
                  bool flipX = false, bool flipY = false);
    void FillRounded(const Rect& local, float radius, const Affine& m, Color color);

    std::unique_ptr<Surface> surface_;
    WebTextures sprites_;
    WebText text_;
    std::vector<Item> items_;
    std::vector<Canvas*> canvases_;
    std::vector<Vec2> fan_;
    uint32_t sequence_ = 0;
    int pixelW_ = 720, pixelH_ = 1280;
    float boxX_ = 0, boxY_ = 0, boxW_ = 720, boxH_ = 1280;
    float pixelScale_ = 1;  // device pixels per logical pixel
};

}  // namespace vo
