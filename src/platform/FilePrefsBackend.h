// Keeps the preference store in "prefs.json" inside one folder. A save goes to a temporary file
// that is flushed to disk and then renamed over the old file, so a crash in the middle of a save
// leaves the previous save whole. A file that cannot be read is moved aside (never deleted), the
// reason is reported once, and the game starts from its defaults.
#pragma once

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
    // Where the last unreadable file was moved to (empty when none was).
    const std::filesystem::path& setAside() const { return setAside_; }

    static constexpr const char* kFileName = "prefs.json";

  private:
    std::filesystem::path folder_;
    std::filesystem::path setAside_;
};

}  // namespace vo
