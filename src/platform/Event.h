// A list of handlers raised together, like a C# event. Handlers may be added or removed while the
// event is being raised; changes take effect from the next raise.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vo {

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    // Returns a token for Remove.
    uint32_t Add(Handler h) {
        handlers_.push_back({++next_, std::move(h)});
        return next_;
    }
    void Remove(uint32_t token) {
        for (auto& e : handlers_)
            if (e.token == token) e.token = 0;
        if (depth_ == 0) Compact();
    }
    void Clear() {
        for (auto& e : handlers_)
            e.token = 0;
        if (depth_ == 0) Compact();
    }
    void Invoke(Args... args) {
        ++depth_;
        const size_t n = handlers_.size();
        for (size_t i = 0; i < n; ++i)
            if (handlers_[i].token != 0) {
                Handler h = handlers_[i].fn;  // a copy: the handler may remove itself
                h(args...);
            }
        if (--depth_ == 0) Compact();
    }
    bool empty() const {
        for (auto& e : handlers_)
            if (e.token) return false;
        return true;
    }

  private:
    struct Entry {
        uint32_t token;
        Handler fn;
    };
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return e.token == 0; });
    }
    std::vector<Entry> handlers_;
    uint32_t next_ = 0;
    int depth_ = 0;
};

}  // namespace vo
