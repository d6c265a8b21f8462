// The plain fruit pictures, kept for a moment so the striped and gift-box pictures of the same
// fruit reuse them instead of painting the fruit again (the fruit is the costly part). A few
// entries are kept per thread; painting stays deterministic whichever order pictures come in.
#pragma once

#include "art/Painter.h"

namespace vo::art {

class FruitCache {
  public:
    struct Entry {
        int color = -1;
        int pixelWidth = 0, pixelHeight = 0, width = 0, height = 0;
        Painter fruit{1, 1};  // the whole picture
        Painter body{1, 1};   // the silhouette alone, for clipping stripes
    };
    // The fruit of `color` painted on a canvas of the pixels and design of `like`.
    static const Entry& Get(int color, const Painter& like);
};

}  // namespace vo::art
