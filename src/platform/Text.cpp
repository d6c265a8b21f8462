/*
 * Trims, splits and strips text, and reads whole files with a worded reason on failure. Trim and
 * SplitWords return views into the caller's characters, which must outlive them, while RemoveAll
 * and ReadWholeFile return strings of their own. ReadWholeFile checks what the path is before
 * opening it, and its failures leave through Fail.
 */
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace vo {

namespace {

// An error's own words, lower-case first, to follow "cannot read: ".
std::string Reason(const std::error_code& ec) {
    std::string r = ec.message();
    // The cast matters: tolower is undefined for a negative char, which a non-ASCII message could
    // hold.
    if (!r.empty()) r[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(r[0])));
    return r;
}

// Returns the empty result itself, so a caller can report and leave in one statement; a null
// problem drops the words.
std::optional<std::string> Fail(std::string* problem, std::string why) {
    if (problem) *problem = std::move(why);
    return std::nullopt;
}

}  // namespace

std::string_view Trim(std::string_view s, std::string_view blanks) {
    const size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    // For " ab " the first kept index is 1 and the last is 2, giving a length of 2.
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

std::string RemoveAll(std::string_view text, std::string_view word) {
    std::string out(text);
    // An empty word is found at every position and erases nothing, so the loop would never end.
    if (word.empty()) return out;
    // The search goes on from the cut, not from the start, so a word formed across it can stay:
    // taking "ab" out of "aabb" leaves "ab".
    for (size_t at = out.find(word); at != std::string::npos; at = out.find(word, at))
        out.erase(at, word.size());
    return out;
}

std::vector<std::string_view> SplitWords(std::string_view s, std::string_view blanks) {
    std::vector<std::string_view> out;
    size_t at = s.find_first_not_of(blanks);
    while (at != std::string_view::npos) {
        // The last word has no blank after it; min turns npos into the end of the text.
        const size_t end = std::min(s.find_first_of(blanks, at), s.size());
        out.push_back(s.substr(at, end - at));
        at = s.find_first_not_of(blanks, end);
    }
    return out;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string* problem) {
    namespace fs = std::filesystem;
    auto cannotRead = [&](std::error_code why) {
        return Fail(problem, "cannot read: " + Reason(why));
    };
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    // A missing path may set no error code, only the file type.
    if (ec || !fs::exists(st))
        return cannotRead(ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory));
    if (fs::is_directory(st)) return Fail(problem, std::string(kIsAFolder));
    if (!fs::is_regular_file(st)) return Fail(problem, "not a regular file");
    // Cleared so that a stale error from an earlier call is not taken for the reason this open
    // failed.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        const int e = errno;
        return cannotRead(e ? std::error_code(e, std::generic_category())
                            : std::make_error_code(std::errc::io_error));
    }
    std::string text;
    char chunk[8192];  // small: a web page's stack is a few pages
    // read() turns a failed read into the stream's bad bit, which `ss << in.rdbuf()` would hide.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        text.append(chunk, static_cast<size_t>(in.gcount()));
    // Reaching the end also sets the fail bit, so only the bad bit tells a real error; the part
    // already read is then dropped.
    if (in.bad()) return Fail(problem, "cannot read: read error");
    return text;
}

}  // namespace vo
