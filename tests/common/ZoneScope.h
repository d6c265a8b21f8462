// The time zone of this process, and of the programs it starts, for the length of one scope: a
// test of stored moments reads and writes them as a machine in another zone would.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace vo::test {

class ZoneScope {
  public:
    // nullptr: the zone stays as it is.
    explicit ZoneScope(const char* zone) : set_(zone != nullptr) {
        if (!set_) return;
        if (const char* was = std::getenv("TZ")) was_ = was;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        if (!set_) return;
        if (was_)
            setenv("TZ", was_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

  private:
    bool set_;
    std::optional<std::string> was_;
};

}  // namespace vo::test
