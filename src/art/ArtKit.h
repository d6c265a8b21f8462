// Shared tools of the art files: the frame a design is drawn in, colour helpers, noise, and the
// registration pieces that Art.cpp calls. Internal to src/art.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "art/Painter.h"
#include "platform/Graphics.h"
#include "platform/Math.h"

namespace vo {
class World;
}

namespace vo::art {

// Maps the unit square of a design (0..1 across, y down) onto pixels: a design drawn through a
// Frame can be painted at any size and place, e.g. a small fruit inside a gift box.
struct Frame {
    Vec2 o;
    float s = 1;
    Vec2 P(float u, float v) const { return {o.x + u * s, o.y + v * s}; }
    float L(float u) const { return u * s; }
    static Frame Of(const Painter& p) {
        return {{0, 0}, static_cast<float>(std::min(p.width(), p.height()))};
    }
    Frame Inset(float margin) const { return {P(margin, margin), s * (1 - 2 * margin)}; }
};

// k < 0 darkens towards black, k > 0 lightens towards white; alpha is kept.
inline Color Shade(Color c, float k) {
    const Color target = k < 0 ? Color(0, 0, 0, c.a) : Color(1, 1, 1, c.a);
    return Lerp(c, target, std::fabs(k));
}
inline Color Mix(Color a, Color b, float t) {
    return Lerp(a, b, t);
}
inline Color Hex(uint32_t rgb, float a = 1) {
    return Color::Rgb(rgb, a);
}
inline Color White(float a = 1) {
    return Color(1, 1, 1, a);
}
inline Color Black(float a = 1) {
    return Color(0, 0, 0, a);
}

// Deterministic hash noise: the same inputs always give the same pattern.
inline float Hash01(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}
float ValueNoise(Vec2 p, int seed);            // smooth, 0..1, feature size 1
float Fractal(Vec2 p, int octaves, int seed);  // sum of octaves, 0..1

// A small generator for placing decorations (fixed seed, never the world's random).
class Scatter {
  public:
    explicit Scatter(uint32_t seed) : s_(seed * 2654435761u + 1) {}
    float Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<float>(s_ & 0xFFFFFF) / static_cast<float>(0x1000000);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }

  private:
    uint32_t s_;
};

// Registers a sprite whose painter paints through a Painter of the bitmap's size, or of a
// fraction `detail` of it for soft pictures that are then scaled up (designs use the painter's
// own size, so they come out the same).
void AddSprite(World& world, const std::string& name, int width, int height,
               std::function<void(Painter&)> paint, float pixelsPerUnit = 100, float detail = 1);

// Fruit designs, shared by the plain, striped and package pictures. When `body` is given the
// fruit's silhouette (without leaf or stem) is filled into it in white.
void PaintFruit(Painter& p, int color, Frame f, Painter* body = nullptr);
// The mark on each fruit, a white symbol of its own so the fruits differ without colour.
void PaintFruitMark(Painter& p, int color, Frame f);

void RegisterFruitArt(World& world);
void RegisterPieceArt(World& world);
void RegisterTileArt(World& world);
void RegisterCrateArt(World& world);
void RegisterBeltArt(World& world);
void RegisterEffectArt(World& world);
void RegisterSceneArt(World& world);
void RegisterInterfaceArt(World& world);
void RegisterIconArt(World& world);
void RegisterShopArt(World& world);
void RegisterBoostIconArt(World& world);
void RegisterWindowArt(World& world);
void RegisterSounds(World& world);
void RegisterMusic(World& world);

// Counts pictures painted and clips synthesized (see art::Counters).
void CountPainted();
void CountSynthesized();

}  // namespace vo::art
