// The log of a world: plain debug lines, kept for tests and optionally echoed to stderr. Texts
// registered as secrets never reach a line: they are replaced before the line is stored.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vo {

class Log {
  public:
    void Write(std::string_view line);
    void AddSecret(std::string secret);
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }
    bool echo = false;
    size_t maxLines = 20000;  // the oldest half is dropped past this
    std::function<void(const std::string&)> sink;

  private:
    std::vector<std::string> lines_;
    std::vector<std::string> secrets_;
};

class Debug {
  public:
    static void Log(std::string_view line);
};

}  // namespace vo
