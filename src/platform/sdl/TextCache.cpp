#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vo {

namespace {

uint8_t Channel(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255));
}
uint32_t Rgb(Color c) {
    return (uint32_t(Channel(c.r)) << 16) | (uint32_t(Channel(c.g)) << 8) | Channel(c.b);
}
uint32_t Rgba(Color c) {
    return (Rgb(c) << 8) | Channel(c.a);
}
SDL_Color ToSdl(Color c, float alpha) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(alpha)};
}
int OutlineWidth(int pixelSize) {
    return std::max(1, static_cast<int>(std::lround(pixelSize * 0.07)));
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextCache::~TextCache() {
    for (auto& e : entries_)
        SDL_DestroyTexture(e.value.texture);
    for (SDL_Texture* t : retired_)
        SDL_DestroyTexture(t);
    for (auto& f : fonts_)
        TTF_CloseFont(f.font);
    if (ttfStarted_) TTF_Quit();
}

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
        TTF_SetFontWrappedAlign(font, wrapAlign);
        return multiline ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, 0)
                         : TTF_RenderUTF8_Blended(font, text.c_str(), c);
    };
    SDL_Surface* surface = draw(FontFor(pixelSize, bold, 0), ToSdl(color, 1));
    if (!surface) return nullptr;
    if (outline.a > 0) {
        // The outline is the same text drawn fatter underneath, the plain text centred over it.
        const int width = OutlineWidth(pixelSize);
        if (SDL_Surface* under = draw(FontFor(pixelSize, bold, width), ToSdl(outline, outline.a))) {
            SDL_Rect at{width, width, surface->w, surface->h};
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(surface, nullptr, under, &at);
            SDL_FreeSurface(surface);
            surface = under;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

const TextCache::Text* TextCache::Get(std::string_view text, int pixelSize, Color color, bool bold,
                                      Color outline, TextAlign align) {
    if (!usable_ || text.empty() || pixelSize <= 0) return nullptr;
    pixelSize = std::min(pixelSize, 400);
    const size_t hash = std::hash<std::string_view>{}(text);
    const uint32_t rgb = Rgb(color), out = outline.a > 0 ? Rgba(outline) : 0;
    for (auto& e : entries_)
        if (e.hash == hash && e.pixelSize == pixelSize && e.rgb == rgb && e.outline == out &&
            e.bold == bold && e.align == align && e.text == text) {
            e.lastUsed = frame_;
            return e.value.texture ? &e.value : nullptr;
        }
    if (entries_.size() >= kMaxEntries) {
        auto oldest = std::min_element(
            entries_.begin(), entries_.end(),
            [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
        Drop(static_cast<size_t>(oldest - entries_.begin()), false);
    }
    Entry e;
    e.text = std::string(text);
    e.hash = hash;
    e.pixelSize = pixelSize;
    e.rgb = rgb;
    e.outline = out;
    e.bold = bold;
    e.align = align;
    e.lastUsed = frame_;
    ++made_;
    e.value.serial = made_;
    // A text the font cannot render is remembered as empty, so it is not retried every frame.
    e.value.texture =
        Render(e.text, pixelSize, color, bold, outline, align, e.value.width, e.value.height);
    entries_.push_back(std::move(e));
    return entries_.back().value.texture ? &entries_.back().value : nullptr;
}

void TextCache::Drop(size_t index, bool now) {
    if (now)
        SDL_DestroyTexture(entries_[index].value.texture);
    else if (entries_[index].value.texture)
        retired_.push_back(entries_[index].value.texture);
    if (index + 1 != entries_.size()) entries_[index] = std::move(entries_.back());
    entries_.pop_back();
}

void TextCache::EndFrame() {
    for (SDL_Texture* t : retired_)
        SDL_DestroyTexture(t);
    retired_.clear();
    ++frame_;
    for (size_t i = entries_.size(); i-- > 0;)
        if (frame_ - entries_[i].lastUsed > kKeepFrames) Drop(i);
}

}  // namespace vo
