/*
 * Turns the level arguments of a command line into level texts held in memory, each checked by the
 * game's loader before it is accepted. ResolveLevels tries an argument as a number, then as a
 * range, then as a file path; the first two read from the Levels folder under dataDir, which
 * FindDataFolder can supply. The first bad argument ends the work with a sentence in error, and
 * out then still holds the levels accepted before it. Order is kept and duplicates stay: "3 1-5"
 * yields level 3 twice.
 */
#include "sim/LevelList.h"

#include "board/LevelData.h"
#include "platform/Text.h"

namespace vo::sim {

namespace {

// The highest level number, as the game's --level takes it; a range is at most this long too.
constexpr int kMostLevels = 100000;

std::optional<int> WholeNumber(std::string_view s) {
    const NumberResult<int> v = ReadNumber(s, 0, kMostLevels);
    if (!v) return std::nullopt;
    return v.value;
}

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

// A folder given by the caller is returned unchecked, so a wrong one shows up only when a level is
// read from it. The error_code overload makes a candidate that cannot be examined count as absent
// instead of throwing.
std::filesystem::path FindDataFolder(const std::filesystem::path& data,
                                     const std::filesystem::path& exeDir) {
    if (!data.empty()) return data;
    std::error_code ec;
    for (const std::filesystem::path& p :
         {exeDir / "data", exeDir / ".." / "data", exeDir / ".." / ".." / "data",
          std::filesystem::path("data")})
        if (std::filesystem::is_directory(p / "Levels", ec)) return p.lexically_normal();
    return {};
}

// A text the game's loader refuses, or one with no board at all, is named before any run starts.
static bool IsLevelText(const std::string& text, const std::string& name, std::string& error) {
    LevelData level;
    const bool read = ReadLevelData(text, level);
    if (read && level.sized) return true;
    error = name + ":" + std::to_string(level.loadErrorLine) + ": " +
            (read ? "there is no SIZE line, so it is not a level file" : level.loadError);
    return false;
}

bool ResolveLevels(const std::vector<std::string>& args, const std::filesystem::path& dataDir,
                   std::vector<LevelSource>& out, std::string& error) {
    out.clear();
    // Loads one numbered level and writes its own error on failure. Level 0 gets past WholeNumber,
    // so the n >= 1 test here is what turns it down, without touching the disk.
    auto shipped = [&](int n) -> bool {
        const std::filesystem::path file = dataDir / "Levels" / (std::to_string(n) + ".txt");
        std::string problem;
        std::optional<std::string> text =
            n >= 1 ? ReadWholeFile(file, &problem, kMostLevelBytes) : std::nullopt;
        if (!text) {
            std::error_code ec;
            // A file that exists but could not be read is reported with the reader's reason;
            // otherwise the level is said not to exist.
            error = n >= 1 && std::filesystem::is_regular_file(file, ec)
                        ? file.string() + " " + problem
                        : "there is no level " + std::to_string(n) + " (no " + file.string() + ")";
            return false;
        }
        if (!IsLevelText(*text, file.string(), error)) return false;
        out.push_back({n, std::move(*text), std::to_string(n)});
        return true;
    };
    for (const std::string& a : args) {
        if (AllDigits(a)) {
            const std::optional<int> n = WholeNumber(a);
            // Above kMostLevels there is no n, shipped is not called and the message is written
            // here; in the other case shipped has already written a better one.
            if (!n || !shipped(*n)) {
                if (!n) error = "there is no level " + a;
                return false;
            }
            continue;
        }
        const size_t dash = a.find('-');
        // Only digits and dashes make a range. "5-3" is therefore reported as a bad range, while
        // "1-60.txt" and "level-7.txt" go on to be read as files.
        if (dash != std::string::npos && dash > 0 && AllDigits(a.substr(0, dash)) &&
            a.find_first_not_of("0123456789-") == std::string::npos) {
            const std::optional<int> lo = WholeNumber(a.substr(0, dash));
            const std::optional<int> hi = WholeNumber(a.substr(dash + 1));
            if (!lo || !hi || *lo < 1 || *hi < *lo) {
                error = "bad level range \"" + a +
                        "\": write FIRST-LAST with 1 <= FIRST <= LAST <= " +
                        std::to_string(kMostLevels);
                return false;
            }
            // One missing level fails the whole range: with 40 shipped levels, "1-60" stops at 41.
            for (int n = *lo; n <= *hi; ++n)
                if (!shipped(n)) return false;
            continue;
        }
        const std::filesystem::path file(a);
        std::string problem;
        std::optional<std::string> text = ReadWholeFile(file, &problem, kMostLevelBytes);
        if (!text) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(file, ec))
                error = std::string(a).append(" ").append(problem);
            else
                error =
                    "\"" + a +
                    "\" is neither a level number, a range like 1-60, nor a readable level file";
            return false;
        }
        if (!IsLevelText(*text, a, error)) return false;
        // A file named like a shipped level plays as that level; any other as level 1.
        const std::string stem = file.stem().string();
        // "boards/12.txt" plays as level 12, but "0.txt" and "200000.txt" fall back to 1 because
        // their numbers lie outside the accepted levels.
        const std::optional<int> n = AllDigits(stem) ? WholeNumber(stem) : std::nullopt;
        out.push_back({n && *n >= 1 ? *n : 1, std::move(*text), a});
    }
    // Each argument either adds a level or returns false, so this is reached only when args is
    // empty.
    if (out.empty()) {
        error = "no levels given: name level numbers, ranges like 1-60 or level files";
        return false;
    }
    return true;
}

}  // namespace vo::sim
