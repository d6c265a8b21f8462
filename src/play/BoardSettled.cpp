/*
 * Reports rest only when dragging is open, no cascade, regeneration or flight is counted and no
 * item falls.
 */
#include "play/BoardSettled.h"

#include "board/Item.h"
#include "play/LevelManager.h"

namespace vo {

bool BoardIsSettled(const LevelManager& lm) {
    if (lm.DragBlocked() || lm.cascadesRunning > 0 || lm.regensRunning > 0 ||
        lm.FlightsUnderWay() > 0)
        return false;
    for (Item* it : lm.GetItems())
        if (it && it->falling) return false;
    return true;
}

}  // namespace vo
