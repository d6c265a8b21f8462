// Plays the open level by itself, for pictures and demonstrations (--autoplay): on a quiet board
// it takes the move search's hint and drags that item the way a player would, through the
// pointer; a continue offer is turned down once it has waited for an answer for a moment. It stops
// at the win or loss window, where it asks for the video a video level offers, after a moment.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace vo::app {

class AutoPlayer : public Component {
  public:
    int settleFrames = 20;   // quiet frames before the next move, so the board can be seen
    float offerSeconds = 2;  // how long the continue offer is shown before it is turned down

    void Update() override;

  private:
    void StartMove();
    void AnswerContinueOffer();
    void WatchWinVideo();
    int step_ = 0;  // 0 idle; 1 pressed, the drag comes next; 2 dragged, the release comes next
    int quiet_ = 0;
    float offerShown_ = 0;
    float videoShown_ = 0;
    Vec2 to_;
};

}  // namespace vo::app
