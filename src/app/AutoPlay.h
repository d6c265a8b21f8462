// Lets the game play itself: whenever the board is quiet it drags the piece the move search
// would hint, through the real pointer path. For demos and for pictures of a level in motion.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Task.h"

namespace vo::app {

class AutoPlay : public Component {
  public:
    float pauseSeconds = 0.6f;  // between a quiet board and the next drag
    float dragPixels = 70;

    void Start() override;

  private:
    Task Play();
};

}  // namespace vo::app
