// The small text chores every reader of the game's files does: trimming a line, splitting it into
// words, reading a whole file. Each reader says which blanks it means, so a level row, a scenario
// line and a replay line keep telling a blank from a character exactly as they always have.
#pragma once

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

// What ReadWholeFile says of a folder, so a reader can say what it expected instead.
inline constexpr std::string_view kIsAFolder = "is a folder";

// The bytes of a regular file, as they are. None for a missing path, a folder, a device or a file
// that cannot be opened or read; `problem`, when given, then says why, to follow a file name:
// "cannot read: no such file or directory", "is a folder", "not a regular file",
// "cannot read: permission denied", "cannot read: read error". Only regular files are opened,
// so a pipe or a device given by mistake cannot hang the reader.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         std::string* problem = nullptr);

}  // namespace vo
