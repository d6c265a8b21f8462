/*
 * Converts a replay to text and back. WriteReplay emits version 2, where a MOVE line may end with
 * the number of asks that went unanswered before it; ReadReplay takes versions 1 and 2. The reader
 * goes line by line, picks a branch by the first word and stops at the first line it cannot
 * accept, reporting its number. Number and Seconds do the strict parsing, and FloatText writes the
 * clock values so that they read back exactly, which a replay needs to run on the same frames.
 */
#include "sim/Replay.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/PrintableText.h"
#include "platform/Text.h"

namespace vo::sim {

namespace {

constexpr const char* kNotAReplay = "not a replay (it must start with VELVET-REPLAY 2, or 1)";

// The whole word must be used up: "12x" fails although from_chars reads 12 from it, and so does a
// value too large for the type. After a failure, out may already have been written, so callers
// must give up on the line.
template <typename T>
bool Number(std::string_view s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool Seconds(std::string_view s, float& out) {
    // from_chars for floats is there in g++ 12, but a stray locale must not matter either way.
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars accepts the word "nan", which would slip through both range comparisons, hence
    // the finite test. The accepted range is above 0 and up to 1.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v) || v <= 0 || v > 1)
        return false;
    out = static_cast<float>(v);
    return true;
}

// The shortest text that reads back as the same float.
std::string FloatText(float v) {
    char buf[32];
    // Nine significant digits are enough for any float, so the loop ends with an exact text. 0.3f
    // passes at six digits as 0.3, while 1/60 needs eight: 0.016666668.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

}  // namespace

std::string WriteReplay(const Replay& r) {
    std::ostringstream out;
    out << "VELVET-REPLAY 2\n";
    out << "LEVEL " << r.level << "\n";
    if (!r.file.empty()) out << "FILE " << r.file << "\n";
    out << "SEED " << r.seed << "\n";
    out << "STEP " << FloatText(r.step) << "\n";
    out << "THINK " << FloatText(r.think) << "\n";
    for (size_t i = 0; i < r.moves.size(); ++i) {
        out << "MOVE " << MoveText(r.moves[i]);
        // A wait of zero is left out, and the reader puts it back as 0. The list of waits may be
        // shorter than the moves.
        if (i < r.waits.size() && r.waits[i] > 0) out << " " << r.waits[i];
        out << "\n";
    }
    if (r.result) {
        const ReplayResult& x = *r.result;
        out << "RESULT " << (x.won ? "won" : "lost") << " " << x.stars << " " << x.score << " "
            << x.moves << " " << x.movesLeft << "\n";
    }
    return out.str();
}

// After the header, lines may come in any order. A repeated LEVEL, SEED or similar line replaces
// the earlier value, MOVE lines add up, and a fact that is not given keeps the default from
// Replay.
std::optional<Replay> ReadReplay(std::string_view text, std::string& error) {
    Replay r;
    int lineNo = 0;
    bool header = false;
    int version = 0;
    auto fail = [&](const std::string& what) -> std::optional<Replay> {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    for (std::string_view line : SplitLines(text)) {
        ++lineNo;
        const std::vector<std::string_view> w = SplitWords(line, kLineBlanks);
        // Blank lines are skipped after being counted, so the number in an error matches the line
        // in the file.
        if (w.empty()) continue;
        if (!header) {
            if (w.size() != 2 || w[0] != "VELVET-REPLAY" || !Number(w[1], version) || version < 1)
                return fail(kNotAReplay);
            if (version > 2)
                return fail("a replay of version " + std::string(w[1]) +
                            ", newer than this game reads (2 at most)");
            header = true;
            continue;
        }
        const std::string_view key = w[0];
        if (key == "LEVEL") {
            if (w.size() != 2 || !Number(w[1], r.level) || r.level < 1)
                return fail("LEVEL needs a level number from 1");
        } else if (key == "FILE") {
            // The rest of the line, blanks included.
            const size_t at = line.find("FILE") + 4;
            // The first FILE on the line is the key itself, since only blanks can precede it, so a
            // path that contains the word is kept whole. The carriage return of a Windows line end
            // is trimmed below.
            std::string_view rest = line.substr(at);
            while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
                rest.remove_prefix(1);
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r'))
                rest.remove_suffix(1);
            r.file = std::string(rest);
        } else if (key == "SEED") {
            if (w.size() != 2 || !Number(w[1], r.seed)) return fail("SEED needs a whole number");
        } else if (key == "STEP") {
            // A frame of less than a millisecond would take the replay an age to play through.
            if (w.size() != 2 || !Seconds(w[1], r.step) || r.step < kShortestReplayStep)
                return fail("STEP needs seconds from 0.001 to 1");
        } else if (key == "THINK") {
            if (w.size() != 2 || !Seconds(w[1], r.think))
                return fail("THINK needs seconds above 0, at most 1");
        } else if (key == "MOVE") {
            SimMove m;
            int wait = 0;
            // The fifth word, the wait, exists only from version 2; in version 1 it makes the line
            // an error.
            const size_t most = version >= 2 ? 5 : 4;
            std::optional<SwapDir> d =
                w.size() >= 4 && w.size() <= most ? SwapDirByName(w[3]) : std::nullopt;
            // A wrong number of words leaves d empty, and testing it first keeps w[1] and w[2]
            // from being read on a short line.
            if (!d || !Number(w[1], m.col) || !Number(w[2], m.row) || m.col < 0 || m.row < 0)
                return fail(version >= 2
                                ? "MOVE needs a column, a row, left, right, up or down "
                                  "and may have the frames waited before it"
                                : "MOVE needs a column, a row and left, right, up or down");
            if (w.size() == 5 && (!Number(w[4], wait) || wait < 0))
                return fail("MOVE's frames waited must be a whole number from 0");
            m.dir = *d;
            r.moves.push_back(m);
            // Pushed for each move, 0 when none was given, so waits stays in step with moves.
            r.waits.push_back(wait);
        } else if (key == "RESULT") {
            ReplayResult x;
            if (w.size() != 6 || (w[1] != "won" && w[1] != "lost") || !Number(w[2], x.stars) ||
                !Number(w[3], x.score) || !Number(w[4], x.moves) || !Number(w[5], x.movesLeft))
                return fail("RESULT needs won or lost, stars, score, moves and moves left");
            x.won = w[1] == "won";
            r.result = x;
        } else {
            return fail("unknown line \"" + Excerpt(key) + "\"");
        }
    }
    if (!header) {
        // The text was empty or held only blank lines, and the loop's count would be 0 or the last
        // line, so the error points at the first.
        lineNo = 1;
        return fail(kNotAReplay);
    }
    return r;
}

std::string ResultText(const ReplayResult& r) {
    return std::string(r.won ? "won" : "lost") + " with " + std::to_string(r.stars) + " stars, " +
           std::to_string(r.score) + " points, " + std::to_string(r.moves) + " moves, " +
           std::to_string(r.movesLeft) + " left";
}

}  // namespace vo::sim
