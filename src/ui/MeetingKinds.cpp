/*
 * Holds the fixed table of hint kinds and the tests that find them in a level. A level is first
 * reduced to LevelFacts, then KindsIn runs each row's test over it in table order. The results are
 * pointers into the table, which lives as long as the program, so callers can keep them, and
 * FirstMeeting turns one back into a row index by subtracting the table's start.
 */
#include "ui/MeetingKinds.h"

#include "board/LevelData.h"
#include "play/LevelManager.h"

namespace vo {

namespace {

// Stops at the first cell that passes; a level without cells has none of the cell kinds. The test
// is a plain function pointer, so a lambda passed here must capture nothing.
bool AnyCell(const LevelFacts& l, bool (*has)(const SquareBlocks&)) {
    for (const SquareBlocks& s : l.squares)
        if (has(s)) return true;
    return false;
}

// A hole carries nothing, whatever its second digit says.
template <SquareTypes kind>
bool HasObstacle(const LevelFacts& l) {
    // The kind is a template parameter because a lambda without captures can still use it, where a
    // function argument would need a capture.
    return AnyCell(l, [](const SquareBlocks& s) {
        return s.block != SquareTypes::NONE && s.obstacle == kind;
    });
}

// Either end of a portal is enough, but one on a hole does not count.
bool HasPortal(const LevelFacts& l) {
    return AnyCell(l, [](const SquareBlocks& s) {
        return s.block != SquareTypes::NONE && s.portal != PortalEnd::NONE;
    });
}

// The match is exact: a level whose covered cells are all DOUBLEBLOCK gets the "DoubleLayer" row
// and not "Layer".
template <SquareTypes layers>
bool HasLayers(const LevelFacts& l) {
    return AnyCell(l, [](const SquareBlocks& s) { return s.block == layers; });
}

// A level has one target, so at most one of the goal rows passes for it.
template <Target goal>
bool HasGoal(const LevelFacts& l) {
    return l.target == goal;
}

bool HasBelts(const LevelFacts& l) {
    return AnyCell(l, [](const SquareBlocks& s) { return s.belt != BeltDir::None; });
}

bool Timed(const LevelFacts& l) {
    return l.limitType == LIMIT::TIME;
}

// The goals show the badge the map puts on a level's marker; the obstacles their own tile.
using G = MeetingGroup;
// The order here is also the order of the hint window's rows, which are picked by index, so a row
// added or moved must be matched in the layout. The names go into the preference keys: renaming
// one makes a kind the player has met count as new.
constexpr MeetingKind kKinds[] = {
    {"GoalScore", G::Goal, "map_goal_score", "", "Score goal",
     "Every match scores: reach the first\nstar on the bar before the level ends.",
     HasGoal<Target::SCORE>},
    {"GoalCollect", G::Goal, "map_goal_collect", "", "Collect fruit",
     "Match the fruit shown at the top\nuntil each of their counts is zero.",
     HasGoal<Target::COLLECT>},
    {"GoalIngredients", G::Goal, "map_goal_ingredient", "", "Bring them down",
     "Clear the fruit under each ingredient\nuntil it drops out of the bottom row.",
     HasGoal<Target::INGREDIENT>},
    {"GoalLayers", G::Goal, "map_goal_blocks", "", "Clear the layers",
     "Match fruit on the covered squares\nuntil not one layer is left.", HasGoal<Target::BLOCKS>},
    {"Timed", G::Limit, "map_goal_time", "", "Against the clock",
     "The seconds count down, not your\nmoves: meet the goal before they end.", Timed},
    {"Layer", G::Obstacle, "layer_1", "square_light", "Cover layer",
     "Clear a fruit standing on it\nand the layer peels away.", HasLayers<SquareTypes::BLOCK>},
    {"DoubleLayer", G::Obstacle, "layer_2", "square_light", "Double layer",
     "Two layers: clear fruit on it twice\nto peel them both away.",
     HasLayers<SquareTypes::DOUBLEBLOCK>},
    {"Cage", G::Obstacle, "cage", "item_2", "Cage",
     "A caged fruit cannot be swapped:\nmatch it in a line to break the cage.",
     HasObstacle<SquareTypes::WIREBLOCK>},
    {"SolidBlock", G::Obstacle, "solid_block", "", "Solid block",
     "Match right beside it, or fire a\nstriped fruit through it, to break it.",
     HasObstacle<SquareTypes::SOLIDBLOCK>},
    {"Undestroyable", G::Obstacle, "undestroyable_block", "", "Stone",
     "Nothing breaks it and nothing falls\npast it: make your matches around it.",
     HasObstacle<SquareTypes::UNDESTROYABLE>},
    {"Thriving", G::Obstacle, "thriving_block", "", "Spreading block",
     "It grows after a move that breaks\nnone: match beside it to break it.",
     HasObstacle<SquareTypes::THRIVING>},
    // Crates and jam.
    {"Crate", G::Obstacle, "crate_3", "", "Crate",
     "Three hits break it: match beside it,\nor fire a striped fruit through it.",
     HasObstacle<SquareTypes::CRATE>},
    {"Jam", G::Obstacle, "item_3", "jam", "Jam",
     "Match the fruit on it to clear it;\nit spreads after a move that clears none.",
     HasLayers<SquareTypes::JAM>},
    {"Portal", G::Obstacle, "portal_entry", "item_2", "Portal",
     "Fruit that drops into a ring comes out\nof the ring of the same colour.", HasPortal},
    {"Belt", G::Obstacle, "belt_straight", "", "Conveyor belt",
     "After each move it carries its fruit\none step: match where they will land.", HasBelts},
};

}  // namespace

// The squares are a view and not a copy, so the facts hold only while the cells they were taken
// from stay in place.
LevelFacts LevelFacts::Of(const LevelManager& lm) {
    return {lm.target, lm.limitType, lm.levelSquaresFile};
}

LevelFacts LevelFacts::Of(const LevelData& data) {
    return {data.target, data.limitType, data.levelSquaresFile};
}

std::span<const MeetingKind> MeetingKinds() {
    return kKinds;
}

// A timed fruit level with a cage gives GoalCollect, Timed and Cage, in that order.
std::vector<const MeetingKind*> KindsIn(const LevelFacts& level) {
    std::vector<const MeetingKind*> kinds;
    for (const MeetingKind& k : kKinds)
        if (k.in(level)) kinds.push_back(&k);
    return kinds;
}

const MeetingKind* FindMeetingKind(std::string_view name) {
    for (const MeetingKind& k : kKinds)
        if (k.name == name) return &k;
    return nullptr;
}

}  // namespace vo
