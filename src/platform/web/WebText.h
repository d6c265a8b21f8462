// Rendered text for labels on the web: stb_truetype rasterizes the same DejaVu Sans (regular and
// bold) that the desktop draws with, kept by the desktop's rules (TextPictureCache), one texture
// per distinct text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/TextPictureCache.h"
#include "platform/Ui.h"
#include "platform/web/Surface.h"

namespace vo {

class WebText {
  public:
    static constexpr const char* kRegularFont = "DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "DejaVuSans-Bold.ttf";
    struct Text {
        int texture = 0;
        int width = 0, height = 0;
    };
    static constexpr uint64_t kKeepFrames = TextPictureCache<Text>::kKeepFrames;
    static constexpr size_t kMaxEntries = TextPictureCache<Text>::kMaxEntries;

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
    size_t size() const { return cache_.size(); }

    // The picture of a text in straight alpha, as the cache uploads it (also for tests).
    bool Rasterize(const std::string& text, int pixelSize, Color color, bool bold, Color outline,
                   TextAlign align, Bitmap& out) const;

  private:
    struct FontData;

    Surface& surface_;
    FontData* regular_ = nullptr;
    FontData* bold_ = nullptr;
    TextPictureCache<Text> cache_;
};

}  // namespace vo
