// The effect object of a Bomb or Random_color boost used on the board. Its own animation calls
// ShowEffect (the sparkle) and then OnFinished with its kind, as the animation events
// "ShowEffect" and "OnFinished:Bomb" / "OnFinished:Random_color". OnFinished does the boost's work
// on the pressed square, hands the board to the cascade and removes the effect.
#pragma once

#include <string_view>

#include "board/BoardTypes.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace vo {

class Square;

class BoostAnimation : public Component {
  public:
    Ref<Square> square;  // the square that was pressed

    void ShowEffect();
    void OnFinished(BoostType boostType);
    bool OnMessage(std::string_view name) override;

  private:
    bool finished_ = false;  // the boost acts once, whatever calls OnFinished again
};

}  // namespace vo
