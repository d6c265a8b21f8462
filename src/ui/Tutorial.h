// The picture pages of the help window "Tutorial", paged with its Next and Back buttons. Paging
// stops at the first and the last page.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"

namespace vo {

class Image;

class Tutorial : public Component {
  public:
    std::vector<Sprite> sprites;  // the pages
    Ref<Image> image;
    int i = 0;  // the page shown

    void Next();
    void Back();
    // Shows page i at the picture's own size.
    void SetImage();
};

}  // namespace vo
