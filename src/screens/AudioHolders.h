// The game's two sound players, made by each screen: "SoundBase" for effects and "Music" for the
// looping tune. The first pair survives every screen change; the copies later screens make remove
// themselves.
#pragma once

namespace vo {

class World;

namespace screens {

void MakeAudioHolders(World& world);

}  // namespace screens
}  // namespace vo
