#include "platform/Ref.h"

#include <vector>

#include "platform/SizeClassPool.h"

namespace vo {

namespace {

// Under the address sanitizer every object has memory of its own, so a use after its end is
// still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
// Set once the thread's pools are gone (its thread is ending): memory freed after that goes back
// to the heap. Trivially destructible, so it can still be read then.
thread_local bool t_poolGone = false;
thread_local SizeClassPool<16, 128> t_objects{t_poolGone};  // objects up to 2 KiB
struct ControlPool {
    std::vector<ObjectControl*> free;
    ~ControlPool() {
        for (ObjectControl* c : free)
            delete c;
        t_poolGone = true;
    }
};
thread_local ControlPool t_controls;

ObjectControl* NewControl(Object* o) {
    if (kPooled && !t_poolGone && !t_controls.free.empty()) {
        ObjectControl* c = t_controls.free.back();
        t_controls.free.pop_back();
        *c = ObjectControl{o, 1};
        return c;
    }
    return new ObjectControl{o, 1};
}

}  // namespace

void ReleaseControl(ObjectControl* c) {
    if (--c->refs != 0) return;
    if (!kPooled || t_poolGone)
        delete c;
    else
        t_controls.free.push_back(c);
}

void* Object::operator new(std::size_t size) {
    if (!kPooled || t_poolGone) return ::operator new(size);
    return t_objects.Take(size);
}

void Object::operator delete(void* p, std::size_t size) noexcept {
    if (!kPooled || t_poolGone) {
        ::operator delete(p);
        return;
    }
    t_objects.Give(p, size);
}

Object::Object() : control_(NewControl(this)) {}

Object::~Object() {
    // Cleared before the release, because handles may keep the block alive.
    control_->object = nullptr;
    ReleaseControl(control_);
}

}  // namespace vo
