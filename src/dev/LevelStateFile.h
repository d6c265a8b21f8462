// The level-state file "levelstate.txt" in the game's own folder for saved games (the one the
// preference file lives in): the board in play written as a board-lab scenario, and read back
// onto the board. Each call writes one log line, so a designer always sees what happened; a file
// that is broken or does not fit the board changes nothing.
#pragma once

#include <filesystem>

namespace vo {

class LevelManager;

class LevelStateFile {
  public:
    static constexpr const char* kFileName = "levelstate.txt";
    // Set by the program from where it keeps its saves; the name inside it is fixed. Empty: the
    // run keeps no files.
    std::filesystem::path folder;

    std::filesystem::path path() const { return folder / kFileName; }
    bool Save(const LevelManager& lm) const;
    bool Load(LevelManager& lm) const;
};

}  // namespace vo
