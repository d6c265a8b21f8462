// The preview of a level file being edited (--level FILE --watch): a few times a second it looks
// at the file's modification time and size, and when either moved it reads the file again and
// starts the level afresh on it. A save the loader refuses is reported as FILE:LINE: message, on
// the terminal and on a notice over the top of the window until the next good save, and the
// level on screen stays as it was, so a half-typed line never costs the last good board.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace vo::app {

class LevelFileWatch : public Component {
  public:
    std::filesystem::path file;
    int level = 1;               // the level number the file plays as
    double everySeconds = 0.25;  // real seconds between looks
    int restarts = 0;            // good saves taken so far
    std::string problem;         // what the last refused save said, empty after a good one

    void Start() override;
    void Update() override;
    // One look at the file now; true when it changed and the level was started again on it.
    bool Look();

  private:
    void ShowProblem(const std::string& line);

    Ref<GameObject> notice_;  // the canvas of the notice, kept over screen changes
    std::filesystem::file_time_type modified_{};
    std::uintmax_t size_ = 0;
    double nextLook_ = 0;
};

// The text of a level file, or none with "FILE:LINE: message" in `problem` for one the loader
// refuses (or "FILE: cannot read ..." for one that cannot be read).
std::optional<std::string> ReadPlayableLevel(const std::filesystem::path& file,
                                             std::string& problem);

// As if `level` had been chosen on the map, then the shortcut straight into it: `text` is the
// level, opened on the "game" screen at the end of this frame.
void OpenLevelText(World& world, int level, const std::string& text);

}  // namespace vo::app
