// The small text chores every reader of the game's files does: trimming a line, splitting it into
// words, reading a number or a pair of numbers, reading a whole file. Each reader says which blanks
// it means, so a level row, a scenario line and a replay line keep telling a blank from a character
// exactly as they always have.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vo {

// Every ASCII blank: space, tab, line feed, carriage return, vertical tab and form feed (the set
// `std::isspace` knows in the C locale).
inline constexpr std::string_view kBlanks = " \t\r\n\v\f";
// Blanks inside one line of a text written by hand: spaces, tabs and the carriage return a
// Windows editor leaves at the end.
inline constexpr std::string_view kLineBlanks = " \t\r";

// `s` without the `blanks` at either end; empty when it holds nothing else.
std::string_view Trim(std::string_view s, std::string_view blanks = kBlanks);

// `text` with every `word` in it taken out, left to right.
std::string RemoveAll(std::string_view text, std::string_view word);

// The runs of characters between `blanks`, in order; none for a line of blanks.
std::vector<std::string_view> SplitWords(std::string_view s, std::string_view blanks = kBlanks);

// `text` on two lines, broken at the blank nearest its middle, when it is longer than `longest`
// characters; as it is otherwise (a label too narrow for a sentence reads it on two lines).
std::string InTwoLines(std::string_view text, size_t longest);

// The lines of `text`, cut at every line feed and without it, in order: the line after the last
// line feed too, so a text ends in an empty line when it ends in a line feed, and an empty text
// is one empty line. Numbering them from 1 gives the line numbers a reader reports; each line
// keeps its carriage return for the reader to take off or keep.
std::vector<std::string_view> SplitLines(std::string_view text);

// What was wrong with a number, so each reader can say it in its own words.
enum class NumberProblem {
    None,        // read, and within its bounds
    Empty,       // nothing to read
    NotANumber,  // not all of it is a number of the type asked for
    TooSmall,    // a number below the lower bound (or below what the type holds)
    TooLarge,    // a number above the upper bound (or above what the type holds)
};

// How a reader writes its numbers. The default is the plainest: digits with an optional minus,
// nothing around them.
struct NumberForm {
    std::string_view blanks{};  // trimmed off both ends first
    bool plus = false;          // a leading "+" is allowed ("+-5" is still no number)
    bool minus = true;          // a leading "-" is allowed where the type is signed
};

template <class T>
struct [[nodiscard]] NumberResult {
    T value{};  // set only when problem is None
    NumberProblem problem = NumberProblem::Empty;
    explicit operator bool() const { return problem == NumberProblem::None; }
};

// The whole of `text` as one decimal number in [lo, hi]: nothing may follow it, so "12abc", "3.5"
// for an integer and "1e300" for an int are no numbers, and one too large for the type is
// TooLarge rather than cut or wrapped. A floating-point number must be finite (no "inf", "nan").
// Read for int, int64_t, uint64_t and double.
template <class T>
NumberResult<T> ReadNumber(std::string_view text, T lo, T hi, NumberForm form = {});

template <class T>
struct [[nodiscard]] PairResult {
    T first{}, second{};  // set only when problem is None
    NumberProblem problem = NumberProblem::Empty;
    int part = 0;  // 1 or 2: the number the problem is in; 0: there is no separator
    explicit operator bool() const { return problem == NumberProblem::None; }
};

// Two numbers split at the first of the `separators`, each read as ReadNumber reads it, both in
// [lo, hi]: "3/10" with "/", "540x960" with "xX". Read for int and double.
template <class T>
PairResult<T> ReadPair(std::string_view text, std::string_view separators, T lo, T hi,
                       NumberForm form = {});

// The problem in words, to follow the number in a message: "is not a whole number",
// "is outside 0 to 9999".
std::string NumberWhy(NumberProblem problem, long long lo, long long hi);

// What ReadWholeFile says of a folder, so a reader can say what it expected instead.
inline constexpr std::string_view kIsAFolder = "is a folder";

// The most bytes ReadWholeFile reads unless its caller names another limit: far more than any
// file the game or its tools write by hand, and little enough that a hostile one costs nothing.
inline constexpr std::uintmax_t kMostFileBytes = 16u << 20;

// The bytes of a regular file, as they are. None for a missing path, a folder, a device or a file
// that cannot be opened or read; `problem`, when given, then says why, to follow a file name:
// "cannot read: no such file or directory", "is a folder", "not a regular file",
// "cannot read: permission denied", "cannot read: read error". Only regular files are opened,
// so a pipe or a device given by mistake cannot hang the reader. A file of more than `most` bytes
// is not read at all: "is 3.0 GiB, over the limit of 1.0 MiB for this kind of file".
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         std::string* problem = nullptr,
                                         std::uintmax_t most = kMostFileBytes);

// A byte count for a person: "512 bytes", "1.0 MiB", "3.0 GiB".
std::string ByteSize(std::uintmax_t bytes);

}  // namespace vo
