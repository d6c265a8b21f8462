// New levels from a seed: a board outline of one of several families (most of them the same
// mirrored left to right), obstacles at the densities asked for, a goal whose counts fit the board,
// and a first guess at the limit and the stars for the tuner to correct. Every board it makes keeps
// three promises that the level checker cannot see on its own: the squares are one piece, every
// square an item can stand on lies on a row or column of three such squares (so it can be part of a
// line), and every such square can be reached by a falling item even if no block above it ever
// breaks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/BoardTypes.h"

namespace vo::tools {

// Densities are shares of the board's squares, 0 to 1.
struct ObstacleMix {
    double layer = 0, layer2 = 0;  // one or two cover layers
    double cage = 0, solid = 0, undestroyable = 0, thriving = 0;
    double crate = 0;  // three hits to break, a solid block's square otherwise
    double jam = 0;    // a spreading cover under the fruit; on a layers goal it counts as one
    bool HasLayers() const { return layer > 0 || layer2 > 0; }
    bool HasCover() const { return HasLayers() || jam > 0; }
};

// "NAME:DENSITY,NAME:DENSITY..." with the names layer, layer2, cage, solid, undestroyable,
// thriving, crate and jam; an empty text is no obstacles. None, with a sentence in `error`, for
// anything else or densities that leave the board no room.
std::optional<ObstacleMix> ParseObstacles(std::string_view list, std::string& error);

// The families of board outline. `Mirrored` is the first one there was: the whole rectangle,
// corners cut off, a few holes inside or a notch in the top edge, all mirrored left to right. The
// others give a board a character of its own: a corner-to-corner cut (`Diagonal`), a hollow in the
// middle (`Ring`), a row of holes that splits the board into an upper island feeding a lower one
// (`Islands`), a top edge that steps down from one side to the other (`Stepped`), bites out of
// the edges with no mirror at all (`Asymmetric`) and hole pillars that cut the board into
// columns (`Columns`). Diagonal, stepped and asymmetric boards place their obstacles without a
// mirror too.
enum class OutlineFamily { Mirrored, Diagonal, Ring, Islands, Stepped, Asymmetric, Columns };

inline constexpr std::array<std::string_view, 7> kOutlineNames = {
    "mirrored", "diagonal", "ring", "islands", "stepped", "asymmetric", "columns"};

std::string_view OutlineName(OutlineFamily family);
// A family by its name in kOutlineNames; none for anything else.
std::optional<OutlineFamily> ParseOutline(std::string_view name);
// Whether boards of the family are the same mirrored left to right, obstacles included.
bool MirroredFamily(OutlineFamily family);

struct GeneratorSettings {
    Target goal = Target::SCORE;
    int cols = 9, rows = 9;
    int colours = 5;
    OutlineFamily outline = OutlineFamily::Mirrored;
    ObstacleMix obstacles;
    bool timed = false;  // a limit in seconds instead of moves
    // Loops of six conveyor belts (two rows of three) and portal pairs, each from the foot of
    // one column to the head of another.
    int belts = 0, portals = 0;
    // A collect level's fruits per slot (the second 0: one kind of fruit) or an ingredients
    // level's ingredients per slot; both 0: drawn to fit the board.
    std::array<int, 2> counts{0, 0};
};

inline constexpr int kLeastSide = 5;
inline constexpr int kLeastColours = 4;
inline constexpr int kMostCollect = 500;     // fruits of one kind a collect goal may ask for
inline constexpr int kMostIngredients = 10;  // ingredients of one kind
inline constexpr int kMostBelts = 4, kMostPortals = 3;

// Why these settings cannot make a level (a board too small or too large, a colour count the
// game does not draw, obstacles the goal does not allow); empty when they can.
std::string SettingsProblem(const GeneratorSettings& settings);

struct GeneratedLevel {
    std::string text;     // the level file
    std::string summary;  // what it holds, in a few words
};

// One level: the same settings and seed give the same text. None when no board that keeps the
// promises could be found for these settings.
std::optional<GeneratedLevel> GenerateLevel(const GeneratorSettings& settings, uint64_t seed);

}  // namespace vo::tools
