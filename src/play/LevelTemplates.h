// Every template a level's board needs, from the three layers that make them: the destruction
// effects (match/), the boost effects (play/) and the board's own squares, items and obstacles
// (board/). The level screen, the board lab and the tests register them before a level
// controller wakes, since it fills its explosion pool from them.
#pragma once

namespace vo {

class World;

// Sprites are looked up by name, so call it after the art is registered.
void RegisterLevelTemplates(World& world);

}  // namespace vo
