// The boost shop's offers for one boost kind: its picture and description, and three stock sizes
// with their coin prices (offer i is count[i] for GemPrices[i] coins).
#pragma once

#include <array>
#include <string>

#include "platform/Graphics.h"

namespace vo {

struct BoostProduct {
    Sprite icon;
    std::string description;
    std::array<int, 3> count{};
    std::array<int, 3> GemPrices{};
};

}  // namespace vo
