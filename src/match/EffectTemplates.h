// The board's effect templates: the pooled item explosion, the package firework, the colour
// replace flash and the line-clear stripe. The game screen registers them once per world.
#pragma once

namespace vo {

class World;

// Registers "Prefabs/Effects/ItemExpl", "Prefabs/Effects/Firework", "Prefabs/Effects/Replace" and
// "Prefabs/Effects/Stripes".
void RegisterEffectTemplates(World& world);

}  // namespace vo
