#include "app/LevelFileWatch.h"

#include <cstdio>
#include <optional>
#include <system_error>

#include "board/LevelData.h"
#include "platform/PrintableText.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/ProfileKeys.h"
#include "screens/GameScreen.h"

namespace vo::app {

namespace fs = std::filesystem;

std::optional<std::string> ReadPlayableLevel(const fs::path& file, std::string& problem) {
    std::string why;
    std::optional<std::string> text = ReadWholeFile(file, &why);
    if (!text) {
        problem = Printable(file.string()) + ": " + why;
        return std::nullopt;
    }
    LevelData parsed;
    const bool read = ReadLevelData(*text, parsed);
    if (!read || !parsed.sized) {
        problem =
            Printable(file.string()) + ":" + std::to_string(std::max(1, parsed.loadErrorLine)) +
            ": " +
            Printable(read ? "there is no SIZE line, so it is not a level file" : parsed.loadError);
        return std::nullopt;
    }
    return text;
}

void OpenLevelText(World& world, int level, const std::string& text) {
    world.resources.SetText("Levels/" + std::to_string(level), text);
    // A fresh start: nothing of the level played before reaches into this one.
    LevelManager::Score = 0;
    LevelManager::PreviousLevel = 0;
    LevelManager::fromLevelComplete = false;
    PreferenceStore& prefs = world.prefs;
    prefs.SetInt(PrefKeys::OpenLevel, level);
    prefs.SetInt(PrefKeys::LastUnlock, std::max(level, prefs.GetInt(PrefKeys::LastUnlock)));
    prefs.SetInt(PrefKeys::OpenLevelTest, level);
    prefs.Save();
}

void LevelFileWatch::Start() {
    std::error_code ec;
    modified_ = fs::last_write_time(file, ec);
    size_ = fs::file_size(file, ec);
    nextLook_ = world().time.realtimeSinceStartup + everySeconds;
}

void LevelFileWatch::Update() {
    const double now = world().time.realtimeSinceStartup;
    if (now < nextLook_) return;
    nextLook_ = now + everySeconds;
    (void)Look();
}

bool LevelFileWatch::Look() {
    std::error_code e1, e2;
    const fs::file_time_type modified = fs::last_write_time(file, e1);
    const std::uintmax_t size = fs::file_size(file, e2);
    // An editor that saves by renaming a new file over the old one leaves it missing for a moment:
    // wait for it to come back rather than report it.
    if (e1 || e2) return false;
    if (modified == modified_ && size == size_) return false;
    modified_ = modified;
    size_ = size;
    std::string why;
    const std::optional<std::string> text = ReadPlayableLevel(file, why);
    if (!text) {
        // Said once a broken version, on the terminal the designer saved from.
        if (why != problem)
            std::fprintf(stderr, "velvet-orchard: %s (the level on screen is the last good one)\n",
                         why.c_str());
        problem = why;
        return false;
    }
    problem.clear();
    ++restarts;
    world().log.Write("Preview: " + Printable(file.string()) + " saved, level started again");
    OpenLevelText(world(), level, *text);
    world().LoadScreen(screens::GameScreen::kName);
    return true;
}

}  // namespace vo::app
