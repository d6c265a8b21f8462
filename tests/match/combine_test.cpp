// The grouping scan: which groups a pass destroys, the special each one leaves and the item that
// becomes it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/BoardFixture.h"
#include "match/CombineManager.h"

namespace vo::test {
namespace {

const char* KindName(ItemsTypes t) {
    switch (t) {
        case ItemsTypes::NONE:
            return "none";
        case ItemsTypes::VERTICAL_STRIPPED:
            return "vertical";
        case ItemsTypes::HORIZONTAL_STRIPPED:
            return "horizontal";
        case ItemsTypes::PACKAGE:
            return "package";
        case ItemsTypes::BOMB:
            return "bomb";
        case ItemsTypes::INGREDIENT:
            return "ingredient";
    }
    return "?";
}

using Cell = std::pair<int, int>;

struct CombineCase {
    const char* name;
    std::vector<std::string> items;
    std::optional<Cell> dragged;  // the two items of the swap, where they are now
    std::optional<Cell> switched;
    Vec2 moveDirection;               // of the dragged item: the axis of its swap
    std::vector<std::string> groups;  // "entries h v kind" per kept group
    std::vector<std::string> marks;   // "col,row kind" of every item marked to become special
};

class Grouping : public ::testing::TestWithParam<CombineCase> {};

TEST_P(Grouping, KeepsTheGroupsAndMarksTheSpecial) {
    const CombineCase& c = GetParam();
    BoardFixture b(c.items);
    if (c.dragged) {
        b.lm->lastDraggedItem = b.ItemAt(c.dragged->first, c.dragged->second);
        b.lm->lastDraggedItem->moveDirection = c.moveDirection;
    }
    if (c.switched) b.lm->lastSwitchedItem = b.ItemAt(c.switched->first, c.switched->second);

    CombineManager& cm = *b.lm->combineManager;
    const std::vector<std::vector<Item*>> result = cm.GetCombine();
    std::vector<std::string> groups;
    for (const Combine* g : cm.combines)
        groups.push_back(std::to_string(g->items.size()) + " h" + std::to_string(g->hCount) + " v" +
                         std::to_string(g->vCount) + " " + KindName(g->nextType));
    EXPECT_EQ(groups, c.groups);
    ASSERT_EQ(result.size(), cm.combines.size());
    for (size_t i = 0; i < result.size(); ++i)
        EXPECT_EQ(result[i], cm.combines[i]->items);

    std::vector<std::string> marks;
    for (int r = 0; r < b.lm->maxRows; ++r)
        for (int col = 0; col < b.lm->maxCols; ++col)
            if (Item* it = b.ItemAt(col, r); it && it->nextType != ItemsTypes::NONE)
                marks.push_back(std::to_string(col) + "," + std::to_string(r) + " " +
                                KindName(it->nextType));
    EXPECT_EQ(marks, c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Grouping,
    ::testing::Values(
        // "1 1 1 2 1": the last item dragged one square to the left.
        CombineCase{"FourAlongTheSwap",
                    {"1 1 1 1 2"},
                    Cell{3, 0},
                    Cell{4, 0},
                    {1.2f, 0},
                    {"4 h4 v1 horizontal"},
                    {"3,0 horizontal"}},
        // The gap of a row of four filled by an item dragged up into it.
        CombineCase{"FourAcrossTheSwap",
                    {"1 1 1 1",  //
                     "0 0 2 0"},
                    Cell{2, 0},
                    Cell{2, 1},
                    {0, -1.2f},
                    {"4 h4 v1 vertical"},
                    {"2,0 vertical"}},
        // The dragged item has another colour: the other item of the swap is the member.
        CombineCase{"OtherSwappedItemBecomesTheSpecial",
                    {"1 1 1 1",  //
                     "0 2 0 3"},
                    Cell{3, 1},
                    Cell{3, 0},
                    {0, 1.2f},
                    {"4 h4 v1 vertical"},
                    {"3,0 vertical"}},
        CombineCase{"FiveMakesABombOnTheDragged",
                    {"2 2 2 2 2 0"},
                    Cell{1, 0},
                    Cell{1, 0},
                    {1.2f, 0},
                    {"5 h5 v1 bomb"},
                    {"1,0 bomb"}},
        CombineCase{"SixMakesABomb",
                    {"2 2 2 2 2 2"},
                    Cell{5, 0},
                    Cell{5, 0},
                    {1.2f, 0},
                    {"6 h6 v1 bomb"},
                    {"5,0 bomb"}},
        // The corner is listed twice in the merged group.
        CombineCase{"LMakesAPackage",
                    {"3 0 1",  //
                     "3 1 0",  //
                     "3 3 3"},
                    Cell{0, 2},
                    Cell{0, 2},
                    {0, 1.2f},
                    {"6 h3 v3 package"},
                    {"0,2 package"}},
        CombineCase{"PlusMakesAPackage",
                    {"0 1 0",  //
                     "1 1 1",  //
                     "0 1 0"},
                    Cell{1, 1},
                    Cell{1, 1},
                    {1.2f, 0},
                    {"6 h3 v3 package"},
                    {"1,1 package"}},
        CombineCase{"TWithAnArmOfFiveMakesABomb",
                    {"3 3 3 3 3",  //
                     "0 1 3 1 0",  //
                     "1 0 3 0 1"},
                    Cell{2, 2},
                    Cell{2, 2},
                    {0, 1.2f},
                    {"8 h5 v3 bomb"},
                    {"2,2 bomb"}},
        CombineCase{"TwoSeparateLinesMakeNothing",
                    {"1 1 1 0",  //
                     "0 2 0 2",  //
                     "1 1 1 0"},
                    std::nullopt,
                    std::nullopt,
                    {},
                    {"3 h3 v1 none", "3 h3 v1 none"},
                    {}},
        CombineCase{"ThreeColourBombsGroup",
                    {"B B B 1"},
                    std::nullopt,
                    std::nullopt,
                    {},
                    {"3 h3 v1 none"},
                    {}},
        // Goal pieces never vanish as a line, whatever their number.
        CombineCase{
            "IngredientsNeverGroup", {"I1 I1 I1 I1"}, std::nullopt, std::nullopt, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Grouping, FourFromAFallIsStripedInEitherDirectionOnAnyMember) {
    bool sawHorizontal = false, sawVertical = false;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        BoardFixture b({"0 4 4 4 4 0"}, {}, seed);
        b.lm->combineManager->GetCombine();
        std::vector<std::string> marks;
        for (int col = 1; col <= 4; ++col)
            if (Item* it = b.ItemAt(col, 0); it->nextType != ItemsTypes::NONE)
                marks.push_back(KindName(it->nextType));
        ASSERT_EQ(marks.size(), 1u) << "seed " << seed;
        sawHorizontal |= marks[0] == std::string("horizontal");
        sawVertical |= marks[0] == std::string("vertical");
        EXPECT_EQ(b.ItemAt(0, 0)->nextType, ItemsTypes::NONE);
    }
    EXPECT_TRUE(sawHorizontal && sawVertical);
}

// A group crossing two others: the second merge is made against the first merged group, so both
// merged groups are destroyed and the later one carries the earlier one's members again.
TEST(Grouping, AnHShapeKeepsBothMergedGroups) {
    BoardFixture b({"1 0 1",  //
                    "1 1 1",  //
                    "1 0 1"});
    CombineManager& cm = *b.lm->combineManager;
    cm.GetCombine();
    ASSERT_EQ(cm.combines.size(), 2u);
    EXPECT_EQ(cm.combines[0]->items.size(), 6u);
    EXPECT_EQ(cm.combines[0]->nextType, ItemsTypes::PACKAGE);
    EXPECT_EQ(cm.combines[1]->items.size(), 9u);
    EXPECT_EQ(cm.combines[1]->nextType, ItemsTypes::BOMB);
}

// The grouping keeps its groups' room from one scan to the next: a scan starts from nothing, and a
// group of the last scan leaves nothing of its own in the next.
TEST(Grouping, EveryScanStartsAfreshWhileTheRoomIsKept) {
    BoardFixture b({"1 1 1 0",  //
                    "0 2 2 2"});
    CombineManager& cm = *b.lm->combineManager;
    for (int scan = 0; scan < 3; ++scan) {
        const std::vector<std::vector<Item*>>& groups = cm.GetCombine();
        ASSERT_EQ(groups.size(), 2u) << "scan " << scan;
        EXPECT_EQ(groups[0].size(), 3u);
        EXPECT_EQ(groups[1].size(), 3u);
        ASSERT_EQ(cm.combines.size(), 2u);
        EXPECT_EQ(cm.combines[0]->hCount, 3) << "counts start at zero every scan";
    }
    b.ItemAt(1, 0)->COLOR = 3;  // the top line is broken
    const std::vector<std::vector<Item*>>& groups = cm.GetCombine();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0][0], b.ItemAt(1, 1));
}

TEST(Grouping, TheItemMapGrowsAndForgets) {
    ItemCombineMap map;
    std::vector<Combine> groups(700);
    // Only addresses are kept, never followed: stand-ins will do.
    const auto key = [](size_t i) { return reinterpret_cast<Item*>((i + 1) * 64); };
    for (size_t i = 0; i < groups.size(); ++i)
        map[key(i)] = &groups[i];
    for (size_t i = 0; i < groups.size(); ++i)
        ASSERT_EQ(map.find(key(i)), &groups[i]) << i;
    EXPECT_EQ(map.find(key(groups.size())), nullptr);
    map[key(3)] = &groups[5];
    EXPECT_EQ(map.find(key(3)), &groups[5]) << "written again, not added twice";
    map.clear();
    for (size_t i = 0; i < groups.size(); ++i)
        ASSERT_EQ(map.find(key(i)), nullptr) << i;
}

}  // namespace
}  // namespace vo::test
