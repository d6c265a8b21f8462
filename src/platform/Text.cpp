/*
 * Turns text and files into checked values and reports bad input through the return value: a
 * NumberProblem for numbers, an empty optional with a reason for files. ReadPair rests on
 * ReadNumber, which rests on Trim; ReadWholeFile words its failures with Reason, Fail and
 * ByteSize. The views returned by Trim, SplitWords and SplitLines point into the caller's text,
 * which must outlive them. Nothing is remembered between calls.
 */
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <type_traits>

namespace vo {

namespace {

// An error's own words, lower-case first, to follow "cannot read: ".
std::string Reason(const std::error_code& ec) {
    std::string r = ec.message();
    // A plain char can be negative, which tolower does not accept, hence the step through unsigned
    // char.
    if (!r.empty()) r[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(r[0])));
    return r;
}

// Returns the empty result itself, so a failing branch can set the reason and leave in one
// statement.
std::optional<std::string> Fail(std::string* problem, std::string why) {
    if (problem) *problem = std::move(why);
    return std::nullopt;
}

template <class T>
NumberResult<T> Problem(NumberProblem p) {
    NumberResult<T> r;
    r.problem = p;
    return r;
}

}  // namespace

template <class T>
NumberResult<T> ReadNumber(std::string_view text, T lo, T hi, NumberForm form) {
    // Without blanks in the form nothing is trimmed, and " 5" is then NotANumber.
    std::string_view s = form.blanks.empty() ? text : Trim(text, form.blanks);
    if (s.empty()) return Problem<T>(NumberProblem::Empty);
    std::string_view d = s;
    // from_chars does not accept a plus sign, so an allowed one is taken off here.
    if (form.plus && d.starts_with('+')) d.remove_prefix(1);
    const bool negative = d.starts_with('-');
    // from_chars takes a minus itself; a plus sign before it, or a minus the reader forbids, is
    // no number. A floating-point reader must also see a digit or a point first, not "inf".
    if (negative && (d.size() < s.size() || !form.minus))
        return Problem<T>(NumberProblem::NotANumber);
    // Only the first character is checked here. For an int, ".5" passes this test and is refused
    // by from_chars below.
    const std::string_view body = negative ? d.substr(1) : d;
    if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == '.'))
        return Problem<T>(NumberProblem::NotANumber);
    T v{};
    // The minus stays in the parsed text, so the lowest int can be read without overflowing on the
    // way. For an unsigned type from_chars takes no minus, which makes "-5" NotANumber, not
    // TooSmall.
    const auto [end, ec] = std::from_chars(d.data(), d.data() + d.size(), v);
    // An integer that overflows its type is reported as out of bounds whatever lo and hi are: for
    // an int, "99999999999" is TooLarge and "-99999999999" TooSmall.
    if (ec == std::errc::result_out_of_range) {
        // Out of the type's range: "1e-400" is too small only in size, and reads as no number.
        if constexpr (std::is_floating_point_v<T>)
            return Problem<T>(NumberProblem::NotANumber);
        else
            return Problem<T>(negative ? NumberProblem::TooSmall : NumberProblem::TooLarge);
    }
    // from_chars stops quietly at the first character it cannot use, so success also requires that
    // it reached the end.
    if (ec != std::errc() || end != d.data() + d.size())
        return Problem<T>(NumberProblem::NotANumber);
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(v)) return Problem<T>(NumberProblem::NotANumber);
    if (v < lo) return Problem<T>(NumberProblem::TooSmall);
    if (v > hi) return Problem<T>(NumberProblem::TooLarge);
    NumberResult<T> r;
    r.value = v;
    r.problem = NumberProblem::None;
    return r;
}

template <class T>
PairResult<T> ReadPair(std::string_view text, std::string_view separators, T lo, T hi,
                       NumberForm form) {
    PairResult<T> r;
    // Only the first separator splits. With "/", "1/2/3" becomes "1" and "2/3", and the problem is
    // then in part 2.
    const size_t at = text.find_first_of(separators);
    if (at == std::string_view::npos) {
        // Nothing has been trimmed yet, so blanks alone with no separator among them are
        // NotANumber, not Empty.
        r.problem = text.empty() ? NumberProblem::Empty : NumberProblem::NotANumber;
        return r;
    }
    const NumberResult<T> a = ReadNumber(text.substr(0, at), lo, hi, form);
    if (!a) {
        r.problem = a.problem;
        r.part = 1;
        return r;
    }
    const NumberResult<T> b = ReadNumber(text.substr(at + 1), lo, hi, form);
    if (!b) {
        r.problem = b.problem;
        r.part = 2;
        return r;
    }
    r.first = a.value;
    r.second = b.value;
    r.problem = NumberProblem::None;
    return r;
}

// The template bodies live in this source file, so other files can link only to the types
// instantiated here; a new type needs its own line.
template NumberResult<int> ReadNumber(std::string_view, int, int, NumberForm);
template NumberResult<std::int64_t> ReadNumber(std::string_view, std::int64_t, std::int64_t,
                                               NumberForm);
template NumberResult<std::uint64_t> ReadNumber(std::string_view, std::uint64_t, std::uint64_t,
                                                NumberForm);
