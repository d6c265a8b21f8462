/*
 * Moves the board between the running level and a text file, reporting each outcome as a log line
 * and a bool. Saving captures the board as text and hands it to an atomic write; loading passes
 * the file through a chain of checks, from existence and size to syntax and fit. The board is
 * touched after the last check has passed, so an early exit leaves it as it was.
 */
#include "dev/LevelStateFile.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "dev/BoardSnapshot.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "play/LevelManager.h"

namespace vo {

namespace {

// A dump of the largest board is a few kilobytes; anything far bigger is not one.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

bool NotLoaded(const std::string& why) {
    Debug::Log(std::string(LevelStateFile::kFileName) +
               " was not loaded, the board is unchanged: " + why);
    return false;
}

}  // namespace

bool LevelStateFile::Save(const LevelManager& lm) const {
    if (folder.empty()) {
        Debug::Log(
            "The board was not saved: this run keeps no files (give it a folder with "
            "--prefs DIR)");
        return false;
    }
    const std::string text = BoardSnapshot::Capture(lm).ToText();
    // Written aside and renamed over the old file, so a dump is never half written.
    const std::filesystem::path file = path();
    std::string problem;
    if (!WriteFileAtomically(file, text, problem)) {
        Debug::Log("The board was not saved: " + problem);
        return false;
    }
    Debug::Log("Board of level " + std::to_string(lm.currentLevel) + " saved to " + file.string());
    return true;
}

bool LevelStateFile::Load(LevelManager& lm) const {
    if (folder.empty()) return NotLoaded("this run keeps no files (give it a folder with --prefs)");
    const std::filesystem::path file = path();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return NotLoaded(file.string() + " does not exist; F5 writes it");
    const std::uintmax_t bytes = std::filesystem::file_size(file, ec);
    // On an error file_size yields the largest uintmax_t, so ec picks the right reason when both
    // tests hold. A file of exactly 65536 bytes still passes.
    if (ec || bytes > kMaxFileBytes)
        return NotLoaded(file.string() + " is " + (ec ? "unreadable" : "far too large for a dump"));
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return NotLoaded(file.string() + " could not be read");

    std::string problem;
    const auto snap = BoardSnapshot::Parse(*text, problem);
    if (!snap) return NotLoaded(problem);
    // ApplyTo takes the fit for granted, so this test has to come first; problem carries the
    // reason into the log.
    if (!snap->Fits(lm, problem)) return NotLoaded(problem);
    snap->ApplyTo(lm);
    Debug::Log("Board loaded from " + file.string());
    return true;
}

}  // namespace vo
