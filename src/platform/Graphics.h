// Pictures. A sprite is a named picture that the game's own code paints into an RGBA bitmap; the
// painting runs only in a back end that draws (headless worlds keep the size and never paint).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/FramePacing.h"
#include "platform/Math.h"

namespace vo {

// Straight-alpha RGBA pixels, row 0 at the top.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB
    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), 0) {}
    uint32_t& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

struct Sprite {
    int id = -1;
    bool valid() const { return id >= 0; }
    bool operator==(const Sprite&) const = default;
};

struct SpriteInfo {
    std::string name;
    int width = 0, height = 0;
    float pixelsPerUnit = 100;
    std::function<void(Bitmap&)> painter;
};

class SpriteStore {
  public:
    // Registers (or replaces) a sprite. The painter is kept and may run later, more than once.
    Sprite Create(std::string name, int width, int height, std::function<void(Bitmap&)> painter,
                  float pixelsPerUnit = 100);
    Sprite Find(std::string_view name) const;
    const SpriteInfo* Info(Sprite s) const;
    size_t size() const { return infos_.size(); }
    // Bumped whenever a sprite is replaced, so a renderer knows to drop its cached texture.
    uint64_t version(Sprite s) const;

  private:
    std::vector<SpriteInfo> infos_;
    std::vector<uint64_t> versions_;
    std::unordered_map<std::string, int> byName_;
};

// Draws a sprite at its object's transform, in world units (size = pixels / pixelsPerUnit).
class SpriteRenderer : public Component {
  public:
    Sprite sprite;
    Color color;
    bool flipX = false, flipY = false;
    // A backdrop: where the display reaches past the logical screen (a phone taller or wider
    // than it), the picture is drawn larger about the screen's middle so that it fills the
    // display to its edges. A back end that letterboxes in black draws it as it is.
    bool coverDisplay = false;
    // It moves in an idle loop (a breathing fruit, a pointing hand): drawn as slow drift.
    IdleLoop idleLoop = IdleLoop::None;
    void Awake() override;
    void OnDestroy() override;
    Vec2 SizeInUnits() const;
};

// Cuts what its object and everything under it draws to a rectangle of the object's own space
// (world units under the camera, canvas units on a canvas). An area inside another cuts to the
// part the two share. A board that things fall into or shoot across keeps them inside itself so.
class ClipArea : public Component {
  public:
    Rect rect;
};

class Sprites {
  public:
    static Sprite Find(std::string_view name);
};

}  // namespace vo
