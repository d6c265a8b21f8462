/*
 * Sets the limit amount and the three star thresholds in a level text by rewriting the LIMIT line,
 * rewriting or adding the STARS line, and joining the other lines back unchanged. The loader runs
 * first, to tell which lines hold the values, and again on each candidate text. WithLimitAndStars
 * returns a candidate only when ReadsAs finds the new numbers in it and the other compared fields
 * as they were. Renumber makes the first candidate within the existing lines; the second spells
 * those lines out afresh.
 */
#include "sim/LevelEdit.h"

#include <vector>

#include "board/LevelData.h"
#include "platform/Text.h"

namespace vo::sim {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Every field but the two being edited (and the bookkeeping of where they came from).
bool SameOtherwise(const LevelData& a, const LevelData& b) {
    // A field left out of this list can change in an edit without ReadsAs noticing, so a new
    // LevelData field belongs here too. The square counts must match before the loop, which uses
    // one index for both lists.
    if (a.target != b.target || a.maxCols != b.maxCols || a.maxRows != b.maxRows ||
        a.limitType != b.limitType || a.colorLimit != b.colorLimit ||
        a.ingrCountTarget != b.ingrCountTarget || a.collectItems != b.collectItems ||
        a.ingrTarget != b.ingrTarget || a.sized != b.sized ||
        a.levelSquaresFile.size() != b.levelSquaresFile.size())
        return false;
    for (size_t i = 0; i < a.levelSquaresFile.size(); ++i)
        if (a.levelSquaresFile[i].block != b.levelSquaresFile[i].block ||
            a.levelSquaresFile[i].obstacle != b.levelSquaresFile[i].obstacle ||
            a.levelSquaresFile[i].portal != b.levelSquaresFile[i].portal ||
            a.levelSquaresFile[i].belt != b.levelSquaresFile[i].belt)
            return false;
    return true;
}

// The line with its whole numbers replaced in order, each where `values` has one; everything
// around them (blanks, slashes, a carriage return) stays.
std::string Renumber(std::string_view line, size_t keyword, const std::vector<int>& values,
                     size_t firstReplaced) {
    std::string out(line.substr(0, keyword));
    size_t k = 0;
    for (size_t i = keyword; i < line.size();) {
        // A sign belongs to a number only when a digit follows: "-5" is replaced whole, while a
        // lone "-" is copied like a blank.
        const bool sign =
            (line[i] == '-' || line[i] == '+') && i + 1 < line.size() && IsDigit(line[i + 1]);
        if (!IsDigit(line[i]) && !sign) {
            out += line[i++];
            continue;
        }
        size_t j = i + (sign ? 1 : 0);
        while (j < line.size() && IsDigit(line[j]))
            ++j;
        // k counts the numbers met after the keyword. With firstReplaced 1 and values {35}, "LIMIT
        // 0/40" keeps the 0 (k = 0) and turns 40 into 35 (k = 1); a third number would be copied.
        // Testing k against firstReplaced first keeps the unsigned subtraction from wrapping.
        if (k >= firstReplaced && k - firstReplaced < values.size())
            out += std::to_string(values[k - firstReplaced]);
        else
            out += line.substr(i, j - i);
        ++k;
        i = j;
    }
    return out;
}

// A line written from scratch borrows the ending of an existing one, so a text with "\r\n" endings
// does not get a bare "\n" in its middle.
std::string LineEnd(std::string_view line) {
    return !line.empty() && line.back() == '\r' ? "\r" : "";
}

// A limit or threshold that the loader refuses, or stores as another value, fails here, so the
// caller needs no range check of its own.
bool ReadsAs(const std::string& text, const LevelData& before, int limit, const Stars& stars) {
    LevelData after;
    if (!ReadLevelData(text, after)) return false;
    return after.Limit == limit && after.star1 == stars[0] && after.star2 == stars[1] &&
           after.star3 == stars[2] && SameOtherwise(before, after);
}

}  // namespace

std::optional<std::string> WithLimitAndStars(std::string_view text, int limit, const Stars& stars,
                                             std::string& error) {
    LevelData before;
    if (!ReadLevelData(text, before)) {
        error = "line " + std::to_string(before.loadErrorLine) + ": " + before.loadError;
        return std::nullopt;
    }
    // Line numbers start at 1 and 0 means the line is absent. Past this point lineText can
    // subtract 1 from limitLine; starsLine may still be 0 and is tested before each use.
    if (before.limitLine == 0) {
        error = "there is no LIMIT line to tune";
        return std::nullopt;
    }
    // Numbered as the loader numbers them: empty lines count.
    const std::vector<std::string_view> lines = SplitLines(text);
    const auto lineText = [&](int number) { return lines[static_cast<size_t>(number - 1)]; };
    const std::string_view limitLine = lineText(before.limitLine);
    const std::vector<int> starValues(stars.begin(), stars.end());
    // In place first; a line written so oddly that its numbers cannot be found in place (a
    // keyword repeated inside its own values) is written out plainly instead.
    for (bool plain : {false, true}) {
        const std::string newLimit =
            plain ? "LIMIT " + std::to_string(static_cast<int>(before.limitType)) + "/" +
                        std::to_string(limit) + LineEnd(limitLine)
                  : Renumber(limitLine, 5, {limit}, 1);
        std::string newStars = "STARS " + std::to_string(stars[0]) + "/" +
                               std::to_string(stars[1]) + "/" + std::to_string(stars[2]);
        if (before.starsLine > 0 && !plain)
            newStars = Renumber(lineText(before.starsLine), 5, starValues, 0);
        else if (before.starsLine > 0)
            newStars += LineEnd(lineText(before.starsLine));
        else
            newStars += LineEnd(limitLine);

        std::string out;
        out.reserve(text.size() + 32);
        for (size_t i = 0; i < lines.size(); ++i) {
            const int number = static_cast<int>(i) + 1;
            // The newline goes between lines, so a text whose last line has none does not gain
            // one.
            if (i > 0) out += '\n';
            if (number == before.limitLine) {
                out += newLimit;
                if (before.starsLine == 0) out += "\n" + newStars;
            } else if (number == before.starsLine) {
                out += newStars;
            } else {
                out += lines[i];
            }
        }
        if (ReadsAs(out, before, limit, stars)) return out;
    }
    error = "the LIMIT and STARS lines could not be rewritten";
    return std::nullopt;
}

}  // namespace vo::sim
