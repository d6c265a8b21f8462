// The things a level can ask of a player for the first time: each goal, timed play and each
// obstacle on the squares, with the picture and the sentence of its first-meeting hint and the
// test that finds it in a level. One row a kind: a new board mechanic gets its hint by a row in
// MeetingKinds.cpp, and the hint window, its preference key and the tests pick the row up.
//
//   for (const MeetingKind* k : KindsIn(LevelFacts::Of(*LevelManager::THIS)))
//       if (!Met(*k)) ...;
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardTypes.h"

namespace vo {

class LevelManager;
struct LevelData;

// What the tests of the kinds read of a level: its goal, its limit and its cells.
struct LevelFacts {
    Target target = Target::SCORE;
    LIMIT limitType = LIMIT::MOVES;
    std::span<const SquareBlocks> squares;

    static LevelFacts Of(const LevelManager& lm);  // the level loaded into the controller
    static LevelFacts Of(const LevelData& data);   // a level file as read
};

enum class MeetingGroup { Goal, Limit, Obstacle };

struct MeetingKind {
    std::string_view name;  // for the preference key "Met.<name>" and the row "Row<name>"
    MeetingGroup group;
    std::string_view picture;  // the art's sprite
    std::string_view under;    // a sprite drawn beneath it (a fruit in the cage), or none
    std::string_view title;
    std::string_view sentence;  // how to beat it; "\n" where its two lines part
    bool (*in)(const LevelFacts&);
};

// Every kind, goals first, in the order the hint lists them.
std::span<const MeetingKind> MeetingKinds();
// The kinds a level has, in that order.
std::vector<const MeetingKind*> KindsIn(const LevelFacts& level);
// The kind of that name, or none.
const MeetingKind* FindMeetingKind(std::string_view name);

}  // namespace vo
