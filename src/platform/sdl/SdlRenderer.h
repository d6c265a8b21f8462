// Draws a world with SDL_Renderer onto the 720 x 1280 logical screen: first the world-space
// sprites and particles through the main camera, ordered by sorting layer, order and depth, then
// every active canvas by its sorting order, each in hierarchy order. Nothing is allocated per
// frame once the textures of what is on screen exist.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "platform/World.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextCache.h"

namespace vo {

class Image;
class Label;
class ParticleSystem;
class SpriteRenderer;

class SdlRenderer : public RenderBackend {
  public:
    explicit SdlRenderer(SDL_Renderer* renderer);  // not owned
    // Clears the logical screen and draws the world (the caller presents).
    void Render(World& world) override;

    TextCache& text() { return text_; }

    // False: a frame is walked and every texture it needs is made as usual, but no pixel is
    // drawn (offscreen runs of many frames that look at only a few of them).
    bool rasterize = true;
    SpriteTextures& sprites() { return sprites_; }

  private:
    struct Item {
        const Component* component;
        bool particles;
        int layer, order;
        float z;
        uint32_t sequence;  // hierarchy order breaks ties
        Affine matrix;      // object to world
    };
    void CollectWorld(GameObject* obj, const Affine& parent, float parentZ);
    void DrawSprite(World& world, const Item& item, const Affine& view);
    void DrawParticles(World& world, const ParticleSystem& ps, const Affine& view);
    void DrawCanvasTree(World& world, GameObject* obj, const Affine& parent, bool isRoot);
    void DrawImage(World& world, const Image& image, const Affine& m);
    void DrawLabel(const Label& label, const Affine& m);
    // Draws `src` of `texture` over the local rectangle `local` (y up) placed on screen by `m`.
    void DrawQuad(SDL_Texture* texture, const SDL_Rect& src, const Rect& local, const Affine& m,
                  Color tint, bool flipX = false, bool flipY = false);
    void FillRounded(const Rect& local, float radius, const Affine& m, Color color);

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextCache text_;
    std::vector<Item> items_;
    std::vector<Canvas*> canvases_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    uint32_t sequence_ = 0;
    float pixelScale_ = 1;  // output pixels per logical pixel, for crisp text
};

}  // namespace vo
