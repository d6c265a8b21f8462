#include "platform/Ref.h"

#include <new>
#include <vector>

namespace vo {

namespace {

// Free memory only, by size class, never a live object, so no world sees another's through it.
// Under the address sanitizer every object has memory of its own, so a use after its end is
// still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
constexpr size_t kGrain = 16;
constexpr size_t kClasses = 128;  // objects up to 2 KiB are pooled
struct ObjectPool {
    std::vector<void*> free[kClasses];
    std::vector<ObjectControl*> controls;
    ~ObjectPool();
};
// Set once the thread's pool is gone (its thread is ending): memory freed after that goes back to
// the heap. Trivially destructible, so it can still be read then.
thread_local bool t_poolGone = false;
thread_local ObjectPool t_pool;

ObjectPool::~ObjectPool() {
    for (auto& list : free)
        for (void* p : list)
            ::operator delete(p);
    for (ObjectControl* c : controls)
        delete c;
    t_poolGone = true;
}

ObjectControl* NewControl(Object* o) {
    if (kPooled && !t_poolGone && !t_pool.controls.empty()) {
        ObjectControl* c = t_pool.controls.back();
        t_pool.controls.pop_back();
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
        t_pool.controls.push_back(c);
}

void* Object::operator new(std::size_t size) {
    const size_t cls = (size + kGrain - 1) / kGrain;
    if (kPooled && cls < kClasses && !t_poolGone) {
        auto& list = t_pool.free[cls];
        if (!list.empty()) {
            void* p = list.back();
            list.pop_back();
            return p;
        }
        return ::operator new(cls* kGrain);
    }
    return ::operator new(size);
}

void Object::operator delete(void* p, std::size_t size) noexcept {
    const size_t cls = (size + kGrain - 1) / kGrain;
    if (kPooled && cls < kClasses && !t_poolGone) {
        t_pool.free[cls].push_back(p);
        return;
    }
    ::operator delete(p);
}

Object::Object() : control_(NewControl(this)) {}

Object::~Object() {
    control_->object = nullptr;
    ReleaseControl(control_);
}

}  // namespace vo
