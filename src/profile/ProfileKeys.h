// Every key the game keeps in the preference store, spelled exactly as stored (the misspelt
// "Lauched" included: renaming a key would lose every player's progress). Keys built from a level
// number or a boost kind are made by the functions below.
#pragma once

#include <string>
#include <string_view>

#include "board/BoardTypes.h"

namespace vo::PrefKeys {

inline constexpr std::string_view Lauched = "Lauched";  // int: 1 once the first launch is done
inline constexpr std::string_view Coins = "Coins";      // int
inline constexpr std::string_view Lifes = "Lifes";      // int
inline constexpr std::string_view RestLifeTimer = "RestLifeTimer";  // float, seconds
inline constexpr std::string_view DateOfExit = "DateOfExit";        // string, DateTime text form
inline constexpr std::string_view Music = "Music";                  // int, 0 or 1
inline constexpr std::string_view Sound = "Sound";                  // int, 0 or 1
inline constexpr std::string_view OpenLevel = "OpenLevel";          // int
inline constexpr std::string_view LastUnlock = "LastUnlock";        // int
inline constexpr std::string_view NextToPlay = "NextToPlay";        // int
inline constexpr std::string_view OpenLevelTest = "OpenLevelTest";  // int
inline constexpr std::string_view Rated = "Rated";                  // int, 0 or 1
inline constexpr std::string_view interstitialTime = "interstitialTime";  // int, 0 or 1

// The player's comfort options and the window, kept by the game itself (docs/preferences.md).
inline constexpr std::string_view ReduceMotion = "ReduceMotion";  // int, 0 or 1
inline constexpr std::string_view GameSpeed = "GameSpeed";        // int, 0 normal, 1 relaxed
inline constexpr std::string_view TapToSwap = "TapToSwap";        // int, 0 or 1
inline constexpr std::string_view WindowWidth = "WindowWidth";    // int, window pixels
inline constexpr std::string_view WindowHeight = "WindowHeight";  // int, window pixels
inline constexpr std::string_view Fullscreen = "Fullscreen";      // int, 0 or 1

// "Level.{0:000}.StarsCount": the level number padded to at least three digits
// (7 gives "Level.007.StarsCount", 1234 gives "Level.1234.StarsCount").
std::string LevelStars(int level);
// "Score" followed by the level number in plain decimal ("Score12").
std::string Score(int level);
// "Met." followed by the name of a goal, limit or obstacle kind ("Met.Cage"): int 1 once its
// first-meeting hint has been shown.
std::string Met(std::string_view kind);
// The stock key of a boost kind: its enumeration name ("Colorful_bomb"). Empty for
// BoostType::None and for values outside the enumeration, which have no stock.
std::string_view Boost(BoostType type);

}  // namespace vo::PrefKeys
