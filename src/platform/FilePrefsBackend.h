// Keeps the preference store in "prefs.json" inside one folder. A save goes to a temporary file
// that is flushed to disk and then renamed over the old file, so a crash in the middle of a save
// leaves the previous save whole. Only a regular file of at most kMaxFileBytes is read: a named
// pipe, a device or a link to one never hangs the start or fills the memory. A file that is not
// exactly a save as the game writes it is moved aside (never deleted) before anything can replace
// it, the reason is reported once, and the game starts from what could be read of it.
//
// One program writes a profile at a time: the writer holds a lock on the folder for as long as it
// runs (the system lets it go when the program ends, however it ends). A second program on the
// same folder reads the progress but never writes it, so it cannot wipe what the first one does.
// Each save goes to a temporary name of its own, created new (never opened through a link or a
// pipe someone put there).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/Prefs.h"

namespace vo {

class FilePrefsBackend : public PrefsBackend {
  public:
    enum class Access {
        Writer,   // loads, moves a damaged file aside, saves
        ReadOnly  // loads and never changes the folder; saves keep the values in memory only
    };

    explicit FilePrefsBackend(std::filesystem::path folder, Access access = Access::Writer);
    ~FilePrefsBackend() override;
    FilePrefsBackend(const FilePrefsBackend&) = delete;
    FilePrefsBackend& operator=(const FilePrefsBackend&) = delete;

    // Takes the folder for this program's saves alone (made first when it does not exist yet).
    // False when another program holds it already: this one is then read-only. A folder that
    // cannot be locked at all (it cannot be made or opened) is not refused; its saves will say why
    // they fail.
    [[nodiscard]] bool Claim();
    Access access() const { return access_; }

    PrefMap Load(std::string& problem) override;
    bool Store(const PrefMap& values, std::string& problem) override;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path file() const { return folder_ / kFileName; }
    // Where the last file that could not be used as it was has been moved to (empty when none).
    const std::filesystem::path& setAside() const { return setAside_; }

    static constexpr const char* kFileName = "prefs.json";
    // A save of every level's stars and scores is a few tens of kilobytes.
    static constexpr size_t kMaxFileBytes = 1 << 20;

  private:
    void RemoveLeftoverTemporaries() const;

    std::filesystem::path folder_;
    std::filesystem::path setAside_;
    Access access_;
    int lockFd_ = -1;
};

}  // namespace vo
