#include "tools/LevelCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>

#include "play/LevelManager.h"
#include "tools/HeadlessLevel.h"
#include "tools/LevelFiles.h"
#include "tools/LevelLines.h"
#include "tools/LevelWarnings.h"

namespace vo::tools {

CheckResult CheckLevelText(std::string_view text) {
    CheckResult result;
    const LevelLines lines(text);
    if (lines.blank()) {
        // The loader would take an empty text as a level that changes nothing.
        result.findings.push_back({0, false, "empty level file"});
        return result;
    }
    HeadlessLevel level;
    result.loaded = level.Load(text);
    if (!result.loaded) {
        const LevelManager& lm = level.level();
        result.findings.push_back(
            {lm.loadErrorLine, false,
             lm.loadError.empty() ? "the level could not be loaded" : lm.loadError});
        return result;
    }
    {
        const LevelManager& lm = level.level();
        result.outline = std::to_string(static_cast<int>(lm.target)) + " " +
                         std::to_string(lm.maxCols) + "x" + std::to_string(lm.maxRows) + " ";
        result.board = result.outline;
        for (const SquareBlocks& cell : lm.levelSquaresFile) {
            result.outline += cell.block == SquareTypes::NONE ? ' ' : '#';
            result.board += static_cast<char>('a' + static_cast<int>(cell.block));
            result.board += static_cast<char>('a' + static_cast<int>(cell.obstacle));
        }
    }
    level.Build();
    AddLevelWarnings(level.level(), lines, result.findings);
    std::stable_sort(result.findings.begin(), result.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return result;
}

namespace {

std::string Printable(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) {
        if (c >= 0x20 && c != 0x7f) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    return out;
}

}  // namespace

std::string FormatFinding(const std::string& file, const Finding& f) {
    std::string s = Printable(file) + ":";
    if (f.line > 0) s += std::to_string(f.line) + ":";
    s += f.warning ? " warning: " : " ";
    return s + Printable(f.message);
}

int RunCheck(const std::vector<std::string>& paths, std::ostream& out) {
    int files = 0, failed = 0, warnings = 0;
    std::map<std::string, std::string> boards;  // board and goal -> the first file with it
    for (const LevelPath& p : ExpandLevelPaths(paths)) {
        ++files;
        if (!p.problem.empty()) {
            ++failed;
            out << FormatFinding(p.path, {0, false, p.problem}) << '\n';
            continue;
        }
        const LevelFileText file = ReadLevelFile(p.path);
        if (!file.problem.empty()) {
            ++failed;
            out << FormatFinding(p.path, {0, false, file.problem}) << '\n';
            continue;
        }
        const CheckResult r = CheckLevelText(file.text);
        if (!r.loaded) ++failed;
        for (const Finding& f : r.findings) {
            if (f.warning) ++warnings;
            out << FormatFinding(p.path, f) << '\n';
        }
        if (!r.loaded) continue;
        const auto [first, fresh] = boards.emplace(r.board, p.path);
        if (!fresh) {
            ++warnings;
            out << FormatFinding(p.path, {0, true, "the same board and goal as " + first->second})
                << '\n';
        }
    }
    out << "checked " << files << (files == 1 ? " file: " : " files: ") << failed
        << (failed == 1 ? " error, " : " errors, ") << warnings
        << (warnings == 1 ? " warning" : " warnings") << '\n';
    return failed == 0 ? 0 : 1;
}

}  // namespace vo::tools
