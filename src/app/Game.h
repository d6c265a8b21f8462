// The game as its binary runs it: the command line applied, the window opened, the art and the
// screens registered, the first screen built and every option that shapes a run put in place.
// main() goes through it, and so do the tests that look at the real screens.
#pragma once

#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "platform/sdl/SdlPlatform.h"

namespace vo::app {

class Game {
  public:
    // Makes everything ready for the first frame. -1 when the game is ready to run; otherwise
    // the exit code to leave with (the reason is already printed).
    int Start(CommandLine cl, const std::filesystem::path& exeDir);
    // Runs the frames the command line asked for (or until the player quits), then takes the
    // picture it asked for: the exit code.
    int Run();

    SdlPlatform& platform() { return *platform_; }
    const CommandLine& commandLine() const { return cl_; }

  private:
    CommandLine cl_;
    std::unique_ptr<SdlPlatform> platform_;
};

}  // namespace vo::app
