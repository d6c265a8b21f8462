// Any bytes as a level file: the loader either reads a board of the size it announced or stops
// with a line number inside the text and a reason, never anything in between.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "board/LevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    vo::LevelData data;
    const bool ok = vo::ReadLevelData(text, data);
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (ok) {
        FUZZ_CHECK(data.loadError.empty(), "a level that loads has no error");
    } else {
        FUZZ_CHECK(!data.loadError.empty(), "a refused level says why");
        FUZZ_CHECK(data.loadErrorLine >= 1 && static_cast<size_t>(data.loadErrorLine) <= lines,
                   "the error line is a line of the text");
    }
    if (data.sized) {
        FUZZ_CHECK(data.maxCols >= 1 && data.maxCols <= vo::kMaxBoardSide, "columns in range");
        FUZZ_CHECK(data.maxRows >= 1 && data.maxRows <= vo::kMaxBoardSide, "rows in range");
        FUZZ_CHECK(data.levelSquaresFile.size() == static_cast<size_t>(data.maxCols * data.maxRows),
                   "one cell code per square");
        for (const vo::SquareBlocks& cell : data.levelSquaresFile)
            FUZZ_CHECK(static_cast<int>(cell.block) >= 0 && static_cast<int>(cell.block) <= 9 &&
                           static_cast<int>(cell.obstacle) >= 0 &&
                           static_cast<int>(cell.obstacle) <= 9,
                       "cell codes are digits");
    }
    FUZZ_CHECK(data.colorLimit >= 1 && data.colorLimit <= vo::kItemColorCount, "colours in range");
    // Whatever a file asks for, the numbers the game adds up stay far from an int's range.
    for (const int count : data.ingrCountTarget)
        FUZZ_CHECK(count >= 0 && count <= vo::kMostCollect, "collect counts in range");
    for (const int star : {data.star1, data.star2, data.star3})
        FUZZ_CHECK(star >= 0 && star <= vo::kMostStarScore, "star scores in range");
    FUZZ_CHECK(data.Limit >= 1 && data.Limit <= vo::kMostSeconds, "the limit in range");
    FUZZ_CHECK(static_cast<int>(data.target) >= 0 && static_cast<int>(data.target) <= 3,
               "the goal is a goal");
    // The number reader every file reader shares: what it accepts is within its bounds and
    // reads back from its own decimal text; it refuses at once what an int cannot hold.
    const vo::NumberResult<int> n = vo::ReadNumber(text, -9999, 9999, {vo::kBlanks, true, true});
    if (n) {
        FUZZ_CHECK(n.value >= -9999 && n.value <= 9999, "a number read is within its bounds");
        const vo::NumberResult<int> back = vo::ReadNumber(std::to_string(n.value), -9999, 9999);
        FUZZ_CHECK(back && back.value == n.value, "a number read reads back the same");
    }
    return 0;
}
