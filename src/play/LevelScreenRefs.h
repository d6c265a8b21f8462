// The objects of the level screen that the level controller works with, handed over by the
// screen that builds them (screens/LevelScreen.cpp and its parts): the map and level roots, the
// goal panels and star marks, the win window's buttons and the praise words; and the one question
// the level asks of the menus above it, whether a menu window is open.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace vo {

class Label;

struct LevelScreenRefs {
    Ref<GameObject> LevelsMap;  // the map root, shown while the map is on
    Ref<GameObject> Level;      // the level root with its "Canvas", shown while a level is on
    Ref<GameObject> blocksObject, ingrObject, scoreTargetObject;  // the three goal panels
    std::array<Ref<GameObject>, 2> ingrIcons;                     // the two pictures of ingrObject
    Ref<GameObject> scoreCanvas;                      // where score popups go; none: no popups
    Ref<GameObject> star1Anim, star2Anim, star3Anim;  // the star marks
    Ref<GameObject> NextButton;                       // the win window's next-level button
    // The win window's rewarded-video button, its highlight, and the picture shown in its place
    // when no video is offered.
    Ref<GameObject> VideoAdButton, wheel, staticAdButton;
    Ref<Label> cointext;                      // the coins of a win, on the win window
    std::vector<Ref<GameObject>> gratzWords;  // praise words shown after a long chain
    // A window of "CanvasGlobal" with a window controller is open: the back key is its own then.
    // The menus answer; a screen without them (the board lab) has none open.
    std::function<bool()> menuWindowShown;
};

}  // namespace vo
