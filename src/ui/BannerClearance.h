// Keeps a piece of the interface along the bottom edge clear of an advert banner: while a banner
// covers the bottom of the screen, the piece stands that much higher, and it goes back when the
// banner goes.
#pragma once

#include "platform/Component.h"

namespace vo {

class BannerClearance : public Component {
  public:
    void Awake() override;
    void LateUpdate() override;

  private:
    float baseY_ = 0;
};

}  // namespace vo
