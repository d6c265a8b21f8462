// Levels and a scratch folder for the simulator's tests. The levels are small so that runs stay
// quick under the sanitizers.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <vector>

#include "common/LevelText.h"
#include "common/RunProgram.h"
#include "common/TempFolder.h"
#include "platform/Text.h"
#include "sim/Playthrough.h"
#include "sim/SimCli.h"

namespace vo::test {

// The velvet-sim command line run in this process, as RunProgram runs the built program: what
// it printed and its exit code. The data folder is the one next to the sources.
inline ProgramRun RunSim(std::vector<std::string> args) {
    args.insert(args.begin(), "velvet-sim");
    return RunInProcess(args, [](int argc, const char** argv, std::ostream& out,
                                 std::ostream& err) {
        return sim::RunSimTool(argc, argv, out, err, std::string(VO_SOURCE_DIR) + "/build/none");
    });
}

// A 6 x 6 board of plain squares; `header` lines replace the defaults' limit and goal.
inline std::string SmallLevelText(const std::string& limit = "LIMIT 0/5",
                                  const std::string& mode = "MODE 0") {
    return LevelText(
        PlainSquares(6, 6),
        mode + "\n" + limit +
            "\nCOLOR LIMIT 4\nSTARS 200/400/600\nCOLLECT COUNT 0/0\nCOLLECT ITEMS 0/0\n");
}

inline sim::LevelSource SmallLevel(const std::string& label = "small",
                                   const std::string& limit = "LIMIT 0/5") {
    return {1, SmallLevelText(limit), label};
}

inline sim::LevelSource ShippedLevel(int n) {
    const std::string file =
        std::string(VO_SOURCE_DIR) + "/data/Levels/" + std::to_string(n) + ".txt";
    return {n, ReadWholeFile(file).value_or(""), std::to_string(n)};
}

}  // namespace vo::test
