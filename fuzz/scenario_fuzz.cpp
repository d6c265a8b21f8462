// Any bytes as a board-lab scenario: the reader gives a scenario or one error with a line of the
// text; a scenario's level part then goes through the level loader as the lab does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "board/LevelData.h"
#include "tools/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const vo::ScenarioParse p = vo::ReadScenario(text);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (!p.ok()) {
        FUZZ_CHECK(!p.error.message.empty(), "a refused scenario says why");
        FUZZ_CHECK(p.error.line >= 0 && p.error.line <= lines, "the error line is in the text");
        FUZZ_CHECK(!vo::FormatScenarioError("case.txt", p.error).empty(), "the error prints");
        return 0;
    }
    const vo::Scenario& sc = *p.scenario;
    FUZZ_CHECK(sc.itemsLine >= 1 && sc.itemsLine <= lines, "ITEMS is a line of the text");
    for (const vo::ScenarioRow& row : sc.rows)
        FUZZ_CHECK(row.line > sc.itemsLine && row.line <= lines, "rows follow ITEMS");
    for (const vo::ScenarioSwap& step : sc.swaps) {
        FUZZ_CHECK(step.col >= 0 && step.row >= 0, "squares are never negative");
        FUZZ_CHECK(vo::SwapDirName(step.dir) != nullptr, "a direction has a name");
    }
    vo::LevelData level;
    (void)vo::ReadLevelData(sc.levelText, level);
    return 0;
}
