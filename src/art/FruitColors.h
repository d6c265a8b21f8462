// The colour of each fruit: the art paints the fruits in it and the rules tint a fruit's sparks
// and fireworks with it. Only data, so the rules read it without the art's registry.
#pragma once

#include <iterator>

#include "platform/Math.h"

namespace vo::art {

inline constexpr Color kFruitColors[] = {Color::Rgb(0xe8424a), Color::Rgb(0xecb21e),
                                         Color::Rgb(0x5fb84a), Color::Rgb(0x4a8fe8),
                                         Color::Rgb(0x9a5ae0), Color::Rgb(0xf08a2a)};

// White for anything that is no fruit colour (a colour bomb, an ingredient).
constexpr Color FruitColor(int color) {
    if (color < 0 || color >= static_cast<int>(std::size(kFruitColors))) return Color(1, 1, 1);
    return kFruitColors[color];
}

}  // namespace vo::art
