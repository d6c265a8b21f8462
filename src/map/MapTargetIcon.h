// The small badge on a map marker that shows what the level asks for (score, collect,
// ingredients, blocks) or that it runs against the clock, read from the level's file each time
// the badge is shown.
#pragma once

#include <string_view>
#include <vector>

#include "board/BoardTypes.h"
#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Task.h"

namespace vo {

class MapTargetIcon : public Component {
  public:
    int num = 0;
    // 0 to 3 follow Target (SCORE, COLLECT, INGREDIENT, BLOCKS); 4 is the time-limited picture.
    std::vector<Sprite> targetSprite;
    Target tar = Target::SCORE;
    LIMIT limitType = LIMIT::MOVES;

    void OnEnable() override;

    // Reads the goal and the limit kind of level `level` ("Levels/<level>"); false, changing
    // nothing, when the level has no file.
    bool LoadLevel(int level);
    // The goal lines of a level text ("MODE n" and "LIMIT kind/amount"), read by the level file's
    // own ReadLevelGoal: later lines win, a line without a readable number is passed over.
    static void ReadGoal(std::string_view text, Target& tar, LIMIT& limitType);
    // The integer left in an object name once every "Level" is removed ("Level12" gives 12);
    // 0 when there is none.
    static int NumberInName(std::string_view name);

  private:
    Task ShowTarget();
    void ApplySprite();
};

}  // namespace vo
