// The rules by which every back end keeps its rendered label texts, whatever renders them: one
// picture per distinct text, pixel size, colour, weight, outline and alignment. Alpha is not part
// of the key (the renderer fades with the picture's alpha); the alignment only matters to the
// lines of a text with line breaks. A picture not drawn for kKeepFrames frames goes, and at most
// kMaxEntries are kept, so a label that keeps showing the same text costs no work and no
// allocation per frame.
//
// `Text` is the back end's record of one picture; its `texture` is false when the text could not
// be rendered (remembered so, it is not tried again every frame).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/Ui.h"

namespace vo {

// How thick a text's outline is drawn, in pixels, at a pixel size.
inline int TextOutlineWidth(int pixelSize) {
    return std::max(1, static_cast<int>(std::lround(pixelSize * 0.07)));
}

template <class Text>
class TextPictureCache {
  public:
    static constexpr uint64_t kKeepFrames = 180;  // unused this long: the picture goes
    static constexpr size_t kMaxEntries = 512;
    static constexpr int kLargestPixelSize = 400;

    // The picture of a text, or null when it has none. A text not seen before is rendered by
    // `render(text, pixelSize, Text&)` at the pixel size kept (no larger than
    // kLargestPixelSize); when the cache is full the picture drawn least lately is handed to
    // `evict(Text&)` first, in the middle of a frame that may still name it.
    template <class Render, class Evict>
    const Text* Get(std::string_view text, int pixelSize, Color color, bool bold, Color outline,
                    TextAlign align, Render&& render, Evict&& evict);
    // Ends a frame: pictures not used for kKeepFrames frames are handed to `release(Text&)`.
    template <class Release>
    void EndFrame(Release&& release);
    // Hands every picture to `release(Text&)` and forgets them.
    template <class Release>
    void Clear(Release&& release);
    size_t size() const { return entries_.size(); }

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
    static uint32_t Rgb(Color c) {
        return (uint32_t(ColorByte(c.r)) << 16) | (uint32_t(ColorByte(c.g)) << 8) | ColorByte(c.b);
    }
    static uint32_t Rgba(Color c) { return (Rgb(c) << 8) | ColorByte(c.a); }
    void Remove(size_t index) {
        if (index + 1 != entries_.size()) entries_[index] = std::move(entries_.back());
        entries_.pop_back();
    }

    std::vector<Entry> entries_;
    uint64_t frame_ = 0;
};

template <class Text>
template <class Render, class Evict>
const Text* TextPictureCache<Text>::Get(std::string_view text, int pixelSize, Color color,
                                        bool bold, Color outline, TextAlign align, Render&& render,
                                        Evict&& evict) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    pixelSize = std::min(pixelSize, kLargestPixelSize);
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
        evict(oldest->value);
        Remove(static_cast<size_t>(oldest - entries_.begin()));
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
    render(e.text, pixelSize, e.value);
    entries_.push_back(std::move(e));
    return entries_.back().value.texture ? &entries_.back().value : nullptr;
}

template <class Text>
template <class Release>
void TextPictureCache<Text>::EndFrame(Release&& release) {
    ++frame_;
    for (size_t i = entries_.size(); i-- > 0;)
        if (frame_ - entries_[i].lastUsed > kKeepFrames) {
            release(entries_[i].value);
            Remove(i);
        }
}

template <class Text>
template <class Release>
void TextPictureCache<Text>::Clear(Release&& release) {
    for (auto& e : entries_)
        release(e.value);
    entries_.clear();
}

}  // namespace vo
