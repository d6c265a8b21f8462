// Every picture, animation and sound of the game is made by code at start-up. RegisterArt puts
// them into the world under the names below; the rest of the game only ever looks them up by name.
//
// Sprites (pixelsPerUnit 100 unless noted; the board is laid out in units of 1.2 per square):
//   board:  "item_0".."item_5" plain fruit (160 px), "item_<c>_h" / "item_<c>_v" striped,
//           "item_<c>_package", "item_bomb", "ingredient_1", "ingredient_2", "bonus_5sec",
//           "square_light", "square_dark" (120 px), "layer_1", "layer_2", "cage", "solid_block",
//           "undestroyable_block", "thriving_block", "outline_edge", "outline_inner_corner",
//           "outline_outer_corner", "arrow_ingredient", "explosion", "stripes_effect", "spark"
//           "selection_ring" (160 px, round a fruit chosen by a tap)
//           (bonus_5sec is 64 px at pixelsPerUnit 200; the frame pieces are laid out as noted in
//           TileArt.cpp; explosion, stripes_effect and spark are near white, for tinting)
//   screens: "background_main", "background_game" (720 x 1280 at pixelsPerUnit 100)
//   interface (canvas pixels): "panel" (440 x 520), "panel_dark" (480 x 140), "button_green",
//           "button_orange", "button_blue", "button_red" (300 x 110, white labels read on them),
//           "button_round" (120), "icon_heart", "icon_coin", "icon_star", "icon_star_empty",
//           "icon_lock", "icon_sound", "icon_music", "icon_off", "icon_pause", "icon_close",
//           "icon_settings", "icon_share", "icon_play", "icon_moves", "icon_time", "icon_more",
//           "icon_rate", "icon_exit" (96 each)
//   help:   "tutorial_hand" (160 x 220, fingertip near the top-left corner), "tutorial_dim"
//           (a white square one unit wide, pixelsPerUnit 8), "tutorial_page_1".."tutorial_page_3"
//           (600 x 224)
//   shops:  "coin_pack_1".."coin_pack_4" (170 x 150), "life_refill" (220), "boost_moves",
//           "boost_time", "boost_bomb", "boost_hand", "boost_mix" (128)
// Sounds: the effect clips "click", "swish_0", "swish_1", "drop_0".."drop_2", "alert", "timeOut",
//   "star_0".."star_2", "gameOver_0", "gameOver_1", "cash", "destroy_0".."destroy_2",
//   "boostBomb", "boostColorReplace", "explosion", "getStarIngr", "strippedExplosion",
//   "destroyPackage", "colorBombExpl", "appearStipedColorBomb", "appearPackage", "block_destroy",
//   "wrongMatch", "noMatch", "complete_0", "complete_1", and the music tracks "music_0" (map and
//   menus) and "music_1" (levels), 16-second seamless loops. All 44.1 kHz mono, peaks below 0.9.
// Animations: the animator controllers for items, explosions, windows and banners are in
//   art/Animations.h.
#pragma once

#include <cstdint>
#include <memory>

#include "art/FruitColors.h"
#include "platform/Animator.h"
#include "platform/Math.h"

namespace vo {

class World;

namespace art {

// Registers every sprite and sound clip of the game. Painting and synthesis are lazy: a headless
// world never pays for them.
void RegisterArt(World& world);

// How many pictures this thread has painted and clips it has synthesized. Registration alone
// leaves both unchanged, which is what keeps a headless world cheap.
struct ArtCounters {
    uint64_t painted = 0;
    uint64_t synthesized = 0;
};
ArtCounters Counters();

}  // namespace art
}  // namespace vo
