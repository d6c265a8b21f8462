// The software painter and synthesizer behind the game's art: coverage, compositing, scaling
// and looping, checked on tiny cases whose right answer is known.
#include <gtest/gtest.h>

#include <cmath>

#include "art/Painter.h"
#include "art/Synth.h"

namespace vo::test {

using namespace vo::art;

namespace {
// Pixels are packed as 0xAARRGGBB, so the shift by 24 leaves alpha alone, and 0xFFd03020 reads as
// alpha 1, red 0xd0, green 0x30, blue 0x20.
float AlphaOf(uint32_t px) {
    return static_cast<float>(px >> 24) / 255.f;
}
int Red(uint32_t px) {
    return static_cast<int>((px >> 16) & 0xFF);
}
int Green(uint32_t px) {
    return static_cast<int>((px >> 8) & 0xFF);
}
int Blue(uint32_t px) {
    return static_cast<int>(px & 0xFF);
}
}  // namespace

TEST(PainterTest, AntiAliasedShapesCoverTheirTrueArea) {
    struct Case {
        const char* what;
        float expected;
    };
    const float r = 23.3f;
    Painter circle(64, 64), box(64, 64), star(64, 64);
    circle.Fill(Circle{{32.2f, 31.7f}, r}, Color(1, 1, 1));
    // The second pair holds half extents, so the box measures 41 by 20.5 before its turn of 0.3,
    // and turning keeps the area.
    box.Fill(RoundRect{{32, 32}, {20.5f, 10.25f}, 0, 0.3f}, Color(1, 1, 1));
    // The base runs from x 10 to 54 and the height from y 12 to 50, which gives 0.5 * 44 * 38 =
    // 836.
    const Polygon tri{{10, 50}, {54, 50}, {32, 12}};
    star.Fill(tri, Color(1, 1, 1));
    // Summing alpha counts an edge pixel by the share of it that is covered, so the total comes
    // near the geometric area only if the anti-aliasing is right.
    auto area = [](const Painter& p) {
        double sum = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                sum += p.Get(x, y).a;
        return sum;
    };
    EXPECT_NEAR(area(circle), 3.14159 * r * r, 3.14159 * r * r * 0.01);
    EXPECT_NEAR(area(box), 41 * 20.5, 41 * 20.5 * 0.01) << "a turned rectangle";
    EXPECT_NEAR(area(star), 0.5 * 44 * 38, 0.5 * 44 * 38 * 0.01);
}

TEST(PainterTest, CompositesStraightAlphaAndHandsItOverUnpremultiplied) {
    Painter p(4, 4);
    p.Fill(RoundRect{{2, 2}, {2, 2}}, Color(0, 0, 0, 0.5f));
    p.Fill(RoundRect{{2, 2}, {2, 2}}, Color(1, 0.5f, 0, 0.5f));
    Bitmap out(4, 4);
    p.WriteTo(out);
    const uint32_t px = out.At(1, 1);
    // Source over: alpha .5 + .5 * .5; colour (.5 * c + .25 * black) / .75.
    EXPECT_NEAR(AlphaOf(px), 0.75f, 1.f / 255);
    // Red is .5 * 1 / .75 = 2/3 of 255, or 170; green has half that input and gives 85. Without
    // the division by alpha, red would be about 128.
    EXPECT_NEAR(Red(px), 170, 1);
    EXPECT_NEAR(Green(px), 85, 1);
    EXPECT_EQ(Blue(px), 0);
}

TEST(PainterTest, PicturesPaintedSmallScaleUpWithoutShiftingColours) {
    Painter p(8, 8);
    p.Fill(RoundRect{{2, 4}, {2, 4}}, Color::Rgb(0xd03020));        // opaque left half
    p.Fill(RoundRect{{6, 4}, {2, 4}}, Color::Rgb(0x2040d0, 0.5f));  // half-transparent right
    Bitmap out(16, 16);
    p.WriteTo(out);
    // Both probes stay well away from the seam, which falls at x = 8 once the picture is doubled,
    // so neither blends the two halves.
    EXPECT_EQ(out.At(1, 8), 0xFFd03020u);
    const uint32_t right = out.At(14, 8);
    EXPECT_NEAR(AlphaOf(right), 0.5f, 1.f / 255);
    EXPECT_NEAR(Red(right), 0x20, 2);
    EXPECT_NEAR(Green(right), 0x40, 2);
    EXPECT_NEAR(Blue(right), 0xd0, 2);
}

TEST(PainterTest, SampledOutlinesMatchTheShapeTheyStandFor) {
    const auto shape = Carve(Ellipse{{40, 40}, {28, 18}, 0.6f}, Circle{{52, 26}, 7}, 5);
    const Sampled sampled(shape, 3, 12);
    // Only points within 2 of the outline, where the distance is 0, are compared; the 0.7 step
    // varies where they fall between whole pixels.
    float worst = 0;
    for (float y = 2; y < 78; y += 0.7f)
        for (float x = 2; x < 78; x += 0.7f)
            if (std::fabs(shape({x, y})) < 2)
                worst = std::max(worst, std::fabs(sampled({x, y}) - shape({x, y})));
    EXPECT_LT(worst, 0.3f)
        << "near the edge the sampled distance is off by under a third of a pixel";
}

TEST(SynthTest, ALoopingTrackWrapsTailsAroundToItsStart) {
    Track loop(1.0f, true), once(1.0f, false);
    Voice v;
    v.freq = 440;
    v.env = {0.001f, 0.5f, 0, 0.2f};
    // The note starts 0.1 s before the end of a 1 s track, still early in its 0.5 s decay, so
    // there is sound left to wrap.
    loop.Add(v, 0.9f, 0.3f);  // rings past the end
    once.Add(v, 0.9f, 0.3f);
    float loopHead = 0, onceHead = 0;
    for (int i = 0; i < 4410; ++i) {
        loopHead = std::max(loopHead, std::fabs(loop.samples()[static_cast<size_t>(i)]));
        onceHead = std::max(onceHead, std::fabs(once.samples()[static_cast<size_t>(i)]));
    }
    EXPECT_GT(loopHead, 0.05f);
    // Exactly zero, since a track that does not loop must leave its head untouched.
    EXPECT_EQ(onceHead, 0);
}

TEST(SynthTest, EnvelopeRisesHoldsAndReleasesToSilence) {
    const Envelope e{0.01f, 0.1f, 0.5f, 0.2f};
    // Halfway through the 0.01 s attack the level is half.
    EXPECT_NEAR(e.At(0.005f, 1), 0.5f, 1e-3f);
    EXPECT_NEAR(e.At(0.01f, 1), 1, 1e-3f);
    EXPECT_NEAR(e.At(0.9f, 1), 0.5f, 1e-3f) << "settled on the sustain level";
    EXPECT_LT(e.At(1.1f, 1), 0.5f);
    // The note is held for 1 s and released over 0.2 s, so 1.25 s lies past its end.
    EXPECT_EQ(e.At(1.25f, 1), 0);
    EXPECT_EQ(e.At(-0.1f, 1), 0);
}

}  // namespace vo::test
