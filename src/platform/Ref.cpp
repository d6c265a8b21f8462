/*
 * Creates the control blocks and frees each one when its last reference goes.
 */
#include "platform/Ref.h"

namespace vo {

void ReleaseControl(ObjectControl* c) {
    if (--c->refs == 0) delete c;
}

Object::Object() : control_(new ObjectControl{this, 1}) {}

Object::~Object() {
    // Cleared before the release, because handles may keep the block alive.
    control_->object = nullptr;
    ReleaseControl(control_);
}

}  // namespace vo
