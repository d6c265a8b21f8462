// The level map: works out which levels are locked, shows each marker's stars and the current
// level, places and walks the character, and turns a tap on an unlocked marker into the
// LevelSelected event (the profile opens the level from it). One instance, reached through the
// class-wide operations below; progress lives in the preference store.
//
//   LevelsMap::LevelSelected.Add([](Object*, const LevelReachedEventArgs& e) { ... e.Number ... });
//   LevelsMap::CompleteLevel(5, 3);   // keeps the best star count
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BoardTypes.h"
#include "map/IMapProgressManager.h"
#include "map/LevelReachedEventArgs.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace vo {

class MapCamera;
class MapLevel;
class WaypointsMover;

class LevelsMap : public Component {
  public:
    using LevelEvent = Event<Object*, const LevelReachedEventArgs&>;

  private:
    struct ClassState {
        LevelsMap* instance_ = nullptr;
        LevelEvent LevelSelected;
        LevelEvent LevelReached;
        std::unique_ptr<IMapProgressManager> progress;  // null: the stored stars
    };

  public:
    bool IsGenerated = false;
    std::string MapLevelPrefab = "Prefabs/MapLevel";       // the marker laid out per level
    std::string CharacterPrefab = "Prefabs/MapCharacter";  // the character figure
    int Count = 10;
    Ref<vo::WaypointsMover> WaypointsMover;
    Ref<MapLevel> CharacterLevel;
    vo::TranslationType TranslationType = vo::TranslationType::Walk;
    bool StarsEnabled = true;
    vo::StarsType StarsType = vo::StarsType::Separated;
    bool ScrollingEnabled = true;
    Ref<vo::MapCamera> MapCamera;
    bool IsClickEnabled = true;
    bool IsConfirmationEnabled = false;

    // An unlocked marker was chosen.
    static constexpr ClassWide<&ClassState::LevelSelected> LevelSelected{};
    // The character arrived at a level.
    static constexpr ClassWide<&ClassState::LevelReached> LevelReached{};

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static LevelsMap* instance();

    // Markers shown on the map (hidden sections left out), in ascending Number.
    static std::vector<MapLevel*> GetMapLevels();
    static MapLevel* GetLevel(int number);
    static bool IsLevelLocked(int number);
    // The stored star count of a level, read as 0 to 3 whatever the store holds.
    static int StoredStars(int number);
    static void UpdateMapLevels();
    static void Reset();
    static void SetCameraToCharacter();
    static void PlaceCharacterToLastUnlockedLevel();
    static void GoToLevel(int number);
    static void OnLevelSelected(int number);
    static void CompleteLevel(int number);
    static void CompleteLevel(int number, int starsCount);
    static void ClearAllProgress();
    static void OverrideMapProgressManager(std::unique_ptr<IMapProgressManager> manager);
    static IMapProgressManager& progress();
    static bool IsStarsEnabled();
    static bool GetIsClickEnabled();
    static bool GetIsConfirmationEnabled();
    static void SetStarsEnabled(bool enabled);
    static void SetStarsType(vo::StarsType type);

  private:
    void TeleportToLevelInternal(int number, bool isQuietly);
    void WalkToLevelInternal(int number);
    void RaiseLevelReached(int number);
    static void CompleteLevelInternal(int number, int starsCount);

    static constexpr ClassWide<&ClassState::instance_> instance_{};
    static constexpr ClassWide<&ClassState::progress> progress_{};
};

}  // namespace vo
