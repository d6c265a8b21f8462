/*
 * Draws strings into SDL textures with SDL_ttf and hands them out through a cache, so a label is
 * rendered only when the cache asks for it. Open has to succeed first, since Get returns null
 * until the usable_ flag is set. On a request from the cache, Get's callback calls Render, which
 * takes its font handles from FontFor. Textures the cache pushes out wait in retired_ until
 * EndFrame, which must run after the frame's draw list has been drawn. The renderer is borrowed
 * and must outlive this object.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vo {

namespace {

// The opacity comes from alpha alone and c.a is ignored: Render passes 1 for the letters, so a
// fade never becomes part of the texture.
SDL_Color ToSdl(Color c, float alpha) {
    return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(alpha)};
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

// Fonts are closed before TTF_Quit, which shuts down the library they belong to, and TTF_Quit runs
// only if TTF_Init succeeded here.
TextCache::~TextCache() {
    cache_.Clear([](Text& t) { SDL_DestroyTexture(t.texture); });
    for (SDL_Texture* t : retired_)
        SDL_DestroyTexture(t);
    for (auto& f : fonts_)
        TTF_CloseFont(f.font);
    if (ttfStarted_) TTF_Quit();
}

// Can be called again after a failure: a library already started is not started twice, so one
// TTF_Quit stays enough.
bool TextCache::Open(std::string& problem) {
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            problem = std::string("Text cannot be drawn: the font library did not start (") +
                      TTF_GetError() + ")";
            return false;
        }
        ttfStarted_ = true;
    }
    for (const char* path : {kRegularFont, kBoldFont}) {
        // The probe only shows that the file opens as a font; FontFor later opens its own handles
        // at the sizes needed.
        TTF_Font* probe = TTF_OpenFont(path, 16);
        if (!probe) {
            problem = std::string("Text cannot be drawn: the font ") + path +
                      " is missing (install the DejaVu fonts, package fonts-dejavu-core)";
            return false;
        }
        TTF_CloseFont(probe);
    }
    usable_ = true;
    return true;
}

// Each mix of size, weight and outline gets its own handle, because the outline width is a setting
// of the font itself. Handles stay open until the destructor. A failed open is not stored, so the
// next call tries again.
TTF_Font* TextCache::FontFor(int pixelSize, bool bold, int outline) {
    for (auto& f : fonts_)
        if (f.pixelSize == pixelSize && f.bold == bold && f.outline == outline) return f.font;
    TTF_Font* font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
    if (!font) return nullptr;
    TTF_SetFontOutline(font, outline);
    fonts_.push_back({pixelSize, outline, bold, font});
    return font;
}

SDL_Texture* TextCache::Render(const std::string& text, int pixelSize, Color color, bool bold,
                               Color outline, TextAlign align, int& w, int& h) {
    const bool multiline = text.find('\n') != std::string::npos;
    const int wrapAlign = align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                          : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                      : TTF_WRAPPED_ALIGN_CENTER;
    auto draw = [&](TTF_Font* font, SDL_Color c) -> SDL_Surface* {
        if (!font) return nullptr;
        // Alignment is also kept in the font, and one handle serves labels of different alignment,
        // so it is set before each drawing.
        TTF_SetFontWrappedAlign(font, wrapAlign);
        // The plain call does not break lines; the wrapped one with a width of 0 breaks only at
        // newlines.
        return multiline ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, 0)
                         : TTF_RenderUTF8_Blended(font, text.c_str(), c);
    };
    SDL_Surface* surface = draw(FontFor(pixelSize, bold, 0), ToSdl(color, 1));
    if (!surface) return nullptr;
    if (outline.a > 0) {
        // The outline is the same text drawn fatter underneath, the plain text centred over it.
        const int width = TextOutlineWidth(pixelSize);
        if (SDL_Surface* under = draw(FontFor(pixelSize, bold, width), ToSdl(outline, outline.a))) {
            // The outlined rendering starts `width` pixels further out on the left and top, so
            // with a width of 2 the plain text goes to (2, 2). If the outlined drawing fails, the
            // plain text is kept alone.
            SDL_Rect at{width, width, surface->w, surface->h};
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(surface, nullptr, under, &at);
            SDL_FreeSurface(surface);
            surface = under;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The size is that of the final surface, outline included, and has to be read before the
    // surface is freed.
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

const TextCache::Text* TextCache::Get(std::string_view text, int pixelSize, Color color, bool bold,
                                      Color outline, TextAlign align) {
    if (!usable_) return nullptr;
    return cache_.Get(
        text, pixelSize, color, bold, outline, align,
        [&](const std::string& s, int size, Text& out) {
            // Counting before use makes the first serial 1, so 0 marks a Text that was never
            // rendered.
            ++made_;
            out.serial = made_;
            out.texture = Render(s, size, color, bold, outline, align, out.width, out.height);
        },
        // Pushed out mid-frame: this frame's draw list may still name it.
        [&](Text& t) {
            if (t.texture) retired_.push_back(t.texture);
        });
}

void TextCache::EndFrame() {
    for (SDL_Texture* t : retired_)
        SDL_DestroyTexture(t);
    retired_.clear();
    cache_.EndFrame([](Text& t) { SDL_DestroyTexture(t.texture); });
}

}  // namespace vo
