// Pieces of the level map layout, shared by its two source files.
#pragma once

#include <vector>

#include "platform/Ref.h"

namespace vo {

class GameObject;
class LevelsMap;
class MapSectionView;
class World;

namespace screens {

// The marker and character templates ("Prefabs/MapLevel", "Prefabs/MapCharacter").
void RegisterMapTemplates(World& world);

// The section bar under the map: one page per section, arrows and indicator dots. Hooks the
// scroller and the indicator strip into `view`.
void BuildMapPager(World& world, LevelsMap& map, const std::vector<Ref<GameObject>>& sections,
                   MapSectionView& view);

}  // namespace screens
}  // namespace vo
