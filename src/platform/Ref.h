// Weak handles. Every engine object (game object or component) owns one small control block;
// a Ref keeps the block alive and reads null once the object is gone, so anything held across a
// wait of a task can be checked instead of dangling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace vo {

class Object;

// Reference counted by hand: a world and all its objects live on one thread, so no atomics.
struct ObjectControl {
    Object* object = nullptr;
    uint32_t refs = 1;  // one for the owning object
};

void ReleaseControl(ObjectControl* c);

class Object {
  public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();
    ObjectControl* Control() const { return control_; }

    // Objects and components come and go by the dozen with every move: their memory is kept per
    // thread by size and handed out again, as the tasks' frames are.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

  protected:
    // Called when the object is really destroyed: every Ref to it reads null from here on.
    void Invalidate() {
        if (control_) control_->object = nullptr;
    }

  private:
    ObjectControl* control_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}                        // NOLINT: reads like a pointer
    Ref(T* p) : c_(p ? p->Control() : nullptr) {  // NOLINT
        if (c_) ++c_->refs;
    }
    Ref(const Ref& o) : c_(o.c_) {
        if (c_) ++c_->refs;
    }
    Ref(Ref&& o) noexcept : c_(std::exchange(o.c_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}  // NOLINT
    ~Ref() {
        if (c_) ReleaseControl(c_);
    }
    Ref& operator=(Ref o) noexcept {
        std::swap(c_, o.c_);
        return *this;
    }
    T* Get() const { return c_ && c_->object ? static_cast<T*>(c_->object) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { *this = Ref(); }

  private:
    ObjectControl* c_ = nullptr;
};

}  // namespace vo
