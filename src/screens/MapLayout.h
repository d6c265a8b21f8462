// Lays out the level map of the "game" screen: one marker per shipped level on a tall orchard
// picture cut into sections of ten levels, the winding path through them, the character, the map
// camera, and the paged section bar with its arrows and indicator dots. Returns the map root.
//
//   LevelsMap* map = screens::BuildLevelsMap(world, nullptr);   // the map is shown at once
#pragma once

#include <string>

#include "platform/Math.h"

namespace vo {

class GameObject;
class LevelsMap;
class World;

namespace screens {

inline constexpr int kLevelsPerSection = 10;
inline constexpr float kMapWidth = 7.2f;     // world units, a little wider than the view
inline constexpr float kSectionHeight = 16;  // world units per section picture
// How far the map reaches above its last section: the top bar's height and a little, so the last
// levels scroll out from under it.
inline constexpr float kTopRoom = 1.5f;

LevelsMap* BuildLevelsMap(World& world, GameObject* parent);

// Where the character stands at a level (numbers from 1), relative to the map root.
Vec3 MapLevelPosition(int number);
// The number of map sections for a number of levels.
int MapSectionCount(int levels);
// The name shown on a section's page.
std::string MapSectionName(int section);

}  // namespace screens
}  // namespace vo
