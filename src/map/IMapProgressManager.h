// Where the map keeps the stars won on each level. The map reads and writes progress only
// through this, so a test or a tool can put its own store in place of the preference store.
#pragma once

namespace vo {

class IMapProgressManager {
  public:
    virtual ~IMapProgressManager() = default;
    virtual int LoadLevelStarsCount(int level) = 0;
    virtual void SaveLevelStarsCount(int level, int starsCount) = 0;
    virtual void ClearLevelProgress(int level) = 0;
};

}  // namespace vo
