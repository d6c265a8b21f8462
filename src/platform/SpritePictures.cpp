/*
 * Paints a white dot whose alpha fades smoothly from the middle to zero at the rim.
 */
#include "platform/SpritePictures.h"

namespace vo {

Bitmap SoftDotBitmap() {
    Bitmap b(32, 32);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            // Pixel (8, 16) gives d 0.47, t 0.53 and alpha 139.
            const float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16) / 16;
            const float t = Clamp01(1 - d);
            const float a = t * t * (3 - 2 * t);  // bright middle, soft edge
            b.At(x, y) = (static_cast<uint32_t>(std::lround(a * 255)) << 24) | 0xFFFFFF;
        }
    return b;
}

}  // namespace vo