template NumberResult<double> ReadNumber(std::string_view, double, double, NumberForm);
template PairResult<int> ReadPair(std::string_view, std::string_view, int, int, NumberForm);
template PairResult<double> ReadPair(std::string_view, std::string_view, double, double,
                                     NumberForm);

std::string NumberWhy(NumberProblem problem, long long lo, long long hi) {
    switch (problem) {
        case NumberProblem::None:
            return "is fine";
        case NumberProblem::TooSmall:
        case NumberProblem::TooLarge:
            return "is outside " + std::to_string(lo) + " to " + std::to_string(hi);
        case NumberProblem::Empty:
            return "is missing";
        case NumberProblem::NotANumber:
            break;
    }
    return "is not a whole number";
}

std::string ByteSize(std::uintmax_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    const char* units[] = {"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    // The first division happens here, which is why the units start at KiB. 5242880 bytes give
    // 5120, then 5 after one turn of the loop: "5.0 MiB".
    double v = static_cast<double>(bytes) / 1024;
    size_t u = 0;
    for (; v >= 1024 && u + 1 < std::size(units); ++u)
        v /= 1024;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f %s", v, units[u]);
    return buf;
}

std::string_view Trim(std::string_view s, std::string_view blanks) {
    const size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    // A character outside the blanks was found above, so the search from the end finds one too.
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

std::string RemoveAll(std::string_view text, std::string_view word) {
    std::string out(text);
    // An empty word is found at every position and erasing it removes nothing, so the loop below
    // would never end.
    if (word.empty()) return out;
    // The search goes on from the cut and does not look back: taking "ab" out of "aabb" leaves
    // "ab".
    for (size_t at = out.find(word); at != std::string::npos; at = out.find(word, at))
        out.erase(at, word.size());
    return out;
}

std::vector<std::string_view> SplitWords(std::string_view s, std::string_view blanks) {
    std::vector<std::string_view> out;
    size_t at = s.find_first_not_of(blanks);
    while (at != std::string_view::npos) {
        // The last word may have no blank after it; min turns the "not found" value into the end
        // of the text.
        const size_t end = std::min(s.find_first_of(blanks, at), s.size());
        out.push_back(s.substr(at, end - at));
        at = s.find_first_not_of(blanks, end);
    }
    return out;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> out;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return out;
        // After a final line feed this equals the text's size, which substr still accepts, giving
        // the empty last line.
        start = end + 1;
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string* problem,
                                         std::uintmax_t most) {
    namespace fs = std::filesystem;
    auto cannotRead = [&](std::error_code why) {
        return Fail(problem, "cannot read: " + Reason(why));
    };
    std::error_code ec;
    // Asks about the path without opening it, and follows a symbolic link to what it points at.
    const fs::file_status st = fs::status(file, ec);
    // A missing path may set no error code, only the file type.
    if (ec || !fs::exists(st))
        return cannotRead(ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory));
    if (fs::is_directory(st)) return Fail(problem, std::string(kIsAFolder));
    if (!fs::is_regular_file(st)) return Fail(problem, "not a regular file");
    const auto tooLarge = [&](std::uintmax_t size) {
        // With a limit of 1048576 bytes, a file of 1048577 would otherwise read "1.0 MiB, over the
        // limit of 1.0 MiB".
        std::string is = ByteSize(size), limit = ByteSize(most);
        // Just over the limit, both round alike: the bytes then tell them apart.
        if (is == limit) {
            is = std::to_string(size) + " bytes";
            limit = std::to_string(most) + " bytes";
        }
        return Fail(problem,
                    "is " + is + ", over the limit of " + limit + " for this kind of file");
    };
    // Asked before reading, so a sparse file of gigabytes costs no memory and no time.
    if (const std::uintmax_t size = fs::file_size(file, ec); !ec && size > most)
        return tooLarge(size);
    // Cleared first so that a value left by an earlier call is not taken for the reason this open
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
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        // The last block is usually short: read then fails, but gcount still tells how much
        // arrived. A file of 10000 bytes comes as 8192 and 1808, and the next read brings 0 and
        // ends the loop.
        text.append(chunk, static_cast<size_t>(in.gcount()));
        // A file that grows while it is read is held to the limit too.
        if (text.size() > most) return tooLarge(text.size());
    }
    // Reaching the end sets only the eof and fail bits, so the bad bit means a real error, and the
    // part already read is dropped.
    if (in.bad()) return Fail(problem, "cannot read: read error");
    return text;
}

std::string InTwoLines(std::string_view text, size_t longest) {
    std::string out(text);
    if (text.size() <= longest || text.find('\n') != std::string_view::npos) return out;
    const auto fromMiddle = [&](size_t i) {
        const size_t middle = text.size() / 2;
        // The positions are unsigned, so the smaller is taken from the larger to keep the
        // difference from wrapping.
        return i > middle ? i - middle : middle - i;
    };
    // On a tie the earlier blank wins, as a later one must be strictly nearer. In "one two six"
    // the middle is 5 and the blanks at 3 and 7 are both 2 away, so the break falls after "one".
    size_t best = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == ' ' && (best == std::string::npos || fromMiddle(i) < fromMiddle(best)))
            best = i;
    // The line feed replaces the blank, so the length stays the same; a text without a space comes
    // back unbroken.
    if (best != std::string::npos) out[best] = '\n';
    return out;
}

}  // namespace vo
