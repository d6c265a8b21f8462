// The effect templates of the boosts used on the board: "Prefabs/Effects/bomb" (Bomb),
// "Prefabs/Effects/random_color_item" (Random_color), each carrying a BoostAnimation driven by its
// animator, and "Prefabs/Effects/CircleExpl", the ring of light of a recolouring.
#pragma once

namespace vo {

class World;

// Sprites are looked up by name, so call it after the art is registered.
void RegisterBoostTemplates(World& world);

}  // namespace vo
