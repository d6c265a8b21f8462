// Any bytes as a stored date: the parser accepts exactly the text form, and a date it accepts
// prints back as the same text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const auto date = vo::DateTime::Parse(text);
    if (!date) return 0;
    FUZZ_CHECK(date->ToString() == text, "an accepted date prints back as its text");
    FUZZ_CHECK(vo::DateTime::Parse(date->AddSeconds(86400).ToString()).has_value() ||
                   text.substr(0, 10) == "9999-12-31",
               "the next day is a date too");
    return 0;
}
