// Rendered text for labels: SDL_ttf with the system's DejaVu Sans (regular and bold), kept by the
// rules of TextPictureCache, one texture per distinct text.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/TextPictureCache.h"
#include "platform/Ui.h"

namespace vo {

class TextCache {
  public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // pixels of the texture
        uint64_t serial = 0;        // which rendering: an address may be reused, this is not
    };

    static constexpr uint64_t kKeepFrames = TextPictureCache<Text>::kKeepFrames;
    static constexpr size_t kMaxEntries = TextPictureCache<Text>::kMaxEntries;

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Checks that the fonts open; false with a sentence saying what is missing. Labels then draw
    // nothing, the rest of the game is unaffected.
    bool Open(std::string& problem);
    // The texture of a text at a pixel size; null for empty text or when no font could be opened.
    // The caller fades with the texture's alpha modulation.
    const Text* Get(std::string_view text, int pixelSize, Color color, bool bold, Color outline,
                    TextAlign align = TextAlign::Center);
    // Ends a frame: drops textures not used for kKeepFrames frames.
    void EndFrame();
    size_t size() const { return cache_.size(); }
    // Textures made so far (a renderer tells a new text from an old one at a reused address).
    size_t madeCount() const { return made_; }

  private:
    struct Font {
        int pixelSize, outline;
        bool bold;
        TTF_Font* font;
    };
    TTF_Font* FontFor(int pixelSize, bool bold, int outline);
    SDL_Texture* Render(const std::string& text, int pixelSize, Color color, bool bold,
                        Color outline, TextAlign align, int& w, int& h);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    bool usable_ = false;
    TextPictureCache<Text> cache_;
    std::vector<Font> fonts_;
    size_t made_ = 0;
    std::vector<SDL_Texture*> retired_;  // pushed out mid-frame: they go at its end
};

}  // namespace vo
