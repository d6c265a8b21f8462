// A short note that shows itself for a few seconds and hides again ("Your lives are full"). A
// second note replaces the first and gets its full time.
//
//   note->Show("Your lives are full");
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace vo {

class Label;

class Note : public Component {
  public:
    Ref<Label> text;
    float seconds = 2.5f;

    void Show(std::string words);

  private:
    Task HideLater(int serial);
    int serial_ = 0;
};

}  // namespace vo
