// The templates of the board: squares, items, cover layers, obstacles, the ingredient exit arrow
// and the time-bonus badge, registered under their "Prefabs/..." paths. The destruction effects
// (match/EffectTemplates.h) and the boost effects (play/BoostTemplates.h) come with them in
// RegisterLevelTemplates (play/LevelTemplates.h).
#pragma once

namespace vo {

class World;

// Drawing orders of the board, back to front. Within one order, nearer objects (lower z) are
// drawn on top.
namespace board_order {
inline constexpr int kSquare = 0;   // squares and the first cover layer
inline constexpr int kOutline = 1;  // outline, second cover layer, exit arrows
inline constexpr int kItem = 2;
inline constexpr int kObstacle = 3;  // cages and blocks stand in front of items; the time badge
inline constexpr int kDebris = 4;
inline constexpr int kEffect = 5;
}  // namespace board_order

// Registers every board template with the world's resources. Sprites are looked up by name, so
// call it after the art is registered.
void RegisterBoardTemplates(World& world);

}  // namespace vo
