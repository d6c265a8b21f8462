/*
 * Turns the paths a user gives into a flat list of level files and reads them one at a time.
 * ExpandLevelPaths keeps the order of its arguments and records a failure as an entry with its
 * problem set, so one bad path does not stop the rest. ReadLevelFile reports failure the same way,
 * so callers test problem before using the result.
 */
#include "tools/LevelFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "board/LevelData.h"
#include "platform/Text.h"

namespace vo::tools {

namespace fs = std::filesystem;

namespace {

std::string Reason(const std::error_code& ec) {
    std::string r = ec.message();
    // The cast matters: tolower is undefined for a negative char, which a translated message may
    // begin with.
    if (!r.empty()) r[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(r[0])));
    return r;
}

// Why a path that fs::status could not find is unreadable (a missing path sets no error code).
std::string CannotRead(const std::error_code& ec) {
    return "cannot read: " +
           Reason(ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory));
}

// A file name's number when the whole stem is decimal digits (at most nine, so it fits an int).
int StemNumber(const fs::path& p) {
    const std::string stem = p.stem().string();
    if (stem.size() > 9) return 0;
    const NumberResult<int> v = ReadNumber(stem, 0, 999999999, {{}, false, false});
    // Zero doubles as "no number", so "0.txt" is sorted among the named files.
    return v ? v.value : 0;
}

}  // namespace

int LevelNumberOf(const std::string& path) {
    return StemNumber(fs::path(path));
}

std::vector<LevelPath> ExpandLevelPaths(const std::vector<std::string>& args) {
    std::vector<LevelPath> out;
    for (const std::string& arg : args) {
        std::error_code ec;
        const fs::file_status st = fs::status(arg, ec);
        if (ec || !fs::exists(st)) {
            out.push_back({arg, CannotRead(ec)});
            continue;
        }
        if (!fs::is_directory(st)) {
            out.push_back({arg, {}});
            continue;
        }
        std::vector<fs::path> files;
        fs::directory_iterator it(arg, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            // Kept apart from ec, so trouble with one entry does not end the listing.
            std::error_code fileEc;
            if (it->path().extension() == ".txt" && !it->is_directory(fileEc))
                files.push_back(it->path());
        }
        // A listing that breaks off midway drops the files found so far and gives one problem
        // instead of a partial list.
        if (ec) {
            out.push_back({arg, "cannot read the folder: " + Reason(ec)});
            continue;
        }
        if (files.empty()) {
            out.push_back({arg, "no level files (*.txt) in this folder"});
            continue;
        }
        std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
            const int na = StemNumber(a), nb = StemNumber(b);
            if ((na > 0) != (nb > 0)) return na > 0;  // numbered levels first
            if (na != nb) return na < nb;
            // Decides between files without a number or with equal ones, since directory iteration
            // has no specified order.
            return a.filename() < b.filename();
        });
        for (const fs::path& f : files)
            out.push_back({f.string(), {}});
    }
    return out;
}

LevelFileText ReadLevelFile(const std::string& path) {
    std::string problem;
    std::optional<std::string> text = ReadWholeFile(path, &problem, kMostLevelBytes);
    if (!text) return {{}, problem == kIsAFolder ? "is a folder, not a level file" : problem};
    return {std::move(*text), {}};
}

}  // namespace vo::tools
