// The number drawn on a map marker. The marker object is named after its level ("Level12"), and
// the number sits two levels below it, so it reads its text from its grandparent's name. The map
// is a world-space picture, so the text is drawn with one digit picture per character.
#pragma once

#include <string>

#include "platform/Component.h"

namespace vo {

class MapLevelNumber : public Component {
  public:
    std::string text;
    std::string digitSpritePrefix = "map_digit_";  // "map_digit_0" ... "map_digit_9"
    float digitAdvance = 0.24f;                    // world units from one digit to the next
    int sortingOrder = 0;

    void Start() override;
    void SetText(std::string value);

  private:
    void Rebuild();
};

}  // namespace vo
