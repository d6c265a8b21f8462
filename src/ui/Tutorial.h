// The picture pages of the help window "Tutorial", paged with its Next and Back buttons. Paging
// stops at the first and the last page; each page has its caption; the first page hides Back and
// the last one shows Done (which closes the window) in the place of Next, so no press is dead.
// The window opens on its first page.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"

namespace vo {

class GameObject;
class Image;
class Label;

class Tutorial : public Component {
  public:
    std::vector<Sprite> sprites;        // the pages
    std::vector<std::string> captions;  // one a page; may be fewer
    Ref<Image> image;
    Ref<Label> caption;
    Ref<GameObject> back, next, done;  // the paging buttons; any may be absent
    int i = 0;                         // the page shown

    void OnEnable() override;
    void Next();
    void Back();
    // Shows page i at the picture's own size, its caption and the buttons it offers.
    void SetImage();
};

}  // namespace vo
