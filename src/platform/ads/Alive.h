// Lets a delayed answer find out whether the simulated ad object that asked for it still lives:
// the answer is dropped when the object was destroyed in the meantime.
#pragma once

#include <functional>
#include <memory>

namespace vo {

template <class T>
class Alive {
  public:
    explicit Alive(T* self) : p_(std::make_shared<T*>(self)) {}
    ~Alive() { *p_ = nullptr; }
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;

    template <class F>
    std::function<void()> Guard(F f) const {
        return [w = std::weak_ptr<T*>(p_), f] {
            if (auto p = w.lock(); p && *p) f(**p);
        };
    }

  private:
    std::shared_ptr<T*> p_;
};

}  // namespace vo
