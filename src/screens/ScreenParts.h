// Small builders shared by the screens: the camera, a full-view background picture and the
// usual widgets. A picture the art does not have yet is left out rather than drawn as a stand-in.
#pragma once

#include <string>
#include <string_view>

#include "platform/Math.h"

namespace vo {

class Camera;
class GameObject;
class Image;
class Label;
class World;

namespace screens {

// "Main Camera" at (0, 0, -10) showing `halfHeight` world units above and below its centre.
Camera* MakeCamera(World& world, float halfHeight);
// A world-space picture behind everything, scaled so it covers the camera's whole view.
GameObject* MakeBackground(World& world, const Camera& camera, std::string_view sprite);
// An Image of the named picture, `size` canvas pixels; disabled when the picture does not exist.
Image* AddImage(GameObject* obj, std::string_view sprite, Vec2 size);
// A child object holding a Label.
Label* AddLabel(GameObject* parent, std::string name, std::string text, int fontSize, Vec2 size,
                bool bold = false);

}  // namespace screens
}  // namespace vo
