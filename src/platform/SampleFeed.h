// Samples of a tune made a slice at a time on one thread and taken one by one by the mixer on
// the audio thread: a ring that one writer fills and one reader empties, without a lock.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

namespace vo {

class SampleFeed {
  public:
    explicit SampleFeed(size_t capacity) : ring_(std::max<size_t>(capacity, 2) + 1) {}

    // The writer's side: room for this many more samples now, then Push at most that many.
    size_t Space() const {
        const size_t w = write_.load(std::memory_order_relaxed);
        const size_t r = read_.load(std::memory_order_acquire);
        return (r + ring_.size() - w - 1) % ring_.size();
    }
    void Push(const float* samples, size_t count) {
        size_t w = write_.load(std::memory_order_relaxed);
        for (size_t i = 0; i < count; ++i) {
            ring_[w] = samples[i];
            w = w + 1 == ring_.size() ? 0 : w + 1;
        }
        write_.store(w, std::memory_order_release);
    }
    // No more samples will come.
    void Finish() { finished_.store(true, std::memory_order_release); }

    // The reader's side: the next sample, or false when none is ready yet.
    bool Pop(float& x) {
        const size_t r = read_.load(std::memory_order_relaxed);
        if (r == write_.load(std::memory_order_acquire)) return false;
        x = ring_[r];
        read_.store(r + 1 == ring_.size() ? 0 : r + 1, std::memory_order_release);
        return true;
    }
    // Every sample there will be was taken.
    bool over() const {
        return finished_.load(std::memory_order_acquire) &&
               read_.load(std::memory_order_relaxed) == write_.load(std::memory_order_acquire);
    }
    size_t capacity() const { return ring_.size() - 1; }

  private:
    std::vector<float> ring_;
    std::atomic<size_t> write_{0}, read_{0};
    std::atomic<bool> finished_{false};
};

}  // namespace vo
