#include "board/Item.h"

#include "board/Square.h"
#include "play/LevelManager.h"

namespace vo {

void Item::Update() {
    COLORView = COLOR;
    DragStep();
}

bool Item::OnMessage(std::string_view name) {
    if (name == "SetAppeared") {
        SetAppeared();
        return true;
    }
    if (name == "SetAnimationDestroyingFinished") {
        SetAnimationDestroyingFinished();
        return true;
    }
    return false;
}

}  // namespace vo
