// A device for map tests: a headless game with the profile, a camera and the level map laid out
// over a given number of level texts, and helpers to find and tap markers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "art/Art.h"
#include "common/LevelText.h"
#include "map/LevelsMap.h"
#include "map/MapLevel.h"
#include "map/ScrollSnapRect.h"
#include "map/WaypointsMover.h"
#include "platform/Camera.h"
#include "platform/headless/HeadlessPlatform.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"
#include "screens/MapLayout.h"
#include "screens/ScreenParts.h"

namespace vo::test {

// A 9 x 9 level text with the given goal ("MODE") and limit kind ("LIMIT kind/amount").
inline std::string GoalLevel(int mode = 0, int limit = 0) {
    return LevelText(PlainSquares(9, 9), "MODE " + std::to_string(mode) + "\nLIMIT " +
                                             std::to_string(limit) +
                                             "/20\nCOLOR LIMIT 5\nSTARS 100/200/300\n");
}

// Stars stored for levels 1, 2, ... in one line: a digit (or "-n" for a negative count) per
// level, "." for no stored value: "3 1 . 2".
inline PrefMap StoredStars(const std::string& row) {
    PrefMap out;
    out.emplace("Lauched", 1);
    int level = 0;
    size_t i = 0;
    while (i < row.size()) {
        if (row[i] == ' ') {
            ++i;
            continue;
        }
        ++level;
        size_t end = row.find(' ', i);
        if (end == std::string::npos) end = row.size();
        const std::string cell = row.substr(i, end - i);
        if (cell != ".") out.emplace(PrefKeys::LevelStars(level), std::stoi(cell));
        i = end;
    }
    return out;
}

class MapDevice {
  public:
    explicit MapDevice(int levels = 23, PrefMap stored = {{"Lauched", 1}}, bool profile = true)
        : store(std::make_shared<MemoryPrefsBackend>()) {
        store->stored = std::move(stored);
        hp = std::make_unique<HeadlessPlatform>(1, store);
        World& w = hp->world;
        w.resources.dataDir = "/nonexistent-data-folder";
        for (int n = 1; n <= levels; ++n)
            w.resources.SetText("Levels/" + std::to_string(n), GoalLevel());
        art::RegisterArt(w);
        camera = screens::MakeCamera(w, 5.3f);
        if (profile) w.CreateObject("InitScript")->AddComponent<InitScript>();
    }

    LevelsMap* Build() {
        map = screens::BuildLevelsMap(hp->world, nullptr);
        hp->Step();  // first frame: the scroller opens its page and shows its sections
        return map;
    }

    World& world() { return hp->world; }
    MapLevel* Marker(int n) const { return LevelsMap::GetLevel(n); }
    WaypointsMover* Mover() const { return map->WaypointsMover.Get(); }
    ScrollSnapRect* Pager() const { return ScrollSnapRect::instance; }
    Vec2 ScreenOf(Vec3 p) const { return camera->WorldToScreenPoint(p).xy(); }
    Vec3 CameraAt() const { return camera->transform().position(); }
    void TapLevel(int n) { hp->Tap(ScreenOf(Marker(n)->transform().position())); }
    int StoredInt(const std::string& key, int def = -999) const {
        auto it = store->stored.find(key);
        return it != store->stored.end() && std::holds_alternative<int>(it->second)
                   ? std::get<int>(it->second)
                   : def;
    }
    // The markers as a player reads them: "L" locked, else the number of stars shown; "*" marks
    // the current level.
    std::string Reading() const {
        std::string out;
        for (MapLevel* m : LevelsMap::GetMapLevels()) {
            if (!out.empty()) out += ' ';
            if (m->Current && m->Current->activeSelf()) out += '*';
            if (m->Lock && m->Lock->activeSelf()) {
                out += 'L';
                continue;
            }
            int shown = 0;
            for (auto* s : {&m->Star1, &m->Star2, &m->Star3})
                if (*s && (*s)->activeSelf()) ++shown;
            out += std::to_string(shown);
        }
        return out;
    }

    std::shared_ptr<MemoryPrefsBackend> store;
    std::unique_ptr<HeadlessPlatform> hp;
    Camera* camera = nullptr;
    LevelsMap* map = nullptr;
};

}  // namespace vo::test
