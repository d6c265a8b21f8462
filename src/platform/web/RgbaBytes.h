// A bitmap's pixels as the browser takes them: bytes R, G, B, A, straight alpha, rows from the top
// (a 2D canvas's ImageData, and the level editor's pictures).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Graphics.h"

namespace vo {

inline void ToRgbaBytes(const Bitmap& bitmap, std::vector<uint8_t>& out) {
    out.resize(bitmap.pixels.size() * 4);
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
        const uint32_t px = bitmap.pixels[i];
        out[i * 4 + 0] = static_cast<uint8_t>(px >> 16);
        out[i * 4 + 1] = static_cast<uint8_t>(px >> 8);
        out[i * 4 + 2] = static_cast<uint8_t>(px);
        out[i * 4 + 3] = static_cast<uint8_t>(px >> 24);
    }
}

}  // namespace vo
