// Free memory kept by size class for one thread: what is given back is handed out again to the
// next request of its class, so a steady game allocates nothing. The pool holds free memory only,
// never a live object, so no world sees another's through it. Memory given back after the pool's
// thread has begun to end goes to the heap.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace vo {

template <std::size_t Grain, std::size_t Classes>
class SizeClassPool {
  public:
    explicit SizeClassPool(bool& gone) : gone_(gone) {}
    SizeClassPool(const SizeClassPool&) = delete;
    SizeClassPool& operator=(const SizeClassPool&) = delete;
    ~SizeClassPool() {
        for (auto& list : free_)
            for (void* p : list)
                ::operator delete(p);
        gone_ = true;
    }

    void* Take(std::size_t size) {
        const std::size_t cls = (size + Grain - 1) / Grain;
        if (cls >= Classes) return ::operator new(size);
        auto& list = free_[cls];
        if (list.empty()) return ::operator new(cls* Grain);
        void* p = list.back();
        list.pop_back();
        return p;
    }
    void Give(void* p, std::size_t size) noexcept {
        const std::size_t cls = (size + Grain - 1) / Grain;
        if (cls >= Classes) {
            ::operator delete(p);
            return;
        }
        free_[cls].push_back(p);
    }

  private:
    std::vector<void*> free_[Classes];
    bool& gone_;  // a trivially destructible thread-local of the owner's, still readable then
};

}  // namespace vo
