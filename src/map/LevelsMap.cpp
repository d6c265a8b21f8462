/*
 * Runs the level map through one registered instance that the class-wide calls act on. Locks are
 * not stored: each is worked out from the stars of the level before, read through progress(). A
 * tap enters at OnLevelSelected, which raises LevelSelected, may record the level and, unless
 * confirmation is on, moves the character through GoToLevel. A teleport that is not quiet and a
 * finished walk both end in RaiseLevelReached. Markers hold the state last pushed to them, so
 * UpdateMapLevels has to run after stars change or other sections are shown.
 */
#include "map/LevelsMap.h"

#include <algorithm>
#include <string>

#include "map/MapCamera.h"
#include "map/MapLevel.h"
#include "map/PreferenceMapProgressManager.h"
#include "map/WaypointsMover.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/World.h"
#include "profile/ProfileKeys.h"

namespace vo {

namespace {

// The level start window and the two shops: while one is open the map does not take a new
// current level.
bool SelectionWindowShown(const World& world) {
    GameObject* root = world.Find("CanvasGlobal");
    // Without this canvas no window counts as shown, so a chosen level is still recorded.
    if (!root) return false;
    for (const char* name : {"MenuPlay", "GemsShop", "LiveShop"})
        if (GameObject* w = root->transform.Find(name); w && w->activeInHierarchy()) return true;
    return false;
}

}  // namespace

void LevelsMap::Awake() {
    instance_ = this;
}

void LevelsMap::OnDestroy() {
    // If another map has woken since, it owns the slot, and clearing it here would leave that map
    // unreachable.
    if (instance_ == this) instance_ = nullptr;
}

void LevelsMap::OnEnable() {
    if (!IsGenerated) return;
    UpdateMapLevels();
    SetCameraToCharacter();
}

LevelsMap* LevelsMap::instance() {
    return instance_;
}

// Creates the preference store on first use, so passing null to OverrideMapProgressManager brings
// that store back at the next call. The reference lasts only until the manager is replaced.
IMapProgressManager& LevelsMap::progress() {
    std::unique_ptr<IMapProgressManager>& p = progress_.get();
    if (!p) p = std::make_unique<PreferenceMapProgressManager>();
    return *p;
}

void LevelsMap::OverrideMapProgressManager(std::unique_ptr<IMapProgressManager> manager) {
    progress_ = std::move(manager);
}

// Searches the hierarchy anew on each call. Markers being destroyed are dropped so that no caller
// updates a dying object, and the stable sort keeps markers with the same Number in the order
// found, which makes GetLevel return the first of them.
std::vector<MapLevel*> LevelsMap::GetMapLevels() {
    std::vector<MapLevel*> out;
    if (!instance_) return out;
    instance_->gameObject()->GetComponentsInChildren(out, false);
    std::erase_if(out, [](MapLevel* m) { return m->gameObject()->isDestroying(); });
    std::stable_sort(out.begin(), out.end(),
                     [](const MapLevel* a, const MapLevel* b) { return a->Number < b->Number; });
    return out;
}

MapLevel* LevelsMap::GetLevel(int number) {
    for (MapLevel* m : GetMapLevels())
        if (m->Number == number) return m;
    return nullptr;
}

int LevelsMap::StoredStars(int number) {
    // A save edited by hand can hold any number here; the map only knows none to three stars.
    return std::clamp(progress().LoadLevelStarsCount(number), 0, 3);
}

// Levels below 2 are open, and that includes zero and negative numbers, so callers that need a
// real level must check the range themselves. With stars 2, 1, 0 on levels 1 to 3, level 3 is open
// and level 4 is locked.
bool LevelsMap::IsLevelLocked(int number) {
    if (number < 2) return false;
    return StoredStars(number - 1) == 0;
}

void LevelsMap::UpdateMapLevels() {
    for (MapLevel* m : GetMapLevels())
        m->UpdateState(StoredStars(m->Number), IsLevelLocked(m->Number), m->Number);
}

void LevelsMap::Reset() {
    UpdateMapLevels();
    SetCameraToCharacter();
}

void LevelsMap::SetCameraToCharacter() {
    if (!instance_) return;
    vo::MapCamera* camera = instance_->MapCamera.Get();
    vo::WaypointsMover* mover = instance_->WaypointsMover.Get();
    if (!camera || !mover) return;
    // The figure's own position is used, not the pivot of CharacterLevel, because the two differ
    // during a walk.
    camera->SetPosition(mover->transform().position().xy());
}

void LevelsMap::PlaceCharacterToLastUnlockedLevel() {
    if (!instance_) return;
    int n = 0;
    // The highest open marker wins. With stars on levels 1 and 2 only, markers 1 to 3 are open and
    // n becomes 3. The quiet teleport below raises no LevelReached and loads no screen.
    for (MapLevel* m : GetMapLevels())
        if (!IsLevelLocked(m->Number)) n = std::max(n, m->Number);
    if (n == 0) {
        Debug::Log("No open level on the map to place the character at.");
        return;
    }
    Debug::Log("new unlock level " + std::to_string(n));
    PlayerPrefs::SetInt(PrefKeys::NextToPlay, n);
    instance_->TeleportToLevelInternal(n, true);
}

void LevelsMap::GoToLevel(int number) {
    if (!instance_) return;
    switch (instance_->TranslationType) {
        case vo::TranslationType::Teleportation:
            instance_->TeleportToLevelInternal(number, false);
            break;
        case vo::TranslationType::Walk:
            instance_->WalkToLevelInternal(number);
            break;
    }
}

void LevelsMap::OnLevelSelected(int number) {
    if (!instance_) return;
    if (!LevelSelected.empty() && !IsLevelLocked(number)) {
        LevelSelected.Invoke(instance_, LevelReachedEventArgs{number});
        // This check comes after the event because a handler may open one of the windows or
        // destroy the map. Nothing is recorded while a window is open or when LevelSelected has no
        // handler.
        if (instance_ && !SelectionWindowShown(instance_->world())) {
            PlayerPrefs::DeleteKey(PrefKeys::LastUnlock);
            PlayerPrefs::SetInt(PrefKeys::LastUnlock, number);
        }
    }
    // A handler may have closed the map.
    if (instance_ && !instance_->IsConfirmationEnabled) GoToLevel(number);
}

void LevelsMap::TeleportToLevelInternal(int number, bool isQuietly) {
    MapLevel* level = GetLevel(number);
    if (!level) {
        Debug::Log("Can't jump to level number " + std::to_string(number) + ": not on the map.");
        return;
    }
    if (IsLevelLocked(number)) {
        Debug::Log("Can't jump to locked level number " + std::to_string(number) + ".");
        return;
    }
    if (vo::WaypointsMover* mover = WaypointsMover.Get())
        mover->transform().SetPosition(level->PathPivot);
    // Set before the event, so LevelReached handlers already see the new level. It is set even
    // when there is no mover to place.
    CharacterLevel = level;
    if (!isQuietly) RaiseLevelReached(number);
}

void LevelsMap::WalkToLevelInternal(int number) {
    MapLevel* level = GetLevel(number);
    if (!level) {
        Debug::Log("Can't go to level number " + std::to_string(number) + ": not on the map.");
        return;
    }
    if (IsLevelLocked(number)) {
        Debug::Log("Can't go to locked level number " + std::to_string(number) + ".");
        return;
    }
    vo::WaypointsMover* mover = WaypointsMover.Get();
    MapLevel* from = CharacterLevel.Get();
    if (!mover || !from) {
        // Nowhere to walk from yet: the character appears at the level.
        TeleportToLevelInternal(number, false);
        return;
    }
    // The map or the marker may be gone by the time the walk ends, so the callback holds Refs, not
    // plain pointers.
    Ref<LevelsMap> self = this;
    Ref<MapLevel> target = level;
    mover->Move(from->PathPivot, level->PathPivot, [self, target, number] {
        LevelsMap* map = self.Get();
        if (!map) return;
        map->RaiseLevelReached(number);
        // Tested again because the screen change or a handler in RaiseLevelReached may have
        // destroyed the map. Until this line CharacterLevel still names the level the walk began
        // at.
        if (self) self->CharacterLevel = target;
    });
}

void LevelsMap::RaiseLevelReached(int number) {
    if (MapLevel* level = GetLevel(number); level && !level->ScreenName.empty())
        world().LoadScreen(level->ScreenName);
    if (!LevelReached.empty()) LevelReached.Invoke(this, LevelReachedEventArgs{number});
}

void LevelsMap::CompleteLevel(int number) {
    CompleteLevel(number, 1);
}

void LevelsMap::CompleteLevel(int number, int starsCount) {
    CompleteLevelInternal(number, starsCount);
}

void LevelsMap::CompleteLevelInternal(int number, int starsCount) {
    // Has to be tested separately, since IsLevelLocked reports numbers below 1 as open.
    if (number < 1) {
        Debug::Log("Can't complete level " + std::to_string(number) + ". No such level.");
        return;
    }
    if (IsLevelLocked(number)) {
        Debug::Log("Can't complete locked level " + std::to_string(number) + ".");
        return;
    }
    if (starsCount < 1 || starsCount > 3) {
        Debug::Log("Can't complete level " + std::to_string(number) + ". Invalid stars count " +
                   std::to_string(starsCount) + ".");
        return;
    }
    // A worse replay never lowers the result: with 3 stars stored, finishing with 1 saves 3 again.
    // Saving works without a map; only the marker refresh needs one.
    progress().SaveLevelStarsCount(number, std::max(StoredStars(number), starsCount));
    if (instance_) UpdateMapLevels();
}

void LevelsMap::ClearAllProgress() {
    for (MapLevel* m : GetMapLevels())
        progress().ClearLevelProgress(m->Number);
    UpdateMapLevels();
    SetCameraToCharacter();
}

bool LevelsMap::IsStarsEnabled() {
    return instance_ && instance_->StarsEnabled;
}
bool LevelsMap::GetIsClickEnabled() {
    return instance_ && instance_->IsClickEnabled;
}
bool LevelsMap::GetIsConfirmationEnabled() {
    return instance_ && instance_->IsConfirmationEnabled;
}

void LevelsMap::SetStarsEnabled(bool enabled) {
    if (!instance_) return;
    instance_->StarsEnabled = enabled;
    int i = 0;
    for (MapLevel* m : GetMapLevels()) {
        m->UpdateStars(i++ % 4);
        if (m->StarsHoster) m->StarsHoster->SetActive(enabled);
        if (m->SolidStarsHoster) m->SolidStarsHoster->SetActive(enabled);
    }
}

void LevelsMap::SetStarsType(vo::StarsType type) {
    if (!instance_) return;
    instance_->StarsType = type;
    for (MapLevel* m : GetMapLevels())
        m->UpdateStarsType(type);
}

}  // namespace vo
