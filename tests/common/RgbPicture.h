// A picture the game saved, read back as RGB bytes, row by row from the top.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace vo::test {

struct Rgb {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
};

// Empty (0 x 0) when the file cannot be read.
inline Rgb LoadRgb(const std::filesystem::path& png) {
    Rgb out;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return out;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return out;
    out.w = rgb->w;
    out.h = rgb->h;
    out.px.resize(size_t(out.w) * size_t(out.h) * 3);
    for (int y = 0; y < out.h; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgb->pixels) + size_t(y) * size_t(rgb->pitch),
                    size_t(out.w) * 3, out.px.begin() + long(y) * out.w * 3);
    SDL_FreeSurface(rgb);
    return out;
}

}  // namespace vo::test
