// Loading a level file into the level controller's settings; the text itself is read by
// ReadLevelData, which knows nothing of the world.
#include <string>
#include <string_view>

#include "board/LevelData.h"
#include "board/Square.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "play/LevelManager.h"

namespace vo {

void LevelManager::LoadLevel() {
    int level = PlayerPrefs::GetInt("OpenLevel");
    if (level == 0) level = 1;
    currentLevel = level;
    LoadDataFromLocal(level);
}

bool LevelManager::LoadDataFromLocal(int level) {
    levelLoaded = false;
    const std::string path = "Levels/" + std::to_string(level);
    const auto text = Resources::LoadText(path);
    if (!text) {
        loadError = "level file " + path + " not found";
        loadErrorLine = 0;
        Debug::Log("Level " + std::to_string(level) + " not loaded: " + loadError);
        return false;
    }
    if (!ProcessGameDataFromString(*text)) {
        Debug::Log("Level " + std::to_string(level) + " not loaded: line " +
                   std::to_string(loadErrorLine) + ": " + loadError);
        return false;
    }
    return true;
}

bool LevelManager::ProcessGameDataFromString(std::string_view mapText) {
    levelLoaded = false;
    loadError.clear();
    loadErrorLine = 0;
    // The parse starts from the current settings: a line the file leaves out keeps its value, and
    // a file that breaks half way leaves the lines read so far applied.
    LevelData data{.target = target,
                   .maxCols = maxCols,
                   .maxRows = maxRows,
                   .limitType = limitType,
                   .Limit = Limit,
                   .colorLimit = colorLimit,
                   .star1 = star1,
                   .star2 = star2,
                   .star3 = star3,
                   .ingrCountTarget = ingrCountTarget,
                   .collectItems = collectItems,
                   .ingrTarget = ingrTarget,
                   .levelSquaresFile = std::move(levelSquaresFile)};
    const bool ok = ReadLevelData(mapText, data);
    target = data.target;
    maxCols = data.maxCols;
    maxRows = data.maxRows;
    limitType = data.limitType;
    Limit = data.Limit;
    colorLimit = data.colorLimit;
    star1 = data.star1;
    star2 = data.star2;
    star3 = data.star3;
    ingrCountTarget = data.ingrCountTarget;
    collectItems = data.collectItems;
    ingrTarget = data.ingrTarget;
    levelSquaresFile = std::move(data.levelSquaresFile);
    loadError = std::move(data.loadError);
    loadErrorLine = data.loadErrorLine;
    if (data.sized) squaresArray.assign(levelSquaresFile.size(), Ref<Square>());
    if (!ok) return false;
    levelLoaded = true;
    return true;
}

}  // namespace vo
