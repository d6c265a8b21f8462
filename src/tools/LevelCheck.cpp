#include "tools/LevelCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>

#include "platform/PrintableText.h"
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
            if (cell.portal != PortalEnd::NONE)
                result.board += cell.portal == PortalEnd::ENTRY ? '<' : '>';
            // A belt lies on a plain square: its way tells two boards apart.
            if (cell.belt != BeltDir::None)
                result.board += static_cast<char>('0' + static_cast<int>(cell.belt));
        }
    }
    level.Build();
    AddLevelWarnings(level.level(), lines, result.findings);
    std::stable_sort(result.findings.begin(), result.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return result;
}

namespace {

// A finding with its numbers taken out: "cell 7 (33): 3 is no square kind" and "cell 9 (38): 3 is
// no square kind" are the same finding in two places.
std::string Shape(const Finding& f) {
    // The prefix keeps an error and a warning with the same wording apart. A run of digits becomes
    // one mark, so "cell 12 (40)" as a warning gives "w:cell # (#)".
    std::string out = f.warning ? "w:" : "e:";
    bool inNumber = false;
    for (const char ch : f.message) {
        const bool digit = ch >= '0' && ch <= '9';
        if (!digit)
            out += ch;
        else if (!inNumber)
            out += '#';
        inNumber = digit;
    }
    return out;
}

// 999999 as "999,999".
std::string Grouped(size_t n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one with six
        // left and one with three left, giving "1,234,567". The test on `i` prevents a leading
        // comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Prints a file's findings, each kind at most kShownAlike times: a generated or damaged file can
// repeat one fault a million times, and the first few tell all there is to fix.
void PrintFindings(const std::string& path, const std::vector<Finding>& findings,
                   std::ostream& out) {
    // Totals are counted in a first pass because the "more like this" line is printed before the
    // later findings are reached.
    std::map<std::string, size_t> total, shown;
    for (const Finding& f : findings)
        ++total[Shape(f)];
    for (const Finding& f : findings) {
        const std::string shape = Shape(f);
        size_t& n = shown[shape];
        if (n == kShownAlike) continue;
        out << FormatFinding(path, f) << '\n';
        // With ten alike, the third is followed by "and 7 more like this" under its own line
        // number; with exactly three, nothing is added.
        if (++n == kShownAlike && total[shape] > kShownAlike)
            out << FormatFinding(path,
                                 {f.line, f.warning,
                                  "and " + Grouped(total[shape] - kShownAlike) + " more like this"})
                << '\n';
    }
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
        // A level that loads can still be one the rules cannot play (jam no fruit reaches).
        bool error = !r.loaded;
        for (const Finding& f : r.findings)
            if (f.warning)
                ++warnings;
            else
                error = true;
        if (error) ++failed;
        PrintFindings(p.path, r.findings, out);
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
