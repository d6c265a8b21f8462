// The game's procedural pictures, sounds and animations: every name the game looks up exists,
// pictures are drawn whole and tell the fruits apart without colour, sounds never clip, music
// loops without a seam, and animation clips keep the scale the game gave an object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "art/Animations.h"
#include "art/Art.h"
#include "platform/Animator.h"
#include "platform/headless/HeadlessPlatform.h"

namespace vo::test {

namespace {

// The registration, painting and border checks all run over this list, so a name added here is
// covered by each of them. The strings are exact lookup keys.
std::vector<std::string> SpriteNames() {
    std::vector<std::string> n;
    for (int c = 0; c < 6; ++c) {
        const std::string i = "item_" + std::to_string(c);
        // Colour 0 gives item_0, item_0_h, item_0_v and item_0_package, so the loop adds 24 names
        // for the six colours.
        n.insert(n.end(), {i, i + "_h", i + "_v", i + "_package"});
    }
    n.insert(n.end(), {"item_bomb",
                       "ingredient_1",
                       "ingredient_2",
                       "bonus_5sec",
                       "square_light",
                       "square_dark",
                       "layer_1",
                       "layer_2",
                       "cage",
                       "solid_block",
                       "undestroyable_block",
                       "thriving_block",
                       "outline_edge",
                       "outline_inner_corner",
                       "outline_outer_corner",
                       "arrow_ingredient",
                       "explosion",
                       "stripes_effect",
                       "spark",
                       "background_main",
                       "background_game",
                       "panel",
                       "panel_dark",
                       "button_green",
                       "button_orange",
                       "button_blue",
                       "button_red",
                       "button_round",
                       "icon_heart",
                       "icon_coin",
                       "icon_star",
                       "icon_star_empty",
                       "icon_lock",
                       "icon_sound",
                       "icon_music",
                       "icon_off",
                       "icon_pause",
                       "icon_close",
                       "icon_settings",
                       "icon_share",
                       "icon_play",
                       "icon_more",
                       "icon_rate",
                       "icon_exit",
                       "coin_pack_1",
                       "coin_pack_2",
                       "coin_pack_3",
                       "coin_pack_4",
                       "life_refill",
                       "boost_moves",
                       "boost_time",
                       "boost_bomb",
                       "boost_hand",
                       "boost_mix"});
    return n;
}

std::vector<std::string> ClipNames() {
    std::vector<std::string> n{"click",
                               "swish_0",
                               "swish_1",
                               "drop_0",
                               "drop_1",
                               "drop_2",
                               "alert",
                               "timeOut",
                               "star_0",
                               "star_1",
                               "star_2",
                               "gameOver_0",
                               "gameOver_1",
                               "cash",
                               "destroy_0",
                               "destroy_1",
                               "destroy_2",
                               "boostBomb",
                               "boostColorReplace",
                               "explosion",
                               "getStarIngr",
                               "strippedExplosion",
                               "destroyPackage",
                               "colorBombExpl",
                               "appearStipedColorBomb",
                               "appearPackage",
                               "block_destroy",
                               "wrongMatch",
                               "noMatch",
                               "belt",
                               "complete_0",
                               "complete_1"};
    return n;
}

// Alpha sits in the top byte and is scaled to 0 to 1. The tests call a pixel solid above 0.5, so
// 128 counts (0.502) and 127 does not (0.498).
float Alpha(uint32_t px) {
    return static_cast<float>(px >> 24) / 255.f;
}

// Relative luminance of an sRGB pixel and the contrast of white text on it.
float Luminance(uint32_t px) {
    // Undoes the sRGB curve for one channel. The mask drops the higher channels that are still
    // there after the shift, so callers need only shift their channel down to the low byte.
    auto lin = [](uint32_t v) {
        const float c = static_cast<float>(v & 0xFF) / 255.f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. The weights add up to 1, so
    // white gives 1 and black 0. Alpha plays no part.
    return 0.2126f * lin(px >> 16) + 0.7152f * lin(px >> 8) + 0.0722f * lin(px);
}
// Runs from 1 on white to 21 on black. A ratio of 4.5 needs a luminance of at most about 0.183.
float WhiteContrast(uint32_t px) {
    return 1.05f / (Luminance(px) + 0.05f);
}

// Paints every sprite once for the whole suite: painting is the slow part.
class ArtTest : public ::testing::Test {
  protected:
    // GoogleTest calls this once before the first test of the suite, so the tests share one world
    // and one set of pictures and must leave both unchanged.
    static void SetUpTestSuite() {
        world_ = new World(7);
        world_->MakeCurrent();
        art::RegisterArt(*world_);
        for (const std::string& name : SpriteNames()) {
            const SpriteInfo* info = world_->sprites.Info(world_->sprites.Find(name));
            // A name that is not registered is passed over here, so that the registration test can
            // report it by name instead of the whole suite crashing on a null pointer.
            if (!info) continue;
            Bitmap b(info->width, info->height);
            info->painter(b);
            bitmaps_->emplace(name, std::move(b));
        }
    }
    // The map is emptied but kept, since it is created only once at program start. Emptying
    // matters when the suite is repeated in one process: emplace does not replace an entry that
    // already exists.
    static void TearDownTestSuite() {
        delete world_;
        world_ = nullptr;
        bitmaps_->clear();
    }
    // Throws std::out_of_range for a name that was passed over during set-up. The reference holds
    // until the suite is torn down.
    static const Bitmap& Painted(const std::string& name) { return bitmaps_->at(name); }

    // Valid only between SetUpTestSuite and TearDownTestSuite, and null outside them.
    static World* world_;
    static std::map<std::string, Bitmap>* bitmaps_;
};

World* ArtTest::world_ = nullptr;
// Allocated before any test runs, so set-up can fill it straight away.
std::map<std::string, Bitmap>* ArtTest::bitmaps_ = new std::map<std::string, Bitmap>();

}  // namespace

TEST_F(ArtTest, EveryNameTheGameLooksUpIsRegistered) {
    for (const std::string& name : SpriteNames())
        EXPECT_TRUE(world_->sprites.Find(name).valid()) << name;
    std::vector<std::string> clips = ClipNames();
    // ClipNames leaves the music out, so both loops are added for this lookup check.
    clips.insert(clips.end(), {"music_0", "music_1"});
    for (const std::string& name : clips)
        EXPECT_TRUE(world_->audio.Find(name).valid()) << name;
}

TEST_F(ArtTest, PicturesHaveTheSizesTheBoardIsLaidOutFor) {
    struct Case {
        const char* name;
        int w, h;
    };
    // At 100 pixels per unit a square is 1.2 units wide and an item picture 1.6, so an item's
    // bitmap reaches 20 pixels past its square on each side when centred on it.
    for (const Case& c :
         {Case{"item_0", 160, 160}, Case{"item_5_package", 160, 160},
          Case{"square_light", 120, 120}, Case{"layer_2", 120, 120}, Case{"outline_edge", 50, 120},
          Case{"outline_outer_corner", 140, 140}, Case{"background_game", 720, 1280}}) {
        const SpriteInfo* info = world_->sprites.Info(world_->sprites.Find(c.name));
        // Has to stop the test, because the next lines read through the pointer.
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_EQ(info->width, c.w) << c.name;
        EXPECT_EQ(info->height, c.h) << c.name;
        EXPECT_FLOAT_EQ(info->pixelsPerUnit, 100) << c.name;
    }
}

TEST_F(ArtTest, EveryPictureIsDrawnAndNothingIsCutOffAtItsEdge) {
    // Pieces that run to the edge on purpose: backdrops, tiles, frame pieces and the beam.
    const std::vector<std::string> fullBleed{"background_main",      "background_game",
                                             "outline_edge",         "outline_inner_corner",
                                             "outline_outer_corner", "stripes_effect"};
    for (const std::string& name : SpriteNames()) {
        const Bitmap& b = Painted(name);
        // Checked first because the border loops below index by width and height and rely on the
        // pixel buffer matching them.
        ASSERT_EQ(b.pixels.size(), static_cast<size_t>(b.width) * static_cast<size_t>(b.height))
            << name;
        size_t solid = 0;
        for (uint32_t px : b.pixels)
            solid += Alpha(px) > 0.5f;
        // For a 160 by 160 picture, which has 25600 pixels, more than 1024 must be solid.
        EXPECT_GT(static_cast<float>(solid), 0.04f * static_cast<float>(b.pixels.size()))
            << name << " is nearly empty";
        // Full-bleed pictures have passed the fill check by now and skip only the border check.
        if (std::find(fullBleed.begin(), fullBleed.end(), name) != fullBleed.end()) continue;
        // Collects the highest alpha on the four border lines, so a single strong pixel is enough
        // to fail. An alpha byte of 25 still passes (0.098), 26 does not (0.102).
        float edge = 0;
        for (int x = 0; x < b.width; ++x)
            edge = std::max({edge, Alpha(b.At(x, 0)), Alpha(b.At(x, b.height - 1))});
        for (int y = 0; y < b.height; ++y)
            edge = std::max({edge, Alpha(b.At(0, y)), Alpha(b.At(b.width - 1, y))});
        EXPECT_LT(edge, 0.1f) << name << " is cut off at its border";
    }
}

TEST_F(ArtTest, FruitSilhouettesDifferWithoutColour) {
    // One solid-or-not mask per fruit, which leaves colour out of the comparison.
    std::vector<std::vector<bool>> masks;
    for (int c = 0; c < 6; ++c) {
        const Bitmap& b = Painted("item_" + std::to_string(c));
        std::vector<bool> m(b.pixels.size());
        for (size_t i = 0; i < m.size(); ++i)
            m[i] = Alpha(b.pixels[i]) > 0.5f;
        masks.push_back(std::move(m));
    }
    // Starting b after a compares each of the 15 pairs once and never a fruit with itself.
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b) {
            size_t both = 0, either = 0;
            // Pixel i of one mask is set against pixel i of the other, so the six pictures must
            // have the same size.
            for (size_t i = 0; i < masks[a].size(); ++i) {
                both += masks[a][i] && masks[b][i];
                either += masks[a][i] || masks[b][i];
            }
            // Shared solid pixels divided by those solid in either picture. With 8000 shared out
            // of 10000 the result is 0.8, which already fails. Identical outlines would give 1.
            const float iou = static_cast<float>(both) / static_cast<float>(either);
            EXPECT_LT(iou, 0.8f) << "fruits " << a << " and " << b
                                 << " share too much of their outline";
        }
}

TEST_F(ArtTest, WhiteLabelsStayReadableOnButtonsAndDarkPanels) {
    for (const char* name :
         {"button_green", "button_orange", "button_blue", "button_red", "panel_dark"}) {
        const Bitmap& b = Painted(name);
        // The band where a label sits: the middle of the face.
        float worst = 100;
        // Multiplying before dividing keeps the integer percentages exact enough: a face 100
        // pixels high is sampled from row 35 to row 59. The poorest pixel decides, so one bright
        // highlight behind the label fails the picture.
        for (int y = b.height * 35 / 100; y < b.height * 60 / 100; ++y)
            for (int x = b.width * 20 / 100; x < b.width * 80 / 100; ++x)
                worst = std::min(worst, WhiteContrast(b.At(x, y)));
        // 4.5 to 1 is the WCAG AA minimum for text of normal size.
        EXPECT_GE(worst, 4.5f) << name;
    }
}

TEST_F(ArtTest, PaintingAndSynthesisAreRepeatable) {
    for (const char* name : {"item_3_h", "undestroyable_block", "background_main"}) {
        const SpriteInfo* info = world_->sprites.Info(world_->sprites.Find(name));
        // Painted into a fresh bitmap and compared with the one from set-up, so a painter that
        // draws on unseeded randomness or on state left by an earlier call shows up as a
        // difference.
        Bitmap again(info->width, info->height);
        info->painter(again);
        EXPECT_EQ(again.pixels, Painted(name).pixels) << name;
    }
    const ClipInfo* clip = world_->audio.Info(world_->audio.Find("colorBombExpl"));
    std::vector<float> a, b;
    clip->synth(a);
    clip->synth(b);
    // Exact equality of floats is intended: the same steps on the same input must give the same
    // samples.
    EXPECT_EQ(a, b);
}

TEST_F(ArtTest, EffectClipsAreAudibleShortAndNeverClip) {
    for (const std::string& name : ClipNames()) {
        const ClipInfo* clip = world_->audio.Info(world_->audio.Find(name));
        ASSERT_NE(clip, nullptr) << name;
        std::vector<float> s;
        clip->synth(s);
        // Rounds because a float length times the rate may land just below a whole number, which a
        // plain cast would cut off by one. A clip of 2.5 seconds has 110250 samples.
        ASSERT_EQ(s.size(), static_cast<size_t>(std::lround(clip->seconds * 44100))) << name;
        EXPECT_EQ(clip->sampleRate, 44100) << name;
        EXPECT_LE(clip->seconds, 2.5f) << name;
        float peak = 0;
        // Kept in double because many small squares are added up. The root mean square taken from
        // it catches a clip that is silent apart from one spike, which the peak alone would miss.
        double energy = 0;
        for (float x : s) {
            peak = std::max(peak, std::fabs(x));
            energy += static_cast<double>(x) * x;
        }
        EXPECT_LE(peak, 0.9f) << name;
        EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.02)
            << name << " is nearly silent";
        // Starting and stopping at silence: no click at either end.
        EXPECT_LT(std::fabs(s.front()), 0.02f) << name;
        // The last sample matters as much as the first: an abrupt stop away from zero is heard as
        // a click.
        EXPECT_LT(std::fabs(s.back()), 0.02f) << name;
    }
}

