// Rendered text for labels: SDL_ttf with the system's DejaVu Sans (regular and bold), one texture
// per distinct text, pixel size, colour, weight and outline. Textures not drawn for a while are
// dropped, so a label that keeps showing the same text costs no work and no allocation per frame.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Ui.h"

namespace vo {

class TextCache {
  public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr uint64_t kKeepFrames = 180;  // unused this long: the texture goes
    static constexpr size_t kMaxEntries = 512;

    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // pixels of the texture
        uint64_t serial = 0;        // which rendering: an address may be reused, this is not
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Checks that the fonts open; false with a sentence saying what is missing. Labels then draw
    // nothing, the rest of the game is unaffected.
    bool Open(std::string& problem);
    // The texture of a text at a pixel size; null for empty text or when no font could be opened.
    // Alpha is not part of the key: the caller fades with the texture's alpha modulation. The
    // alignment only matters to the lines of a text with line breaks.
    const Text* Get(std::string_view text, int pixelSize, Color color, bool bold, Color outline,
                    TextAlign align = TextAlign::Center);
    // Ends a frame: drops textures not used for kKeepFrames frames.
    void EndFrame();
    size_t size() const { return entries_.size(); }
    // Textures made so far (a renderer tells a new text from an old one at a reused address).
    size_t madeCount() const { return made_; }

  private:
    struct Entry {
        std::string text;
        size_t hash = 0;
        int pixelSize = 0;
        uint32_t rgb = 0, outline = 0;
        bool bold = false;
        TextAlign align = TextAlign::Center;
        Text value;
        uint64_t lastUsed = 0;
    };
    struct Font {
        int pixelSize, outline;
        bool bold;
        TTF_Font* font;
    };
    TTF_Font* FontFor(int pixelSize, bool bold, int outline);
    SDL_Texture* Render(const std::string& text, int pixelSize, Color color, bool bold,
                        Color outline, TextAlign align, int& w, int& h);
    void Drop(size_t index, bool now = true);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    bool usable_ = false;
    std::vector<Entry> entries_;
    std::vector<Font> fonts_;
    uint64_t frame_ = 0;
    size_t made_ = 0;
    std::vector<SDL_Texture*> retired_;  // pushed out mid-frame: they go at its end
};

}  // namespace vo
