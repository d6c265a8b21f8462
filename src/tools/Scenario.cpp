/*
 * Reads scenario text in one pass over its lines. Lines before ITEMS are gathered unparsed as the
 * level text; after it, a line that is not blank is a SWAP step, a BOOST step or a board row of
 * piece tokens. The first line that does not read ends the pass with its number and a message, so
 * a caller gets a whole scenario or an error, never a part of one. Both kinds of step go into one
 * list, and once that list holds a step no further row is accepted.
 */
#include "tools/Scenario.h"

#include <charconv>

#include "platform/Text.h"
#include "profile/ProfileKeys.h"

namespace vo {

namespace {

// The whole word has to be the number: from_chars stops at the first character it cannot use, so
// "3x" fails the end check, and a value too large for int comes back as an error code. A minus
// sign does parse, which is why negatives are refused separately.
std::optional<int> ParseIndex(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < 0) return std::nullopt;
    return v;
}

// Leaves the scenario unset, which is what makes ok() false.
ScenarioParse Fail(int line, std::string message) {
    ScenarioParse p;
    p.error = {line, std::move(message)};
    return p;
}

// A BOOST line: the kind, then what that kind is used on. Empty message when it reads.
std::string ReadBoost(const std::vector<std::string_view>& words, int lineNo, ScenarioSwap& step) {
    if (words.size() < 2)
        return "BOOST needs a boost: Bomb, Random_color, Hand, ExtraMoves or ExtraTime";
    const std::string name(words[1]);
    const std::optional<BoostType> kind = BoostByName(name);
    if (!kind)
        return "BOOST \"" + name +
               "\" is not an in-level boost (Bomb, Random_color, Hand, ExtraMoves or ExtraTime)";
    // BoostByName knows these kinds too, so without this check they would go on to be read as
    // boosts pressed on a square.
    if (*kind == BoostType::Packages || *kind == BoostType::Stripes ||
        *kind == BoostType::Colorful_bomb)
        return name + " is chosen before the level starts: use --boost " + name;
    // Kinds without a square return with these defaults; the others overwrite col and row, and
    // Hand also dir.
    step = {lineNo, 0, 0, SwapDir::Left, *kind};
    if (*kind == BoostType::ExtraMoves || *kind == BoostType::ExtraTime) {
        if (words.size() != 2) return "BOOST " + name + " takes no square: it acts at once";
        return {};
    }
    const bool hand = *kind == BoostType::Hand;
    // The count includes BOOST and the kind: "BOOST Hand 3 4 left" is five words, "BOOST Bomb 3 4"
    // is four.
    if (words.size() != (hand ? 5u : 4u))
        return hand ? "BOOST Hand needs a column, a row and a direction (left, right, up or down)"
                    : "BOOST " + name + " needs a column and a row";
    const auto col = ParseIndex(words[2]);
    const auto row = ParseIndex(words[3]);
    if (!col) return "BOOST column \"" + std::string(words[2]) + "\" is not a column number";
    if (!row) return "BOOST row \"" + std::string(words[3]) + "\" is not a row number";
    step.col = *col;
    step.row = *row;
    if (hand) {
        const auto dir = SwapDirByName(words[4]);
        if (!dir)
            return "BOOST direction \"" + std::string(words[4]) +
                   "\" is not one of left, right, up, down";
        step.dir = *dir;
    }
    return {};
}

}  // namespace

std::optional<BoostType> BoostByName(std::string_view name) {
    // Relies on the real kinds being numbered from 0 without gaps, with None after them; a kind
    // placed after None would not be found.
    for (int k = 0; k < static_cast<int>(BoostType::None); ++k)
        if (PrefKeys::Boost(static_cast<BoostType>(k)) == name) return static_cast<BoostType>(k);
    return std::nullopt;
}

ScenarioParse ReadScenario(std::string_view text) {
    Scenario sc;
    int lineNo = 0;
    bool inItems = false;
    // The back() below needs at least one piece from SplitLines, even for empty text.
    std::vector<std::string_view> lines = SplitLines(text);
    // A final line feed ends the last line; it starts no empty one after it.
    if (lines.back().empty()) lines.pop_back();
    for (std::string_view raw : lines) {
        ++lineNo;
        const std::string_view line = Trim(raw, kLineBlanks);
        if (!inItems) {
            if (line == "ITEMS") {
                inItems = true;
                sc.itemsLine = lineNo;
                continue;
            }
            sc.levelText.append(raw);
            sc.levelText += '\n';
            continue;
        }
        // Skipped blank lines have already been counted, so later errors still point at the right
        // line.
        if (line.empty()) continue;
        const std::vector<std::string_view> words = SplitWords(line, " \t");
        if (words.front() == "SWAP") {
            if (words.size() != 4)
                return Fail(lineNo,
                            "SWAP needs a column, a row and a direction (left, right, up or down)");
            const auto col = ParseIndex(words[1]);
            const auto row = ParseIndex(words[2]);
            const auto dir = SwapDirByName(words[3]);
            if (!col)
                return Fail(lineNo,
                            "SWAP column \"" + std::string(words[1]) + "\" is not a column number");
            if (!row)
                return Fail(lineNo,
                            "SWAP row \"" + std::string(words[2]) + "\" is not a row number");
            if (!dir)
                return Fail(lineNo, "SWAP direction \"" + std::string(words[3]) +
                                        "\" is not one of left, right, up, down");
            sc.swaps.push_back({lineNo, *col, *row, *dir});
            continue;
        }
        if (words.front() == "BOOST") {
            ScenarioSwap step;
            if (std::string fault = ReadBoost(words, lineNo, step); !fault.empty())
                return Fail(lineNo, fault);
            sc.swaps.push_back(step);
            continue;
        }
        // A line starting with neither keyword counts as a row, so a misspelled "SWOP 1 2 left"
        // gets this message after a step, but an unknown token message before one.
        if (!sc.swaps.empty())
            return Fail(lineNo, "item rows must come before the SWAP and BOOST lines");
        ScenarioRow row;
        row.line = lineNo;
        for (std::string_view w : words) {
            const std::optional<Piece> piece = ParsePiece(w);
            if (!piece)
                return Fail(lineNo, "unknown item token \"" + std::string(w) + "\" (expected " +
                                        std::string(kPieceTokensHelp) + ")");
            row.tokens.push_back(*piece);
        }
        sc.rows.push_back(std::move(row));
    }
    if (!inItems)
        return Fail(lineNo > 0 ? lineNo : 1,
                    "no ITEMS line: a scenario is a level, then ITEMS and one line per board row");
    if (sc.rows.empty()) return Fail(sc.itemsLine, "ITEMS is followed by no board rows");
    ScenarioParse p;
    p.scenario = std::move(sc);
    return p;
}

std::string FormatScenarioError(std::string_view file, const ScenarioError& error) {
    return std::string(file) + ":" + std::to_string(error.line) + ": " + error.message;
}

}  // namespace vo
