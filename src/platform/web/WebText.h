// Rendered text for labels on the web: stb_truetype rasterizes the same DejaVu Sans (regular and
// bold) that the desktop draws with, one texture per distinct text, pixel size, colour, weight,
// outline and alignment. The cache keeps the desktop's rules: alpha is not part of the key (the
// caller fades), textures not drawn for kKeepFrames frames are dropped, at most kMaxEntries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/Ui.h"
#include "platform/web/Surface.h"

namespace vo {

class WebText {
  public:
    static constexpr const char* kRegularFont = "DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "DejaVuSans-Bold.ttf";
    static constexpr uint64_t kKeepFrames = 180;
    static constexpr size_t kMaxEntries = 512;

    struct Text {
        int texture = 0;
        int width = 0, height = 0;
    };

    explicit WebText(Surface& surface);
    ~WebText();
    WebText(const WebText&) = delete;
    WebText& operator=(const WebText&) = delete;

    // Reads the fonts from `folder` (the page's data has them in /fonts); false with a sentence
    // saying what is missing (labels then draw nothing).
    bool Open(std::string& problem, const std::string& folder = "/fonts");
    const Text* Get(std::string_view text, int pixelSize, Color color, bool bold, Color outline,
                    TextAlign align = TextAlign::Center);
    void EndFrame();
    size_t size() const { return entries_.size(); }

    // The picture of a text in straight alpha, as the cache uploads it (also for tests).
    bool Rasterize(const std::string& text, int pixelSize, Color color, bool bold, Color outline,
                   TextAlign align, Bitmap& out) const;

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
    struct FontData;
    void Drop(size_t index);

    Surface& surface_;
    FontData* regular_ = nullptr;
    FontData* bold_ = nullptr;
    std::vector<Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace vo
