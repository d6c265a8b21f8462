// Where the profile finds the game's two sound players without depending on the audio holders'
// classes: each is the AudioSource on an object with a fixed name. The holders put their player
// there; when one is missing (a test world, a screen without audio) the profile simply skips it.
#pragma once

#include <string_view>

namespace vo {

class AudioSource;
class World;

namespace AudioPlayers {

inline constexpr std::string_view kMusicObject = "Music";      // the looping background music
inline constexpr std::string_view kSoundObject = "SoundBase";  // one-shot effects

// Names of the tunes of the map and menus and of the levels, and of the coin-spend effect, as the
// art registers them.
inline constexpr std::string_view kMenuTune = "music_0";
inline constexpr std::string_view kLevelTune = "music_1";
inline constexpr std::string_view kCashClip = "cash";

// The AudioSource on the first object of that name (survivors first, inactive ones included), or
// null. Objects of the same name without an AudioSource (a settings button called "Music") are
// passed over.
AudioSource* Find(World& world, std::string_view objectName);

}  // namespace AudioPlayers
}  // namespace vo
