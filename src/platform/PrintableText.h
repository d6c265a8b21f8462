// Text that came from a file, made safe to print: a broken or hostile file must not be able to
// fill a terminal with megabytes, move its cursor, or hide part of a message behind a carriage
// return. Shared by every program that quotes a file back to the person who gave it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vo {

// Control bytes (below 0x20, and 0x7f) as \xNN; everything else as it is.
std::string Printable(std::string_view text);

inline constexpr size_t kExcerptBytes = 40;

// At most `most` bytes of `text` (never cutting a UTF-8 character in two), with "..." when cut.
// Not escaped: quote it through Printable when it is printed.
std::string Excerpt(std::string_view text, size_t most = kExcerptBytes);

}  // namespace vo
