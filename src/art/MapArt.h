// The pictures of the level map, registered by name like the rest of the art and painted only
// when a back end draws them.
//
// World sprites (pixelsPerUnit 100; a section is 7.2 x 16 units):
//   "map_section_0".."map_section_19" the orchard ground of a section (720 x 1600), one per
//   section, used in turn past the twentieth;
//   "map_path_stone" one stepping stone of the path; "map_tree_apple", "map_tree_pear",
//   "map_tree_cherry", "map_tree_plum", "map_tree_lemon", "map_tree_autumn", "map_bush",
//   "map_flowers", "map_flowers_white", "map_flowers_blue", "map_flowers_fire" what grows
//   beside it;
//   "map_marker_open", "map_marker_current", "map_marker_shade" (laid over a locked marker),
//   "map_lock", "map_star", "map_stars_0".."map_stars_3", "map_digit_0".."map_digit_9",
//   "map_goal_score", "map_goal_collect", "map_goal_ingredient", "map_goal_blocks",
//   "map_goal_time", "map_character".
// Interface sprites (canvas pixels): "map_arrow" (pointing right), "map_dot",
//   "map_dot_selected", "map_page_card".
#pragma once

namespace vo {

class World;

namespace art {

// How many section grounds there are ("map_section_0" and on).
inline constexpr int kMapGroundKinds = 20;

void RegisterMapArt(World& world);

// The two halves of the map's art: the ground and what grows on it, and the markers, badges,
// figure and section bar.
void RegisterMapGroundArt(World& world);
void RegisterMapMarkerArt(World& world);

}  // namespace art
}  // namespace vo
