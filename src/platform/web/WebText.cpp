/*
 * Turns strings into textures with stb_truetype. Open loads the regular and bold fonts; Get then
 * looks a string up in the cache and, when a picture has to be made, has Rasterize draw it on the
 * CPU and uploads the result to the surface. Rasterize measures the lines, gathers glyph coverage,
 * widens that into an outline and blends the two into one bitmap. The cache does not free textures
 * itself, so each call that may drop entries passes it a function that destroys them.
 */
#include "platform/web/WebText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "platform/Text.h"

namespace vo {

// stbtt_fontinfo points into the font file's bytes rather than copying them, so both live together
// and bytes must not change after stbtt_InitFont.
struct WebText::FontData {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

namespace {

// UTF-8 to code points; a broken sequence reads as one replacement character.
std::vector<int> CodePoints(std::string_view s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; 0 marks a stray continuation byte or an
        // invalid lead. For C3 A9 the length is 2, the mask leaves 3, and (3 << 6) | 0x29 gives
        // U+00E9.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        int cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((n >> 6) != 2) ok = false;
            cp = (cp << 6) | (n & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad sequence only the lead byte is skipped, so a valid character behind it
        // survives: E2 41 42 reads as U+FFFD, A, B.
        i += ok ? static_cast<size_t>(len) : 1;
    }
    return out;
}

}  // namespace

WebText::WebText(Surface& surface) : surface_(surface) {}

// The textures belong to the surface, which must therefore still be alive here.
WebText::~WebText() {
    cache_.Clear([&](Text& t) { surface_.Destroy(t.texture); });
    delete regular_;
    delete bold_;
}

bool WebText::Open(std::string& problem, const std::string& folder) {
    // Each font is swapped in as soon as it loads, so if the bold one fails the regular one has
    // already been replaced.
    for (auto [name, slot] : {std::pair{kRegularFont, &regular_}, std::pair{kBoldFont, &bold_}}) {
        const std::string path = folder + "/" + name;
        auto font = std::make_unique<FontData>();
        if (const std::optional<std::string> bytes = ReadWholeFile(path))
            font->bytes.assign(bytes->begin(), bytes->end());
        if (font->bytes.empty() ||
            !stbtt_InitFont(&font->info, font->bytes.data(),
                            stbtt_GetFontOffsetForIndex(font->bytes.data(), 0))) {
            problem = "Text cannot be drawn: the font " + path +
                      " is missing from the page's data (rebuild with scripts/web.sh)";
            return false;
        }
        delete *slot;  // opened again: the new files replace the old
        *slot = font.release();
    }
    return true;
}

bool WebText::Rasterize(const std::string& text, int pixelSize, Color color, bool bold,
                        Color outline, TextAlign align, Bitmap& out) const {
    const FontData* font = bold ? bold_ : regular_;
    if (!font || text.empty() || pixelSize <= 0) return false;
    const stbtt_fontinfo& f = font->info;
    const float scale = stbtt_ScaleForMappingEmToPixels(&f, static_cast<float>(pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f, &ascent, &descent, &gap);
    // Descent is negative in font units, so subtracting it adds the part below the baseline. The
    // height of a line leaves out the gap, which counts only between lines.
    const int lineHeight = static_cast<int>(std::ceil((ascent - descent) * scale));
    const int lineSkip = static_cast<int>(std::lround((ascent - descent + gap) * scale));
    const float baseline = std::round(ascent * scale);

    std::vector<std::vector<int>> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        // On the last line end is npos, and substr cuts the oversized count to what is left. A
        // trailing newline gives an empty last line that still takes up height.
        lines.push_back(CodePoints(std::string_view(text).substr(start, end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::vector<float> widths;
    float widest = 0;
    for (const auto& line : lines) {
        // This sum of advances and kerning must match the drawing loop below, or alignment and the
        // bitmap's width will be off.
        float x = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            int advance = 0, lsb = 0;
            stbtt_GetCodepointHMetrics(&f, line[i], &advance, &lsb);
            x += advance * scale;
            if (i + 1 < line.size())
                x += stbtt_GetCodepointKernAdvance(&f, line[i], line[i + 1]) * scale;
        }
        widths.push_back(x);
        widest = std::max(widest, x);
    }
    // The margin goes on all four sides, so an outline of 2 makes the bitmap 4 pixels wider and
    // higher.
    const int o = outline.a > 0 ? TextOutlineWidth(pixelSize) : 0;
    const int textW = std::max(1, static_cast<int>(std::ceil(widest)));
    const int textH = lineSkip * static_cast<int>(lines.size() - 1) + lineHeight;
    const int W = textW + 2 * o, H = textH + 2 * o;
    if (W > 8192 || H > 8192) return false;

    // Coverage of the plain text, placed inside the outline's margin.
    std::vector<uint8_t> cover(size_t(W) * size_t(H), 0);
    std::vector<uint8_t> glyph;
    for (size_t n = 0; n < lines.size(); ++n) {
        const auto& line = lines[n];
        float x = align == TextAlign::Left    ? 0.f
                  : align == TextAlign::Right ? widest - widths[n]
                                              : (widest - widths[n]) / 2;
        x += static_cast<float>(o);
        const float y = static_cast<float>(o) + baseline + static_cast<float>(lineSkip * int(n));
        for (size_t i = 0; i < line.size(); ++i) {
            // The whole part of x picks the pixel column and the fraction is rendered into the
            // glyph, so spacing is not rounded letter by letter: 10.25 gives column 10 and shift
            // 0.25.
            const float fx = std::floor(x), shift = x - fx;
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetCodepointBitmapBoxSubpixel(&f, line[i], scale, scale, shift, 0, &x0, &y0, &x1,
                                                &y1);
            const int gw = x1 - x0, gh = y1 - y0;
            if (gw > 0 && gh > 0) {
                glyph.assign(size_t(gw) * size_t(gh), 0);
                stbtt_MakeCodepointBitmapSubpixel(&f, glyph.data(), gw, gh, gw, scale, scale, shift,
                                                  0, line[i]);
                // The box is relative to the pen position on the baseline, with y down, so y0 is
                // negative for parts above it.
                const int ox = static_cast<int>(fx) + x0, oy = static_cast<int>(y) + y0;
                for (int gy = 0; gy < gh; ++gy) {
                    const int py = oy + gy;
                    if (py < 0 || py >= H) continue;
                    for (int gx = 0; gx < gw; ++gx) {
                        const int px = ox + gx;
                        // Glyphs can reach past their advance width; what falls outside the bitmap
                        // is cut off.
                        if (px < 0 || px >= W) continue;
                        uint8_t& c = cover[size_t(py) * size_t(W) + size_t(px)];
                        // Neighbouring glyph boxes may overlap, and taking the maximum keeps the
                        // empty corner of one from erasing the other.
                        c = std::max(c, glyph[size_t(gy) * size_t(gw) + size_t(gx)]);
                    }
                }
            }
            int advance = 0, lsb = 0;
            stbtt_GetCodepointHMetrics(&f, line[i], &advance, &lsb);
            x += advance * scale;
            if (i + 1 < line.size())
                x += stbtt_GetCodepointKernAdvance(&f, line[i], line[i + 1]) * scale;
        }
    }

    // The outline is the text grown by o pixels in every direction (a round pen).
    std::vector<uint8_t> ring;
    if (o > 0) {
        // Rows grown sideways by 0..o pixels, then each row of the result takes, for every
        // vertical offset, the row grown by the width of the pen at that height.
        std::vector<std::vector<uint8_t>> grown(size_t(o) + 1);
        grown[0] = cover;
        for (int r = 1; r <= o; ++r) {
            const auto& prev = grown[size_t(r - 1)];
            auto& next = grown[size_t(r)];
            next = prev;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const size_t i = size_t(y) * size_t(W) + size_t(x);
                    // Each pass widens the row before it by one pixel each way, so grown[r] holds
                    // the maximum over 2r + 1 pixels.
                    uint8_t m = prev[i];
                    if (x > 0) m = std::max(m, prev[i - 1]);
                    if (x + 1 < W) m = std::max(m, prev[i + 1]);
                    next[i] = m;
                }
        }
        ring.assign(cover.size(), 0);
        for (int dy = -o; dy <= o; ++dy) {
            // Half the pen's width at this height. For o = 2, dy of -2 to 2 gives 0, 2, 2, 2, 0, a
            // pen with rows of 1, 5, 5, 5 and 1 pixels.
            const int r = static_cast<int>(std::floor(std::sqrt(float(o * o - dy * dy)) + 0.5f));
            const auto& src = grown[size_t(std::min(r, o))];
            // The limits keep the source row y + dy inside the bitmap for negative and positive
            // offsets alike.
            for (int y = std::max(0, -dy); y < H && y + dy < H; ++y) {
                const size_t to = size_t(y) * size_t(W), from = size_t(y + dy) * size_t(W);
                for (int x = 0; x < W; ++x)
                    ring[to + size_t(x)] = std::max(ring[to + size_t(x)], src[from + size_t(x)]);
            }
        }
    }

    out = Bitmap(W, H);
    const uint32_t tr = ColorByte(color.r), tg = ColorByte(color.g), tb = ColorByte(color.b);
    const float oa = Clamp01(outline.a);
    for (size_t i = 0; i < cover.size(); ++i) {
        const float at = cover[i] / 255.f;
        const float ao = ring.empty() ? 0.f : ring[i] / 255.f * oa;
        // Text lies over the outline, which shows only where the text leaves room. With at = 0.5
        // and ao = 1 the pixel is opaque and its colour is half text, half outline.
        const float a = at + ao * (1 - at);
        // Skipping empty pixels also keeps mix from dividing by zero.
        if (a <= 0) continue;
        auto mix = [&](float text, float line) {
            // Dividing by a gives colour that is not premultiplied; alpha goes separately into the
            // top byte.
            return static_cast<uint32_t>(
                std::lround(std::clamp((text * at + line * ao * (1 - at)) / a, 0.f, 255.f)));
        };
        const uint32_t r = mix(float(tr), outline.r * 255), g = mix(float(tg), outline.g * 255),
                       b = mix(float(tb), outline.b * 255);
        out.pixels[i] =
            (static_cast<uint32_t>(std::lround(a * 255)) << 24) | (r << 16) | (g << 8) | b;
    }
    return true;
}

const WebText::Text* WebText::Get(std::string_view text, int pixelSize, Color color, bool bold,
                                  Color outline, TextAlign align) {
    // Both fonts are required even for regular text, so nothing is drawn until Open has succeeded.
    if (!regular_ || !bold_) return nullptr;
    return cache_.Get(
        text, pixelSize, color, bold, outline, align,
        [&](const std::string& s, int size, Text& out) {
            Bitmap picture;
            // If rasterizing fails, for empty text or a picture over 8192 pixels, out keeps its
            // initial values and nothing is uploaded.
            if (Rasterize(s, size, color, bold, outline, align, picture)) {
                out.texture = surface_.Upload(picture);
                out.width = picture.width;
                out.height = picture.height;
            }
        },
        // Mid-frame is safe: a surface keeps what it was asked to draw until the frame is shown.
        [&](Text& t) { surface_.Destroy(t.texture); });
}

void WebText::EndFrame() {
    cache_.EndFrame([&](Text& t) { surface_.Destroy(t.texture); });
}

}  // namespace vo
