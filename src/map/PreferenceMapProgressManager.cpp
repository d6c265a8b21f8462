/*
 * Maps each level's star count to one integer preference, so that clearing a level deletes its key
 * and makes it load like one never saved.
 */
#include "map/PreferenceMapProgressManager.h"

#include "platform/Prefs.h"
#include "profile/ProfileKeys.h"

namespace vo {

int PreferenceMapProgressManager::LoadLevelStarsCount(int level) {
    return PlayerPrefs::GetInt(PrefKeys::LevelStars(level), 0);
}

void PreferenceMapProgressManager::SaveLevelStarsCount(int level, int starsCount) {
    PlayerPrefs::SetInt(PrefKeys::LevelStars(level), starsCount);
    PlayerPrefs::Save();
}

void PreferenceMapProgressManager::ClearLevelProgress(int level) {
    PlayerPrefs::DeleteKey(PrefKeys::LevelStars(level));
    PlayerPrefs::Save();
}

}  // namespace vo
