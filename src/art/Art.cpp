#include "art/Art.h"

#include <cmath>
#include <string>

#include "platform/World.h"

namespace vo::art {

Color FruitColor(int color) {
    static const Color kColors[] = {Color::Rgb(0xe8424a), Color::Rgb(0xf2c230), Color::Rgb(0x5fb84a),
                                    Color::Rgb(0x4a8fe8), Color::Rgb(0x9a5ae0), Color::Rgb(0xf08a2a)};
    if (color < 0 || color >= 6) return Color(1, 1, 1);
    return kColors[color];
}

static uint32_t Pack(Color c) {
    auto ch = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255)); };
    return (ch(c.a) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

void RegisterArt(World& world) {
    for (int c = 0; c < 6; ++c) {
        world.sprites.Create("item_" + std::to_string(c), 160, 160, [c](Bitmap& b) {
            const float r = b.width * 0.42f, cx = b.width / 2.f, cy = b.height / 2.f;
            for (int y = 0; y < b.height; ++y)
                for (int x = 0; x < b.width; ++x) {
                    const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                    const float a = Clamp01(r - d + 0.5f);
                    if (a > 0) b.At(x, y) = Pack(FruitColor(c).WithAlpha(a));
                }
        });
    }
}

}  // namespace vo::art
