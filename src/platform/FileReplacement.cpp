/*
 * Guards a file's replacement by comparing a fresh snapshot with one taken earlier. Only when they
 * match is the present content copied to a numbered backup, and only after that is the file itself
 * written. The result starts as Failed, so early returns need to set just the problem text.
 */
#include "platform/FileReplacement.h"

#include <charconv>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Text.h"

namespace vo {

namespace fs = std::filesystem;

FileSnapshot TakeSnapshot(const fs::path& file) {
    FileSnapshot s;
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return s;
    std::error_code ec;
    s.modified = fs::last_write_time(file, ec);
    // Taken from the bytes read, so it agrees with content.
    s.size = text->size();
    s.content = std::move(*text);
    s.exists = true;
    return s;
}

fs::path NextBackupPath(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".bak.";
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    long highest = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        long n = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        const auto [p, e] = std::from_chars(first, last, n);
        // Only a suffix that is a number to its last character counts: with .bak.1, .bak.3 and
        // .bak.4x present, the next is .bak.4.
        if (e == std::errc() && p == last && first != last && n > highest) highest = n;
    }
    fs::path next = file;
    next += ".bak." + std::to_string(highest + 1);
    return next;
}

ReplaceResult ReplaceFile(const fs::path& file, std::string_view text, const FileSnapshot& before,
                          bool keep) {
    ReplaceResult r;
    const FileSnapshot now = TakeSnapshot(file);
    // The modification time is compared too, so a rewrite with identical bytes can also count as a
    // change.
    if (!(now == before)) {
        r.kind = ReplaceResult::Kind::ChangedMeanwhile;
        r.problem = file.string() + (before.exists ? " changed" : " appeared") +
                    " while this ran; it is left as it is now";
        return r;
    }
    std::error_code ec;
    // A snapshot looks the same for a missing and an unreadable file; without this check an
    // unreadable one would be replaced with no backup.
    if (!now.exists && fs::exists(file, ec)) {
        r.problem = "cannot read " + file.string() + " to keep it; it is left as it is";
        return r;
    }
    if (now.exists && keep) {
        r.backup = NextBackupPath(file);
        if (!WriteFileAtomically(r.backup, now.content, r.problem)) {
            r.problem += "; " + file.string() + " left as it was";
            r.backup.clear();
            return r;
        }
    }
    if (!WriteFileAtomically(file, text, r.problem)) return r;
    r.kind = ReplaceResult::Kind::Written;
    return r;
}

}  // namespace vo
