/*
 * The first object awake claims load and survives screen changes; a duplicate destroys itself
 * without clearing that pointer.
 */
#include "ads/AdmobGA.h"

#include "platform/World.h"

namespace vo {

void AdmobGA::Awake() {
    if (load && load != this) {
        duplicate_ = true;
        world().Destroy(gameObject());
        return;
    }
    load = this;
    world().DontDestroyOnLoad(gameObject());
}

void AdmobGA::OnDestroy() {
    if (!duplicate_ && load == this) load = nullptr;
}

}  // namespace vo
