// Whole-file writes that never leave half a file. Every file the programs hand to a player or a
// designer (saved progress, results, replays, charts, pictures) goes through here, so a full disk
// or a crash leaves either the old file or the complete new one, and a failure is always reported.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vo {

struct AtomicWriteOptions {
    // Also make the rename itself durable (one more sync of the folder).
    bool syncFolder = false;
    // Write to devices and pipes straight through (below). Off: the target is always a file of
    // its own, and a pipe or a device in its place is replaced by one.
    bool streams = true;
};

// Writes `data` as the file `target`.
// - A regular file, or a name not taken yet: written to a temporary file in the same folder,
//   synced to disk, checked, and renamed over the target. The temporary file has a name of its
//   own for each write (program and count) and is created new, never opened through a link, a
//   pipe or a file someone put there; a name found taken is passed over for another. A link to a
//   regular file replaces the file it points to and stays a link. On failure the temporary file is
//   removed and the target is left as it was.
// - A device, a pipe or a terminal (/dev/stdout, /dev/null, a named pipe): written straight to it,
//   every write checked, since there is no folder to put a temporary file in and nothing to leave
//   half written. /dev/full therefore fails as a full disk does.
// - A folder: refused.
// False with a one-line reason that names the file ("cannot write FILE: why").
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view data,
                         std::string& problem, const AtomicWriteOptions& options = {});

}  // namespace vo
