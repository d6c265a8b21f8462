// Values kept per world, one of each type: the class-wide state of the game's classes (their
// `THIS`, the profile's counters, the level's events) lives in a slot here, so a new world starts
// with every slot at its defaults and nothing of one run reaches the next, without a list of
// fields anybody has to keep up to date. A slot is made on first use.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace vo {

class ContextStore {
  public:
    ContextStore() = default;
    ContextStore(const ContextStore&) = delete;
    ContextStore& operator=(const ContextStore&) = delete;
    ~ContextStore() {
        // The last made goes first, as members of one object would.
        while (!slots_.empty())
            slots_.pop_back();
    }

    // A fresh value in T's slot, replacing any that was there.
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        const size_t id = IdOf<T>();
        if (slots_.size() <= id) slots_.resize(id + 1);
        slots_[id] = Slot(new T(std::forward<Args>(args)...),
                          Deleter{[](void* p) { delete static_cast<T*>(p); }});
        return *static_cast<T*>(slots_[id].get());
    }
    // T's slot, made with its defaults when it is asked for the first time.
    template <class T>
    T& get() {
        if (T* t = find<T>()) return *t;
        return emplace<T>();
    }
    // T's slot, or null while nothing has used it.
    template <class T>
    T* find() const {
        const size_t id = IdOf<T>();
        return id < slots_.size() ? static_cast<T*>(slots_[id].get()) : nullptr;
    }
    template <class T>
    bool contains() const {
        return find<T>() != nullptr;
    }

  private:
    struct Deleter {
        void (*destroy)(void*) = nullptr;
        void operator()(void* p) const { destroy(p); }
    };
    using Slot = std::unique_ptr<void, Deleter>;
    // Slot numbers are given out once per type for the whole process, so that every world finds
    // a type at the same index; the values themselves are per store.
    static size_t NextId() {
        static std::atomic<size_t> next{0};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    template <class T>
    static size_t IdOf() {
        static const size_t id = NextId();
        return id;
    }
    std::vector<Slot> slots_;
};

namespace detail {
// Kept beside the thread's current world by the world itself: the class-wide values are read on
// every step of the rules, so reaching them must not cost a call.
extern thread_local constinit ContextStore* t_currentContext;
}  // namespace detail

// The store of the world current on this thread.
inline ContextStore& CurrentContext() {
    return *detail::t_currentContext;
}

}  // namespace vo
