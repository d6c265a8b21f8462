// Keeps the preference store in "prefs.json" inside one folder. A save goes to a temporary file
// that is flushed to disk and then renamed over the old file, so a crash in the middle of a save
// leaves the previous save whole. Only a regular file of at most kMaxFileBytes is read: a named
// pipe, a device or a link to one never hangs the start or fills the memory. A file that is not
// exactly a save as the game writes it is moved aside (never deleted) before anything can replace
// it, the reason is reported once, and the game starts from what could be read of it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/Prefs.h"

namespace vo {

class FilePrefsBackend : public PrefsBackend {
  public:
    explicit FilePrefsBackend(std::filesystem::path folder);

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
    std::filesystem::path folder_;
    std::filesystem::path setAside_;
};

}  // namespace vo
