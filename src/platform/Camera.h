// Orthographic camera: shows orthographicSize world units above and below its position, over the
// whole logical screen.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace vo {

class Camera : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Rgb(0x2b3a2f);

    void Awake() override;
    void OnDestroy() override;

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 worldPos) const;
    // World units per logical pixel.
    float UnitsPerPixel() const;
    float aspect() const;

    // The world's main camera (the first one made, unless another is chosen), or null.
    static Camera* main();
    void MakeMain();
};

}  // namespace vo
