// The level designer's test panel on the map, in a developer run: a small "DEV" tab in the top
// corner opens a panel that opens every level, clears all progress (after a second tap to
// confirm), adds coins or a life, empties the lives, and jumps to any level's start window. Every
// button goes through the profile's or the map's own operations.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace vo {

class Label;

class MapTestPanel : public Component {
  public:
    static constexpr int kCoins = 100;
    static constexpr float kConfirmSeconds = 3;  // how long the reset waits for its second tap

    // The tab and the (closed) panel under the map's canvas `parent`.
    static MapTestPanel* Build(GameObject* parent);

    Ref<GameObject> panel;
    Ref<Label> status;
    Ref<Label> resetCaption;
    Ref<Label> levelCaption;
    int jumpLevel = 1;

    void Toggle();
    void OpenAllLevels();
    // The first tap asks for a second one; the second, within kConfirmSeconds, clears.
    void ResetProgress();
    void AddCoins();
    void AddLife();
    void EmptyLives();
    void StepLevel(int step);
    void JumpToLevel();

    bool ConfirmingReset() const { return confirmUntil_ >= 0; }
    void Update() override;

  private:
    int LevelCount() const;
    void ShowStatus();
    void DisarmReset();
    double confirmUntil_ = -1;
};

}  // namespace vo
