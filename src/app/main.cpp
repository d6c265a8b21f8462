// The game: parses the command line, opens the window and runs the frame loop.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "platform/StandardOutput.h"

namespace {

std::filesystem::path ExeDir(const char* argv0) {
    std::error_code ec;
    // The link names the running binary itself, so the folder is right even when argv[0] is a bare
    // name found through PATH. If the link cannot be read, argv[0] is resolved against the working
    // directory.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    return exe.parent_path();
}

int Run(int argc, char** argv) {
    vo::app::CommandLine cl;
    // Zero or more is an exit code and ends the run here; only a negative result goes on.
    if (const int code = vo::app::ParseCommandLine(argc, argv, cl); code >= 0) return code;
    vo::app::Game game;
    if (const int code = game.Start(cl, ExeDir(argc > 0 ? argv[0] : "velvet-orchard")); code >= 0)
        return code;
    return game.Run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return vo::FinishStandardOutput("velvet-orchard", Run(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velvet-orchard: stopped by an unexpected error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "velvet-orchard: stopped by an unexpected error\n");
    }
    // Reached only from the two handlers above, after the error is printed.
    return 1;
}
