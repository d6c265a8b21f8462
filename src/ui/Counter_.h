// A numeric label of the head-up display and the menus. The label's object name says what it
// shows: "Score", "BestScore", "Limit" (moves, or minutes and seconds, turning red near the end),
// "TargetBlocks", "TargetIngr1", "TargetIngr2", "Lifes", "Coins", "TargetScore", "Level" or
// "TargetDescription1". It rebuilds its text every frame from the level controller and the
// profile; a label with any other name is left alone.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace vo {

class Label;

class Counter_ : public Component {
  public:
    Ref<Label> txt;
    float lastTime = 0;  // game clock when the time-out warning last played
    bool alert = false;  // the low-moves warning has played

    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    // What the label shows, read from its object's name once, at Start: the name decides and the
    // label is rebuilt every frame.
    enum class Shows {
        Nothing,
        Score,
        BestScore,
        Limit,
        TargetBlocks,
        TargetIngr1,
        TargetIngr2,
        Lifes,
        Coins,
        TargetScore,
        Level,
        TargetDescription1
    };
    Shows shows_ = Shows::Nothing;
    void ShowLimit(Label& label);
};

}  // namespace vo