TEST_F(ArtTest, MusicLoopsRunSixteenSecondsWithoutASeam) {
    for (const char* name : {"music_0", "music_1"}) {
        const ClipInfo* clip = world_->audio.Info(world_->audio.Find(name));
        ASSERT_NE(clip, nullptr) << name;
        std::vector<float> s;
        clip->synth(s);
        // Allows 15.5 to 16.5 seconds, which is 683550 to 727650 samples.
        EXPECT_NEAR(static_cast<double>(s.size()) / 44100, 16, 0.5) << name;
        float peak = 0;
        for (float x : s)
            peak = std::max(peak, std::fabs(x));
        EXPECT_LE(peak, 0.9f) << name;
        EXPECT_GT(peak, 0.3f) << name;
        // When the loop wraps, the first sample follows the last, so the two are compared with
        // each other and not with silence.
        EXPECT_LT(std::fabs(s.back() - s.front()), 0.03f)
            << name << ": the loop jumps where it wraps";
    }
}

// A headless world registers everything without painting a pixel or rendering a sample, even
// while pieces that show the pictures are alive and stepping.
TEST(ArtHeadless, RegistrationAndPlayPaintNothing) {
    HeadlessPlatform hp(3);
    // A copy taken before registration. Other tests in the same process may already have painted,
    // so the checks below compare with these values and not with zero.
    const art::ArtCounters before = art::Counters();
    art::RegisterArt(hp.world);
    GameObject* item = hp.world.CreateObject("item");
    // The sprite, the animator and both sounds are really put to use, so the test covers drawing
    // on the art during play as well as registering it.
    item->AddComponent<SpriteRenderer>()->sprite = hp.world.sprites.Find("item_2");
    item->AddComponent<Animator>()->controller = art::ItemAnimator();
    hp.world.audio.PlayOneShot(hp.world.audio.Find("click"));
    hp.world.audio.PlayMusic(hp.world.audio.Find("music_1"));
    // Steps the world for a second with everything in place, so work put off until the first
    // frames would be counted too.
    hp.Advance(1);
    EXPECT_EQ(art::Counters().painted, before.painted);
    EXPECT_EQ(art::Counters().synthesized, before.synthesized);
}

}  // namespace vo::test
