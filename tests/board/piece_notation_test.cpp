// The piece notation: each token reads back as itself, nothing else reads, and a piece set on an
// item prints as the token it was read from.
#include <gtest/gtest.h>

#include "board/PieceNotation.h"

namespace vo::test {
namespace {

TEST(PieceTokenTest, EveryPieceReadsBackAsItself) {
    for (const char* text : {"0", "5", "3h", "0v", "4p", "B", "I1", "I2", ".", "-"}) {
        const auto t = ParsePiece(text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(t->Text(), text);
    }
    EXPECT_EQ(ParsePiece("B")->ItemColor(), kBombColor);
    EXPECT_EQ(ParsePiece("I2")->ItemColor(), kIngredientColorBase + 2);
    EXPECT_EQ(ParsePiece("2p")->kind, ItemsTypes::PACKAGE);
    EXPECT_EQ(ParsePiece("2h")->kind, ItemsTypes::HORIZONTAL_STRIPPED);
}

TEST(PieceTokenTest, AnythingElseIsRefused) {
    for (const char* text : {"", "6", "-1", "2x", "22", "3hh", "b", "I3", "I", "..", "10"}) {
        std::string why;
        EXPECT_FALSE(ParsePiece(text, &why)) << text;
        EXPECT_EQ(why, "\"" + std::string(text) +
                           "\" is not a piece (0-5, a digit with h, v or p, B, I1, I2, . or -)");
    }
}

}  // namespace
}  // namespace vo::test
