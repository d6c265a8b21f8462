// velvet-sim: bots play the levels headless and measure how hard they are (see deploy/README.md).
#include <exception>
#include <filesystem>
#include <iostream>

#include "platform/StandardOutput.h"
#include "sim/SimCli.h"

int main(int argc, char** argv) {
    int code = 1;
    try {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        code = vo::sim::RunSimTool(argc, argv, std::cout, std::cerr,
                                   ec ? std::filesystem::path() : exe.parent_path());
    } catch (const std::exception& e) {
        std::cerr << "velvet-sim: stopped by an unexpected error: " << e.what() << "\n";
    }
    return vo::FinishStandardOutput("velvet-sim", code);
}
