// The browser back end's own rules, on wasm32 under node: when a sprite is painted again, and how
// the text cache keeps its pictures.
#include <gtest/gtest.h>

#include "platform/web/Surface.h"
#include "platform/web/WebText.h"
#include "platform/web/WebTextures.h"

namespace vo::test {

namespace {

// Counts what the cache asks of a surface; draws nothing.
class CountingSurface : public Surface {
  public:
    int Upload(const Bitmap& b) override {
        ++uploads;
        lastW = b.width;
        lastH = b.height;
        return ++next;
    }
    void Destroy(int) override { ++destroyed; }
    void Begin(int, int, float, float, float, float, Color) override {}
    void Clip(bool) override {}
    void Draw(int, const Quad&, Color) override {}
    void Fan(const std::vector<Vec2>&, Color) override {}
    void SetClip(const Rect*) override {}
    FrameChange Compare(float) const override { return FrameChange::Visible; }
    void End(bool, bool) override {}
    const char* name() const override { return "counting"; }
    int uploads = 0, destroyed = 0, next = 0, lastW = 0, lastH = 0;
};

constexpr const char* kFonts = "/usr/share/fonts/truetype/dejavu";

}  // namespace

TEST(WebTexturesTest, PaintsAtItsOwnSizeThenAtTheSizeItKeeps) {
    SpriteStore store;
    int paints = 0;
    const Sprite s = store.Create("plum", 64, 64, [&](Bitmap&) { ++paints; });
    CountingSurface surface;
    WebTextures textures(surface);
    textures.SetPixelScale(3);  // a phone: three device pixels a logical one

    const WebTextures::Texture* t = textures.Get(store, s, 192, 192);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, 64) << "first at its own size";
    for (int frame = 0; frame < WebTextures::kSettleDraws; ++frame) {
        textures.BeginFrame();
        t = textures.Get(store, s, 192, 192);
    }
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(t->width, 192) << "painted again at the size it kept being drawn at";
    textures.BeginFrame();
    EXPECT_EQ(textures.Get(store, s, 200, 200)->width, 192) << "a size this close is served";
    EXPECT_EQ(paints, 2);

    // Stretched far beyond the size it has on this screen (a dimmed backdrop) it stays as it is.
    const Sprite dim = store.Create("dim", 8, 8, [&](Bitmap&) { ++paints; });
    for (int frame = 0; frame <= WebTextures::kSettleDraws; ++frame) {
        textures.BeginFrame();
        textures.Get(store, dim, 720 * 3, 1280 * 3);
    }
    EXPECT_EQ(paints, 3);

    store.Create("plum", 64, 64, [&](Bitmap&) { ++paints; });  // replaced
    textures.BeginFrame();
    EXPECT_EQ(textures.Get(store, s, 192, 192)->width, 64);
    EXPECT_EQ(surface.destroyed, 2) << "both pictures of the old sprite are gone";
}

// A fruit breathing at the edge of a picture's tolerance: 53 pixels is served only by the picture
// painted at 50, 54 by that one and the one at its own 64. It keeps the one it had, so the frame
// it is drawn in does not change from picture to picture.
TEST(WebTexturesTest, ASizeAtTheEdgeOfTwoPicturesKeepsTheOneItHad) {
    SpriteStore store;
    const Sprite s = store.Create("pear", 64, 64, [](Bitmap&) {});
    CountingSurface surface;
    WebTextures textures(surface);
    textures.SetPixelScale(1);
    for (int frame = 0; frame <= WebTextures::kSettleDraws; ++frame) {
        textures.BeginFrame();
        textures.Get(store, s, 50, 50);
    }
    textures.BeginFrame();
    const WebTextures::Texture* fitted = textures.Get(store, s, 53, 53);
    ASSERT_NE(fitted, nullptr);
    ASSERT_EQ(fitted->width, 50);
    for (int frame = 0; frame < 10; ++frame) {
        textures.BeginFrame();
        EXPECT_EQ(textures.Get(store, s, frame % 2 ? 53 : 54, frame % 2 ? 53 : 54)->id, fitted->id)
            << "frame " << frame;
    }
    textures.BeginFrame();
    EXPECT_EQ(textures.Get(store, s, 70, 70)->width, 64) << "out of its reach, the other serves";
}

TEST(WebTextTest, OneTextureATextDroppedWhenUnused) {
    CountingSurface surface;
    WebText text(surface);
    std::string problem;
    ASSERT_TRUE(text.Open(problem, kFonts)) << problem;
    const Color white(1, 1, 1);
    const Color none(0, 0, 0, 0);
    ASSERT_NE(text.Get("Play", 40, white, true, none), nullptr);
    ASSERT_NE(text.Get("Play", 40, Color(1, 1, 1, 0.5f), true, none), nullptr);
    EXPECT_EQ(surface.uploads, 1) << "fading is not part of the key";
    text.Get("Play", 40, white, false, none);
    text.Get("Play", 41, white, true, none);
    EXPECT_EQ(surface.uploads, 3) << "weight and size are";
    for (uint64_t f = 0; f <= WebText::kKeepFrames; ++f) {
        text.Get("Play", 40, white, true, none);
        text.EndFrame();
    }
    EXPECT_EQ(text.size(), 1u) << "the two texts not drawn for a while are dropped";
    EXPECT_EQ(surface.destroyed, 2);
    EXPECT_EQ(text.Get("", 40, white, true, none), nullptr);
}

TEST(WebTextTest, AnOutlineFramesTheTextAndLinesStackUp) {
    CountingSurface surface;
    WebText text(surface);
    std::string problem;
    ASSERT_TRUE(text.Open(problem, kFonts)) << problem;
    Bitmap plain, outlined, two;
    ASSERT_TRUE(text.Rasterize("Level 12", 50, Color(1, 1, 1), true, Color(0, 0, 0, 0),
                               TextAlign::Center, plain));
    ASSERT_TRUE(text.Rasterize("Level 12", 50, Color(1, 1, 1), true, Color(0.2f, 0, 0.3f, 1),
                               TextAlign::Center, outlined));
    ASSERT_TRUE(text.Rasterize("Level\n12", 50, Color(1, 1, 1), true, Color(0, 0, 0, 0),
                               TextAlign::Left, two));
    const int o = 4;  // 7 % of 50, rounded (the desktop's outline width)
    EXPECT_EQ(outlined.width, plain.width + 2 * o);
    EXPECT_EQ(outlined.height, plain.height + 2 * o);
    EXPECT_GT(two.height, plain.height * 3 / 2);
    EXPECT_LT(two.width, plain.width);
    // Round the letters the ink is the outline's colour, where the plain text has none.
    int ring = 0;
    for (int y = 0; y < outlined.height; ++y)
        for (int x = 0; x < outlined.width; ++x)
            if ((outlined.At(x, y) >> 24) == 0xFF && (outlined.At(x, y) & 0xFFFFFF) == 0x33004D)
                ++ring;
    EXPECT_GT(ring, outlined.width * 2) << "no outline round the text";
    Bitmap missing;
    WebText closed(surface);
    EXPECT_FALSE(closed.Rasterize("x", 20, Color(1, 1, 1), false, Color(0, 0, 0, 0),
                                  TextAlign::Center, missing))
        << "no fonts, no text, no crash";
    EXPECT_FALSE(closed.Open(problem, "/nowhere"));
    EXPECT_NE(problem.find("/nowhere/DejaVuSans.ttf"), std::string::npos) << problem;
}

}  // namespace vo::test
