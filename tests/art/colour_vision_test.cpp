// The pieces that carry meaning on the board stay apart for players with a colour-vision
// deficiency: under a simulation of protanopia, deuteranopia and tritanopia (and typical vision)
// every two of them still differ clearly in shape (outline, marks and bands), not only in colour.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ColourVision.h"
#include "art/Art.h"
#include "platform/World.h"

namespace vo::test {

namespace {

// A share of the area this large is a difference a player sees at a glance.
constexpr float kClearlyDifferent = 0.2f;

// Pieces a player must tell apart from each other, in groups of pictures of one size.
struct Group {
    const char* what;
    std::vector<std::string> sprites;
};

std::vector<Group> Groups() {
    std::vector<Group> g;
    auto kind = [](const std::string& suffix) {
        std::vector<std::string> n;
        for (int c = 0; c < 6; ++c)
            n.push_back("item_" + std::to_string(c) + suffix);
        return n;
    };
    g.push_back({"plain fruits and the other pieces", kind("")});
    for (const char* s : {"item_bomb", "ingredient_1", "ingredient_2"})
        g.back().sprites.push_back(s);
    g.push_back({"fruits striped across", kind("_h")});
    g.push_back({"fruits striped along", kind("_v")});
    g.push_back({"fruits in gift boxes", kind("_package")});
    for (int c = 0; c < 6; ++c) {
        const std::string i = "item_" + std::to_string(c);
        g.push_back({"kinds of one fruit", {i, i + "_h", i + "_v", i + "_package"}});
    }
    g.push_back(
        {"cover layers and obstacles",
         {"layer_1", "layer_2", "cage", "solid_block", "undestroyable_block", "thriving_block"}});
    return g;
}

class ColourVisionTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        world_ = new World(3);
        world_->MakeCurrent();
        art::RegisterArt(*world_);
    }
    static void TearDownTestSuite() {
        delete world_;
        world_ = nullptr;
        painted_->clear();
    }
    static const Bitmap& Painted(const std::string& name) {
        auto it = painted_->find(name);
        if (it != painted_->end()) return it->second;
        const SpriteInfo* info = world_->sprites.Info(world_->sprites.Find(name));
        Bitmap b(info ? info->width : 1, info ? info->height : 1);
        if (info) info->painter(b);
        return painted_->emplace(name, std::move(b)).first->second;
    }

    static World* world_;
    static std::map<std::string, Bitmap>* painted_;
};

World* ColourVisionTest::world_ = nullptr;
std::map<std::string, Bitmap>* ColourVisionTest::painted_ = new std::map<std::string, Bitmap>();

TEST_F(ColourVisionTest, EveryTwoPiecesDifferInShapeUnderEachDeficiency) {
    for (Vision v :
         {Vision::Typical, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia}) {
        for (const Group& g : Groups()) {
            std::vector<std::vector<Tone>> masks;
            for (const std::string& name : g.sprites) {
                ASSERT_TRUE(world_->sprites.Find(name).valid()) << name;
                masks.push_back(ToneMask(Painted(name), v));
            }
            for (size_t a = 0; a < masks.size(); ++a)
                for (size_t b = a + 1; b < masks.size(); ++b) {
                    const float d = ShapeDifference(masks[a], masks[b]);
                    EXPECT_GE(d, kClearlyDifferent)
                        << g.what << ": " << g.sprites[a] << " and " << g.sprites[b]
                        << " share their shape under " << VisionName(v);
                }
        }
    }
}

}  // namespace

}  // namespace vo::test
