// Any bytes as a stored date: the parser accepts exactly the text forms, a universal time it
// accepts prints back as the same text, and an older local time prints as a universal one that
// reads back as the same moment.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const auto date = vo::DateTime::Parse(text);
    if (!date) return 0;
    const std::string printed = date->ToString();
    if (text.size() == 20)
        FUZZ_CHECK(printed == text, "an accepted universal time prints back as its text");
    const auto again = vo::DateTime::Parse(printed);
    FUZZ_CHECK(again && again->seconds == date->seconds, "a printed date reads back the same");
    FUZZ_CHECK(vo::DateTime::Parse(date->AddSeconds(86400).ToString()).has_value() ||
                   text.substr(0, 10) == "9999-12-31",
               "the next day is a date too");
    return 0;
}
