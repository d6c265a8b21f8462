// Replacing a file a designer may be editing: what it was when a long command started (its
// bytes, size and modification time), a refusal when it changed since, and every earlier
// version kept beside it as FILE.bak.1, FILE.bak.2, ... so no run of a tool ever loses one.
//
//   const FileSnapshot before = TakeSnapshot(file);
//   ... minutes of work ...
//   ReplaceResult r = ReplaceFile(file, text, before);
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vo {

struct FileSnapshot {
    bool exists = false;
    std::string content;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};
    bool operator==(const FileSnapshot&) const = default;
};

// The file as it is now; `exists` false for a missing file (or one that cannot be read).
FileSnapshot TakeSnapshot(const std::filesystem::path& file);

// The first FILE.bak.N not taken, N from 1, after the highest one there is (a gap left by a
// removed backup is not filled, so the numbers keep the order the versions were made in).
std::filesystem::path NextBackupPath(const std::filesystem::path& file);

struct ReplaceResult {
    enum class Kind { Written, ChangedMeanwhile, Failed } kind = Kind::Failed;
    std::filesystem::path backup;  // where the old version went; empty when there was none
    std::string problem;           // for ChangedMeanwhile and Failed: one line naming the file
};

// Writes `text` as `file` when it is still as `before` saw it, first keeping the version there
// under NextBackupPath (unless `keep` is false: a tool replacing what it wrote itself a moment
// ago). A file that is new (not there before, nor now) is simply written.
ReplaceResult ReplaceFile(const std::filesystem::path& file, std::string_view text,
                          const FileSnapshot& before, bool keep = true);

}  // namespace vo
