// One level read by the game's own loader inside a private headless world. Each HeadlessLevel has
// a fresh level controller, so nothing of one file carries over into the next check.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/headless/HeadlessPlatform.h"

namespace vo {
class LevelManager;
}

namespace vo::tools {

class HeadlessLevel {
  public:
    explicit HeadlessLevel(uint64_t seed = 1);
    ~HeadlessLevel();
    HeadlessLevel(const HeadlessLevel&) = delete;
    HeadlessLevel& operator=(const HeadlessLevel&) = delete;

    // Hands the text to the loader; true when it read the whole text (levelLoaded).
    bool Load(std::string_view text);
    // Builds the board's squares, layers and obstacles from the loaded cell codes, and runs one
    // frame so every square has started.
    void Build();

    LevelManager& level() const { return *level_; }

  private:
    HeadlessPlatform platform_;
    LevelManager* level_ = nullptr;
};

}  // namespace vo::tools
