// Any bytes as a recorded run: the reader gives a replay or says which line is wrong, and a
// replay it reads is written back into a text that reads as the same replay.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "sim/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::string error;
    const auto replay = vo::sim::ReadReplay(text, error);
    if (!replay) {
        FUZZ_CHECK(!error.empty(), "a refused replay says why");
        return 0;
    }
    std::string error2;
    const auto again = vo::sim::ReadReplay(vo::sim::WriteReplay(*replay), error2);
    FUZZ_CHECK(again.has_value(), "what the simulator writes it can read");
    FUZZ_CHECK(again->level == replay->level && again->seed == replay->seed &&
                   again->moves == replay->moves && again->waits == replay->waits &&
                   again->result == replay->result,
               "a replay reads back as written");
    return 0;
}
