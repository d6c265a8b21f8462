// A headless game as the binary starts it: shipped data, every picture name and both screens.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "art/Art.h"
#include "map/LevelsMap.h"
#include "map/MapLevel.h"
#include "platform/Camera.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Screens.h"

namespace vo::gametest {

inline void PrepareGame(HeadlessPlatform& hp) {
    hp.world.resources.dataDir = std::filesystem::path(VO_SOURCE_DIR) / "data";
    art::RegisterArt(hp.world);
    screens::RegisterScreens(hp.world);
}

// The shipped level with low star thresholds, so a scripted player that only takes the move
// search's hints reaches the win whatever the seed: the road is under test, not the bot.
inline void LowerLevelStars(HeadlessPlatform& hp, int level) {
    const std::string path = "Levels/" + std::to_string(level);
    std::optional<std::string> text = hp.world.resources.LoadText(path);
    const std::string key = "STARS ";
    const size_t at = text ? text->find(key) : std::string::npos;
    if (at == std::string::npos) return;
    const size_t end = text->find('\n', at);
    text->replace(at, end - at, key + "300/600/900");
    hp.world.resources.SetText(path, *text);
}

inline Vec2 ScreenPointOf(const MapLevel* marker) {
    return Camera::main()->WorldToScreenPoint(marker->transform().position()).xy();
}

// A player's tap on a map marker and on the start window's Play; false when a step is missing.
inline bool StartLevelFromMap(HeadlessPlatform& hp, int number) {
    MapLevel* marker = LevelsMap::GetLevel(number);
    if (!marker) return false;
    hp.Tap(ScreenPointOf(marker));
    hp.Advance(0.5);
    if (!hp.world.Find("CanvasGlobal/MenuPlay")) return false;
    return hp.TapButton("CanvasGlobal/MenuPlay/Image/Play");
}

}  // namespace vo::gametest
