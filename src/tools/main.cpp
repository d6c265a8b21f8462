// velvet-levels: the level designer's tools (see docs/levels.md).
#include <iostream>

#include "platform/StandardOutput.h"
#include "tools/LevelTool.h"

int main(int argc, char** argv) {
    return vo::FinishStandardOutput("velvet-levels",
                                    vo::tools::RunLevelTool(argc, argv, std::cout, std::cerr));
}
