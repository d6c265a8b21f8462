// Timed tasks: C++20 coroutines that start eagerly (the body runs inside the call up to its first
// wait) and then resume at a fixed point of the frame. A task started from a member function of a
// component belongs to that component: it is destroyed with it and stopped when its object is
// deactivated. So does one started from a member function of a part a component owns, when the
// part names its owner with `Component* TaskOwner() const` (the level controller's board and
// cascade). Any other task belongs to the task that was running when it started, or to the
// world. After every wait a task must re-check the Refs it holds.
//
//   Task Item::FallingCor(Ref<Square> target) {
//       while (fracJourney < 1) { co_await WaitForFixedUpdate{}; ... }
//   }
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <type_traits>

namespace vo {

class Component;
class Scheduler;

// Resumes after this many seconds of game time (scaled; frozen while the time scale is 0).
struct WaitForSeconds {
    float seconds = 0;
};
// Resumes right after the next fixed step.
struct WaitForFixedUpdate {};
// Resumes after drawing, at the end of this frame (or the next, when already past that point).
struct WaitForEndOfFrame {};
// Resumes in the next frame, after Update.
struct NextFrame {};
// Never resumes: the task stays alive, costing nothing, until it is stopped (or its owner is
// deactivated or destroyed).
struct WaitUntilStopped {};

// A handle to a running or finished task. Copyable; it never owns the task (the scheduler does),
// so dropping it does not stop the task.
class Task {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    bool IsDone() const;
    bool IsValid() const { return gen_ != 0; }
    // Stops the task at once (it is destroyed without running further).
    void Stop() const;

    struct promise_type {
        promise_type() { Init(nullptr); }
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<First>>)
                Init(static_cast<Component*>(&first));
            else if constexpr (requires { first.TaskOwner(); })
                Init(first.TaskOwner());  // a part of a component lends its tasks to it
            else
                Init(nullptr);
        }
        Task get_return_object();
        struct Starter {
            uint32_t slot;
            bool await_ready() const noexcept { return true; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept;
        };
        Starter initial_suspend() noexcept { return {slot}; }
        struct Finisher {
            uint32_t slot;
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) const noexcept;
            void await_resume() const noexcept {}
        };
        Finisher final_suspend() noexcept { return {slot}; }
        void return_void() noexcept {}
        [[noreturn]] void unhandled_exception() noexcept;

        struct Waiter {
            uint32_t slot;
            int kind;
            float seconds;
            uint32_t otherSlot, otherGen;
            mutable bool suspended = false;
            bool await_ready() const noexcept;
            bool await_suspend(Handle h) const noexcept;
            void await_resume() const noexcept;
        };
        Waiter await_transform(WaitForSeconds w) const noexcept {
            return {slot, 0, w.seconds, 0, 0, false};
        }
        Waiter await_transform(WaitForFixedUpdate) const noexcept {
            return {slot, 1, 0, 0, 0, false};
        }
        Waiter await_transform(NextFrame) const noexcept { return {slot, 2, 0, 0, 0, false}; }
        Waiter await_transform(WaitForEndOfFrame) const noexcept {
            return {slot, 3, 0, 0, 0, false};
        }
        Waiter await_transform(Task t) const noexcept {
            return {slot, 4, 0, t.slot_, t.gen_, false};
        }
        Waiter await_transform(WaitUntilStopped) const noexcept {
            return {slot, 5, 0, 0, 0, false};
        }

        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;

        uint32_t slot = 0;

      private:
        void Init(Component* owner);
    };

  private:
    friend class Scheduler;
    Task(uint32_t slot, uint32_t gen) : slot_(slot), gen_(gen) {}
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

}  // namespace vo
