// velvet-sim: bots play the levels headless and measure how hard they are (see deploy/README.md).
#include <exception>
#include <filesystem>
#include <iostream>

#include "sim/SimCli.h"

int main(int argc, char** argv) {
    try {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        return vo::sim::RunSimTool(argc, argv, std::cout, std::cerr,
                                   ec ? std::filesystem::path() : exe.parent_path());
    } catch (const std::exception& e) {
        std::cerr << "velvet-sim: stopped by an unexpected error: " << e.what() << "\n";
    }
    return 1;
}
