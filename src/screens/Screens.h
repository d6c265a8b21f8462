// Registers the game's two screens, "main" and "game", on a world.
#pragma once

namespace vo {
class World;
namespace screens {
void RegisterScreens(World& world);
}  // namespace screens
}  // namespace vo
