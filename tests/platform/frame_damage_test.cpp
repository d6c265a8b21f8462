// Which part of a kept picture is drawn again: the rule both the desktop's software renderer and
// the browser's WebGL surface draw by.
#include <gtest/gtest.h>

#include <vector>

#include "platform/FrameDamage.h"

namespace vo::test {

namespace {

const DamageBox kScreen{0, 0, 720, 1280};

DamagePiece Still(DamageBox at) {
    return {at, at, false, false};
}

void ExpectBox(const DamageBox& got, const DamageBox& want) {
    EXPECT_EQ(got.x0, want.x0);
    EXPECT_EQ(got.y0, want.y0);
    EXPECT_EQ(got.x1, want.x1);
    EXPECT_EQ(got.y1, want.y1);
}

TEST(FrameDamage, ACoveredPictureIsDrawnInItsOldAndNewPlaceOnWholePaddedPixels) {
    // A fruit breathing in its cell, over the backdrop; nothing else changed.
    std::vector<DamagePiece> pieces{
        Still(kScreen),
        Still({10, 10, 60, 60}),
        {{100.4f, 200.5f, 160.2f, 260.7f}, {99.6f, 199.5f, 161, 261}, true, false}};
    DamageBox out;
    ASSERT_TRUE(DamagedRect(pieces, kScreen, out));
    ExpectBox(out, {97, 197, 163, 263});

    // Nothing changed: an empty rectangle, the picture stands.
    pieces[2].changed = false;
    ASSERT_TRUE(DamagedRect(pieces, kScreen, out));
    EXPECT_LE(out.x1, out.x0);
}

TEST(FrameDamage, AResampledPieceIsTakenWholeAndTooMuchDamageDrawsTheFrameWhole) {
    // A scaled copy the cut would pass through is taken in whole; one wholly inside is not.
    std::vector<DamagePiece> pieces{Still({300, 300, 400, 400}),
                                    Still({104, 204, 110, 210}),
                                    {{100, 200, 160, 260}, {100, 200, 160, 260}, true, false}};
    pieces[0].resampled = pieces[1].resampled = true;
    pieces[0].now = pieces[0].was = {150, 250, 400, 400};
    DamageBox out;
    ASSERT_TRUE(DamagedRect(pieces, kScreen, out));
    ExpectBox(out, {98, 198, 402, 402});

    // A change over most of the screen: drawing it all is as cheap.
    pieces[2].now = {0, 0, 700, 1200};
    EXPECT_FALSE(DamagedRect(pieces, kScreen, out));
}

TEST(FrameDamage, TheRectangleStaysOnTheDrawableArea) {
    // The browser's canvas reaches past the logical screen, where its backdrop is drawn.
    const DamageBox canvas{-40, -100, 760, 1380};
    std::vector<DamagePiece> pieces{{{-60, -120, 20, 30}, {-60, -120, 21, 30}, true, false}};
    DamageBox out;
    ASSERT_TRUE(DamagedRect(pieces, canvas, out));
    ExpectBox(out, {-40, -100, 23, 32});
    ASSERT_TRUE(DamagedRect(pieces, kScreen, out));
    ExpectBox(out, {0, 0, 23, 32});
}

}  // namespace

}  // namespace vo::test
