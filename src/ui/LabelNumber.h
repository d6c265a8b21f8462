// The number a menu label shows, read back by the button that acts on it: a shop's "x 5" count,
// a price. The label is the one place the figure lives on screen, so the button pays what it says.
#pragma once

#include <optional>
#include <string_view>

namespace vo {

class GameObject;
class Label;

// The first label at or under `obj`, or none.
Label* LabelOf(GameObject* obj);

// The whole text of that label as a whole number, after `prefix` when the text starts with it;
// none when there is no label or the rest is not all one number.
std::optional<int> LabelNumber(GameObject* obj, std::string_view prefix = {});

}  // namespace vo
