// Changing a level text's limit and star thresholds and nothing else: every other line stays as
// it was, byte for byte, and the numbers keep their place in their own lines, so a tuned file
// reads in a diff as just the numbers that moved. The game's loader says which lines hold the
// values it keeps, and reads the result back to prove the edit.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vo::sim {

using Stars = std::array<int, 3>;

// The text with the amount of its LIMIT line set to `limit` and its STARS line set to `stars` (a
// STARS line is added after LIMIT when the text has none). None, with a sentence in `error`, for
// a text the loader refuses or one without a LIMIT line.
[[nodiscard]] std::optional<std::string> WithLimitAndStars(std::string_view text, int limit,
                                                           const Stars& stars, std::string& error);

}  // namespace vo::sim
