// Level stars kept in the preference store under "Level.{0:000}.StarsCount", the same keys the
// profile and the win sequence use. Every change is saved at once.
#pragma once

#include "map/IMapProgressManager.h"

namespace vo {

class PreferenceMapProgressManager : public IMapProgressManager {
  public:
    int LoadLevelStarsCount(int level) override;  // 0 when the key is absent
    void SaveLevelStarsCount(int level, int starsCount) override;
    void ClearLevelProgress(int level) override;
};

}  // namespace vo
