// Ends the board's appearing animation: its event "EndAnimGamField" starts play.
#pragma once

#include <string_view>

#include "platform/Component.h"

namespace vo {

class GameFieldAnim : public Component {
  public:
    void EndAnimGamField();
    bool OnMessage(std::string_view message) override;
};

}  // namespace vo
