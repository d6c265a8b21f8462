// One coin pack of the coin shop: the coins it holds and its money price as shown to the player.
#pragma once

namespace vo {

struct GemProduct {
    int count = 0;
    float price = 0;
};

}  // namespace vo
