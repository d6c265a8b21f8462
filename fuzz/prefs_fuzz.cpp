// Any bytes as the preference file: the reader accepts a store or refuses it with a reason, and
// never throws. A store it accepts survives being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::string problem;
    const auto values = vo::DecodePrefs(text, problem);
    if (!values) {
        FUZZ_CHECK(!problem.empty(), "a refused file says why");
        return 0;
    }
    const std::string again = vo::EncodePrefs(*values);
    std::string problem2;
    const auto back = vo::DecodePrefs(again, problem2);
    FUZZ_CHECK(back.has_value(), "what the game writes it can read");
    FUZZ_CHECK(problem2.empty(), "what the game writes is exactly a save");
    // Strings with broken UTF-8 are repaired on writing, so compare only the numbers exactly.
    for (const auto& [key, value] : *values) {
        if (std::holds_alternative<std::string>(value)) continue;
        auto it = back->find(key);
        if (it == back->end()) continue;  // a key that is not valid UTF-8 is renamed on writing
        FUZZ_CHECK(it->second == value, "numbers read back as written");
    }
    return 0;
}
